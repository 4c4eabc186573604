#include "app/language.h"
#include "app/language_form.h"

#include <gtest/gtest.h>

namespace calvessa {
namespace {

struct LanguageCase {
    const char* saved;
    std::uint16_t languageId;  // 0: the system's own language
    int selection;             // list entry the language dialog selects, -1 none
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << '"' << c.saved << '"'; }

class LanguageMapping : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageMapping, ExactNameSelectsItsLanguageAndEntry) {
    const LanguageCase& c = GetParam();
    EXPECT_EQ(LanguageIdFor(c.saved), c.languageId);
    EXPECT_EQ(LanguageForm::SelectionFor(c.saved), c.selection);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LanguageMapping,
    ::testing::Values(LanguageCase{"English", 0x0409, 0}, LanguageCase{"Chinese", 0x0804, 1},
                      LanguageCase{"Danish", 0x0406, 2}, LanguageCase{"Dutch", 0x0413, 3},
                      LanguageCase{"French", 0x040C, 4}, LanguageCase{"German", 0x0407, 5},
                      LanguageCase{"Italian", 0x0410, 6}, LanguageCase{"Spanish", 0x380A, 7},
                      // Case matters, and nothing is trimmed.
                      LanguageCase{"german", 0, -1}, LanguageCase{"GERMAN", 0, -1},
                      LanguageCase{"German ", 0, -1}, LanguageCase{"Klingon", 0, -1},
                      // Nothing saved yet: the dialog offers English, the system decides.
                      LanguageCase{"", 0, 0}));

TEST(LanguageForm, ConfirmWithoutAUsableChoiceCountsButStoresNothing) {
    LanguageForm form;
    EXPECT_FALSE(form.confirmed());
    EXPECT_EQ(form.Confirm(""), std::nullopt);
    EXPECT_TRUE(form.confirmed());
}

TEST(LanguageForm, ConfirmStoresTheChosenName) {
    LanguageForm form;
    EXPECT_EQ(form.Confirm("Italian"), "Italian");
    EXPECT_TRUE(form.confirmed());
}

}  // namespace
}  // namespace calvessa
