// A history load whose database cannot be read says so, with the engine's reason; it never
// shows the completion text over the failure, nor stale or no rows as if that were data.
#include <QLabel>
#include <QSignalSpy>
#include <fstream>

#include "history/ui/history_dialog.h"
#include "history_ui_fixture.h"

namespace calvessa::testing {
namespace {

enum class Fault { NoRecordsTable, MissingColumn, SpoiltPage, FileGone };

struct FailureCase {
    const char* name;
    Fault fault;
    const char* reason;  // a part of the engine's words
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class HistoryLoadFailure : public HistoryUiTest, public ::testing::WithParamInterface<FailureCase> {
  protected:
    void Spoil(Fault fault) {
        switch (fault) {
            case Fault::NoRecordsTable:
                return Raw("DROP TABLE Records");
            case Fault::MissingColumn:
                return Raw("ALTER TABLE Records DROP COLUMN UVI");
            case Fault::SpoiltPage:
                return SpoilRecordsPage();
            case Fault::FileGone:
                std::filesystem::remove(path);
                return;
        }
    }

    // Overwrites the first page of the Records table, whose rows the select reads after
    // the index has found them.
    void SpoilRecordsPage() {
        std::int64_t page = 0, pageSize = 0;
        {
            sql::Connection c;
            ASSERT_TRUE(c.Open(path, sql::OpenMode::ExistingFile)) << c.LastError();
            auto root = c.Prepare("SELECT rootpage FROM sqlite_master WHERE name = 'Records'");
            ASSERT_TRUE(root && root->Step() == sql::StepResult::Row);
            page = root->ColumnInt(0);
            auto size = c.Prepare("PRAGMA page_size");
            ASSERT_TRUE(size && size->Step() == sql::StepResult::Row);
            pageSize = size->ColumnInt(0);
        }
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp((page - 1) * pageSize);
        const std::string junk(static_cast<std::size_t>(pageSize), '\x5A');
        file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        ASSERT_TRUE(file.good());
    }
};

const FailureCase kFailures[] = {
    {"NoRecordsTable", Fault::NoRecordsTable, "Records"},
    {"MissingColumn", Fault::MissingColumn, "UVI"},
    {"SpoiltPage", Fault::SpoiltPage, "malformed"},
    {"FileGone", Fault::FileGone, "open"},
};

TEST_P(HistoryLoadFailure, IsReportedWithTheReasonInsteadOfTheCompletionText) {
    const FailureCase& c = GetParam();
    InsertMinutes(30);
    CHistory dialog(context);
    dialog.SetRange(QDateTime(QDate(2020, 1, 1), QTime(0, 0)),
                    QDateTime(QDate(2020, 1, 1), QTime(23, 59)));
    QSignalSpy finished(&dialog, &CHistory::loadFinished);
    dialog.OnUpdate();
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_EQ(dialog.model().rowCount(), 30);

    Spoil(c.fault);
    AnswerNextMessage();
    dialog.OnUpdate();
    EXPECT_SOON(finished.count() == 2, 20000);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QString::fromLatin1(c.reason))) << messages[0].toStdString();
    const QString status = dialog.findChild<QLabel*>(QStringLiteral("statusText"))->text();
    EXPECT_NE(status, QStringLiteral("Organization of data is completed."));
    EXPECT_EQ(status, messages[0]);
    // The rows of the earlier range are not passed off as this one's.
    EXPECT_EQ(dialog.model().rowCount(), 0);
    EXPECT_FALSE(dialog.loading());
}

std::string CaseName(const ::testing::TestParamInfo<FailureCase>& param) {
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Faults, HistoryLoadFailure, ::testing::ValuesIn(kFailures), CaseName);

}  // namespace
}  // namespace calvessa::testing
