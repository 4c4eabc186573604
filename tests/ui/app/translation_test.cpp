/*
 * Checks which translation is picked for a saved name and a system locale, and that the tables are
 * complete, first as .ts sources and then as compiled into the program. ReadTable turns a .ts file
 * into its list of ids and the set of those without a finished translation. The English list
 * obtained that way is the yardstick for each entry of kLanguages. Compiled texts are fetched with
 * qtTrId, so Install must come before the lookups.
 */
#include "app/ui/translation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <string>

#include "app/language.h"

namespace calvessa {
namespace {

TEST(TranslationFor, SavedNameElseTheSystemsLanguageElseEnglish) {
    struct Case {
        const char* saved;
        const char* system;
        const char* expected;
    };
    // Saved names match by exact case: "german" is not known, so fr_FR decides and gives "fr". The
    // region is ignored, so nl_BE gives "nl". With "Klingon" on ja_JP neither side is known and
    // English is left.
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

// One table as its file holds it: every message id in file order, and the ids whose
// translation is empty or marked unfinished.
struct TableFile {
    // Tells a table that could not be opened or parsed from one that merely holds no messages.
    bool read = false;
    QStringList ids;
    QSet<QString> untranslated;
};

TableFile ReadTable(const std::string& suffix) {
    TableFile table;
    QFile file(QStringLiteral(CALVESSA_TRANSLATIONS_DIR "/calvessa_") +
               QString::fromStdString(suffix) + QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly)) return table;
    QXmlStreamReader xml(&file);
    // Lives outside the loop because a message's id is read at its start tag and needed again
    // later, at the translation inside it.
    QString id;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            table.ids.append(id);
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // Reads up to the closing tag. A child element inside the translation raises a parse
            // error here, which ends the loop and leaves read false.
            const QString text = xml.readElementText();
            // Text made of spaces alone counts as untranslated.
            if (unfinished || text.trimmed().isEmpty()) table.untranslated.insert(id);
        }
    }
    // The loop also ends on malformed or cut-off XML, so reaching this point does not yet mean
    // that the whole file was read.
    table.read = !xml.hasError();
    return table;
}

// The tables grow by messages that several branches append at once, and merge by union,
// so a message added twice, or added to one table only, is caught here, for every id.
TEST(ShellTranslation, EveryTableHasEveryEnglishIdOnceAndTranslated) {
    const TableFile english = ReadTable("en");
    ASSERT_TRUE(english.read);
    // With no English ids the loop that looks for missing ones would check nothing and pass.
    ASSERT_FALSE(english.ids.isEmpty());
    const QSet<QString> englishIds(english.ids.begin(), english.ids.end());
    for (const LanguageEntry& entry : kLanguages) {
        const std::string suffix(entry.translation);
        const TableFile table = ReadTable(suffix);
        ASSERT_TRUE(table.read) << suffix;
        std::map<QString, int> count;
        // A new key starts at 0, so an id listed twice ends at 2 and is reported below.
        for (const QString& id : table.ids) ++count[id];
        for (const auto& [id, n] : count) {
            EXPECT_EQ(n, 1) << suffix << ": " << id.toStdString() << " is listed " << n << " times";
            EXPECT_TRUE(englishIds.contains(id))
                << suffix << ": " << id.toStdString() << " is not in the English table";
        }
        // The opposite direction: the loop above finds ids that English lacks, this one finds ids
        // that this table lacks.
        for (const QString& id : english.ids) {
            EXPECT_TRUE(count.contains(id)) << suffix << " lacks " << id.toStdString();
        }
        for (const QString& id : table.untranslated) {
            ADD_FAILURE() << suffix << ": " << id.toStdString() << " has no translation";
        }
    }
}

// What the program loads: the compiled tables, embedded in the program.
TEST(ShellTranslation, EveryCompiledTableTranslatesEveryId) {
    const TableFile english = ReadTable("en");
    ASSERT_TRUE(english.read);
    ShellTranslation translation;
    for (const LanguageEntry& entry : kLanguages) {
        const std::string name(entry.name);
        ASSERT_TRUE(translation.Install(name)) << name;
        for (const QString& id : english.ids) {
            // The named array keeps the bytes alive for the pointers taken from it below.
            const QByteArray key = id.toLatin1();
            const QString text = qtTrId(key.constData());
            EXPECT_FALSE(text.isEmpty()) << name << " " << key.constData();
            // qtTrId returns the id itself when it finds no translation, so a text equal to its id
            // means the entry is missing.
            EXPECT_NE(text, id) << name << " " << key.constData();
        }
    }
}

TEST(ShellTranslation, TablesAreLookedUpByNumber) {
    struct Case {
        const char* language;
        const char* id;
        const char* expected;
    };
    // Texts are compared exactly, including the two spaces in "Soft  Language:".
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
        // Installed anew for each case, so the cases do not depend on their order.
        ASSERT_TRUE(translation.Install(c.language));
        EXPECT_EQ(qtTrId(c.id), QString::fromUtf8(c.expected)) << c.language << " " << c.id;
    }
}

}  // namespace
}  // namespace calvessa
