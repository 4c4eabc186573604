// The console lists of the history browser and the graph follow the collation of the
// program's language, not the code points of the names.
#include <QComboBox>

#include "history/ui/graph_dialog.h"
#include "history/ui/history_dialog.h"
#include "history_ui_fixture.h"

namespace calvessa::testing {
namespace {

// Each case names a language and the order its collation gives to seven console names. The test
// stores five consoles beside the fixture's two, installs the language, builds the browser and the
// graph, and compares the entries of both combo boxes with that order. English is installed again
// once both dialogs are gone.
struct CollationCase {
    const char* name;
    const char* language;
    std::vector<const char*> expected;  // with the fixture's "Garden" and "Roof"
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the struct's bytes.
void PrintTo(const CollationCase& c, std::ostream* out) { *out << c.name; }

// The returned text becomes the test's suffix, so names must be unique and made of letters and
// digits.
std::string CaseName(const ::testing::TestParamInfo<CollationCase>& param) {
    return param.param.name;
}

class ConsoleListOrder : public HistoryUiTest, public ::testing::WithParamInterface<CollationCase> {
  protected:
    static std::string Entries(const QComboBox& list) {
        QStringList out;
        for (int i = 0; i < list.count(); ++i) out << list.itemText(i);
        return out.join(QStringLiteral(", ")).toStdString();
    }
};

TEST_P(ConsoleListOrder, NamesAreNotSortedByCodePoint) {
    const CollationCase& c = GetParam();
    // Sorted by code point these would come out as Barn, Garden, Roof, Zoe, attic, Åse, Émile:
    // capitals first, accented initials last.
    Raw("INSERT INTO Devices (IP, FILE_NAME, RECORD_COUNT, DEVNAME) VALUES "
        "('01', 0, 0, 'Barn'), ('02', 0, 0, 'attic'), ('03', 0, 0, 'Émile'), "
        "('04', 0, 0, 'Zoe'), ('05', 0, 0, 'Åse')");
    std::string expected;
    for (const char* name : c.expected)
        expected += (expected.empty() ? "" : ", ") + std::string(name);
    ASSERT_TRUE(translation.Install(c.language));
    {
        CHistory history(context);
        EXPECT_EQ(Entries(*history.findChild<QComboBox*>(QStringLiteral("deviceList"))), expected);
        CGraph graph(context, QDateTime(), QDateTime());
        EXPECT_EQ(Entries(*graph.findChild<QComboBox*>(QStringLiteral("deviceList"))), expected);
    }
    ASSERT_TRUE(translation.Install("English"));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ConsoleListOrder,
    ::testing::Values(CollationCase{"English",
                                    "English",
                                    {"Åse", "attic", "Barn", "Émile", "Garden", "Roof", "Zoe"}},
                      // Danish puts Å after Z.
                      CollationCase{"Danish",
                                    "Danish",
                                    {"attic", "Barn", "Émile", "Garden", "Roof", "Zoe", "Åse"}}),
    CaseName);

}  // namespace
}  // namespace calvessa::testing
