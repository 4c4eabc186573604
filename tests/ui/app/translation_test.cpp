#include "app/ui/translation.h"

#include <gtest/gtest.h>

#include "app/language.h"

namespace calvessa {
namespace {

TEST(TranslationFor, SavedNameElseTheSystemsLanguageElseEnglish) {
    struct Case {
        const char* saved;
        const char* system;
        const char* expected;
    };
    const Case cases[] = {
        {"German", "en_US", "de"}, {"Chinese", "de_DE", "zh"}, {"Spanish", "en_US", "es"},
        {"german", "fr_FR", "fr"}, {"", "nl_BE", "nl"},        {"Klingon", "ja_JP", "en"},
        {"Danish", "ja_JP", "da"}, {"Italian", "C", "it"},     {"", "C", "en"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TranslationFor(c.saved, QLocale(QString::fromUtf8(c.system))),
                  QString::fromUtf8(c.expected))
            << c.saved << " on " << c.system;
    }
}

TEST(ShellTranslation, EveryLanguageHasACompleteTable) {
    // Texts every table must carry, one from each area of the window.
    const char* ids[] = {"IDS_1", "IDS_4", "IDS_31", "IDS_64", "IDS_165", "IDS_302", "IDM_57664"};
    ShellTranslation translation;
    for (const LanguageEntry& entry : kLanguages) {
        const std::string name(entry.name);
        ASSERT_TRUE(translation.Install(name)) << name;
        for (const char* id : ids) {
            const QString text = qtTrId(id);
            EXPECT_FALSE(text.isEmpty()) << name << " " << id;
            EXPECT_NE(text, QString::fromLatin1(id)) << name << " " << id;
        }
    }
}

TEST(ShellTranslation, TablesAreLookedUpByNumber) {
    struct Case {
        const char* language;
        const char* id;
        const char* expected;
    };
    const Case cases[] = {
        {"English", "IDS_2", "Soft  Language:"},
        {"English", "IDS_301", "Not Connected. Please wait.."},
        {"German", "IDS_1", "Sprache"},
        {"French", "IDS_64", "Enregistrer"},
        {"Chinese", "IDS_3", "确定"},
        // The Danish menu keeps the chart command's English name.
        {"Danish", "IDM_32782", "Chart"},
    };
    ShellTranslation translation;
    for (const Case& c : cases) {
        ASSERT_TRUE(translation.Install(c.language));
        EXPECT_EQ(qtTrId(c.id), QString::fromUtf8(c.expected)) << c.language << " " << c.id;
    }
}

}  // namespace
}  // namespace calvessa
