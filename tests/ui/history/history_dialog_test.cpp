// The history browser on the offscreen platform: loading into the virtual table off the
// GUI thread, closing during a long load, the export and the clear with their faults.
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <fstream>

#include "app/ui/translation.h"
#include "history/history_rows.h"
#include "history/ui/history_dialog.h"
#include "history/ui/history_model.h"
#include "history_ui_fixture.h"
#include "records/records_database.h"

namespace calvessa::testing {
namespace {

// A widget of the dialog's form by its name.
template <class W>
W* Child(QWidget& dialog, const char* name) {
    // ASSERT_NE needs a void function, so a wrong object name is only recorded here and null still
    // goes back to the caller.
    W* w = dialog.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The tests drive the dialog through its slots and read the cells from its model, not from the
// view, so nothing has to be painted.
class HistoryDialogTest : public HistoryUiTest {
  protected:
    QString Cell(CHistory& dialog, int row, int column) {
        return dialog.model().data(dialog.model().index(row, column), Qt::DisplayRole).toString();
    }
    // The spy is connected before OnUpdate starts the load, so the signal cannot slip by. wait()
    // runs the event loop for up to 20 seconds, which lets the GUI thread receive the result. A
    // failed ASSERT leaves only this helper and the test goes on.
    void Load(CHistory& dialog) {
        QSignalSpy finished(&dialog, &CHistory::loadFinished);
        dialog.OnUpdate();
        ASSERT_TRUE(finished.wait(20000));
    }
    // The two ends span one whole day, minutes 0 to 1439, and InsertMinutes starts at its first
    // minute by default.
    const QDateTime kStart{QDate(2020, 1, 1), QTime(0, 0)};
    const QDateTime kEnd{QDate(2020, 1, 1), QTime(23, 59)};
};

TEST_F(HistoryDialogTest, OpensOnTheLastDayAndTheConnectedConsole) {
    // Taken before the dialog reads the clock itself; the two seconds of tolerance below cover the
    // time its construction takes.
    const QDateTime before = QDateTime::currentDateTime();
    CHistory dialog(context);
    EXPECT_LE(std::abs(dialog.Start().secsTo(before.addSecs(-86400))), 2);
    EXPECT_LE(std::abs(dialog.End().secsTo(before)), 2);
    EXPECT_EQ(Child<QComboBox>(dialog, "deviceList")->currentText(), QStringLiteral("Garden"));
    EXPECT_EQ(Child<QComboBox>(dialog, "deviceList")->count(), 2);
    EXPECT_EQ(dialog.model().columnCount(), 21);
    EXPECT_EQ(Child<QTableView>(dialog, "table")->columnWidth(1), 168);
    EXPECT_TRUE(Child<QTableView>(dialog, "table")->horizontalHeader()->sectionsMovable());
}

TEST_F(HistoryDialogTest, WithoutAConnectedConsoleTheFirstNameIsSelected) {
    // Garden comes first by name, although its id AA:... sorts after Roof's 11:....
    context.connected = false;
    CHistory dialog(context);
    EXPECT_EQ(Child<QComboBox>(dialog, "deviceList")->currentText(), QStringLiteral("Garden"));
}

TEST_F(HistoryDialogTest, LoadsTheRangeIntoTheTableWithTheCellTextsOfTheRows) {
    InsertMinutes(30);
    CHistory dialog(context);
    // Thirty rows lie at 00:00 to 00:29, and an end of 00:09:30 lets in the ten from 00:00 to
    // 00:09.
    dialog.SetRange(kStart, QDateTime(QDate(2020, 1, 1), QTime(0, 9, 30)));
    Load(dialog);
    ASSERT_EQ(dialog.model().rowCount(), 10);
    EXPECT_EQ(Cell(dialog, 0, 0), QStringLiteral("1"));
    EXPECT_EQ(Cell(dialog, 9, 1), QStringLiteral("2020-01-01 00:09"));
    // Temperatures are stored in tenths: row 3 holds 200 + 3 = 203, shown as 20.3.
    EXPECT_EQ(Cell(dialog, 3, 2), QStringLiteral("20.3"));
    // From column 1 on, the table follows the order of the fixture's INSERT, so column 19 is
    // HEAT_INDEX. Its stored 255 appears as no reading, while the pressure 10132 in column 11
    // appears as 1013.2.
    EXPECT_EQ(Cell(dialog, 0, 19), QStringLiteral("--"));
    EXPECT_EQ(Cell(dialog, 0, 11), QStringLiteral("1013.2"));
    EXPECT_EQ(Child<QLabel>(dialog, "statusText")->text(),
              QStringLiteral("Organization of data is completed."));
    EXPECT_TRUE(Child<QPushButton>(dialog, "updateButton")->isEnabled());
    // A row the array does not hold has no text.
    EXPECT_FALSE(dialog.model().data(dialog.model().index(10, 0), Qt::DisplayRole).isValid());
}

TEST_F(HistoryDialogTest, AStartAfterTheEndIsRefusedAndTheTableKept) {
    InsertMinutes(5);
    CHistory dialog(context);
    dialog.SetRange(kStart, kEnd);
    Load(dialog);
    // The start becomes 00:00 of the next day, one minute past the end. The refusal comes inside
    // OnUpdate, so the message and the idle state can be checked without waiting.
    dialog.SetRange(kEnd.addSecs(60), kEnd);
    AnswerNextMessage();
    dialog.OnUpdate();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Start time should be before the end of time."));
    EXPECT_FALSE(dialog.loading());
    EXPECT_EQ(dialog.model().rowCount(), 5);
}

TEST_F(HistoryDialogTest, ClosingDuringALongLoadCancelsItWithoutACrash) {
    // 300000 minutes are a little over 208 days, so the 300 days of the range take in every row
    // and the load is still running when the dialog closes.
    InsertMinutes(300000);
    auto dialog = std::make_unique<CHistory>(context);
    dialog->SetRange(kStart, kStart.addDays(300));
    QSignalSpy finished(dialog.get(), &CHistory::loadFinished);
    dialog->OnUpdate();
    EXPECT_TRUE(dialog->loading());
    EXPECT_FALSE(Child<QPushButton>(*dialog, "updateButton")->isEnabled());
    QApplication::processEvents();  // the GUI thread stays free while the rows load
    QElapsedTimer closing;
    closing.start();
    // The load counts as over as soon as reject returns, before the dialog is destroyed.
    dialog->reject();
    EXPECT_FALSE(dialog->loading());
    dialog.reset();
    // Gives whatever the load may still have queued its chance to run with the dialog gone. The
    // spy outlives the dialog, and its count of 0 shows that a cancelled load never announces
    // itself as finished.
    QApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);
    // The time is printed and not asserted, since it depends on the machine.
    std::printf("closing during the load took %lld ms\n",
                static_cast<long long>(closing.elapsed()));
}

TEST_F(HistoryDialogTest, ExportWritesTheTableAndSaysSo) {
    InsertMinutes(2);
    CHistory dialog(context);
    dialog.SetRange(kStart, kEnd);
    Load(dialog);
    const QString target = folder.filePath(QStringLiteral("export.csv"));
    // Stands in for the file picker, so that no second modal dialog opens during the export.
    dialog.chooseExportFile = [&] { return target; };
    AnswerNextMessage();
    dialog.OnExport();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Export success"));
    std::ifstream in(target.toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // FF FE is the byte order mark of little-endian UTF-16, followed by "No." at two bytes a
    // character. The length 8 has to be given because the literal contains zero bytes.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\xFF\xFEN\0o\0.\0", 8));
    int lines = 0;
    // Counts the line ends, each CR LF being four bytes in UTF-16. The heading and two rows make
    // 3.
    for (std::size_t at = 0; (at = bytes.find(std::string("\r\0\n\0", 4), at)) != std::string::npos;
         at += 4)
        ++lines;
    EXPECT_EQ(lines, 3);
}

TEST_F(HistoryDialogTest, AFailedExportNamesTheFileAndTheReasonInsteadOfSuccess) {
    CHistory dialog(context);
    // The proc file system lets nobody create a file there, not even root, so opening the target
    // fails whatever rights the test runs with.
    dialog.chooseExportFile = [] { return QStringLiteral("/proc/self/export.csv"); };
    AnswerNextMessage();
    dialog.OnExport();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_NE(messages[0], QStringLiteral("Export success"));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("/proc/self/export.csv")))
        << messages[0].toStdString();
}

TEST_F(HistoryDialogTest, ClearRemovesTheRecordsButKeepsTheConsolesNameAndDownloadPlace) {
    Raw("UPDATE Devices SET FILE_NAME = 4, RECORD_COUNT = 3 WHERE IP = 'AA:BB:CC:DD:EE:FF'");
    InsertMinutes(3);
    std::string forgotten;
    context.forgetDevice = [&](const std::string& id) { forgotten = id; };
    CHistory dialog(context);
    dialog.SetRange(kStart, kEnd);
    Load(dialog);
    QString question, explanation;
    // AnswerNextMessage keeps only the main text, so this handler also takes the informative text,
    // and does so before the click closes the box.
    OnNextModal([&](QDialog& d) {
        auto* box = qobject_cast<QMessageBox*>(&d);
        ASSERT_NE(box, nullptr);
        question = box->text();
        explanation = box->informativeText();
        box->button(QMessageBox::Ok)->click();
    });
    dialog.OnClear();
    EXPECT_EQ(question, QStringLiteral("Are you sure to delete History data?"));
    EXPECT_TRUE(explanation.contains(QStringLiteral("keeps its name")))
        << explanation.toStdString();
    // The clear empties the model by itself; the load further down then shows that the database
    // holds no rows either.
    EXPECT_EQ(dialog.model().rowCount(), 0);
    EXPECT_EQ(forgotten, "AA:BB:CC:DD:EE:FF");
    EXPECT_EQ(Child<QComboBox>(dialog, "deviceList")->findText(QStringLiteral("Garden")),
              0);  // still listed
    Load(dialog);
    EXPECT_EQ(dialog.model().rowCount(), 0);
    // The row that holds the download's place and the name is still there, and so a
    // record stored after the clear loads under the same name.
    RecordsDatabase db;
    ASSERT_TRUE(db.Open(path));
    // FILE_NAME and RECORD_COUNT as set by the UPDATE at the top, untouched by the clear.
    EXPECT_EQ(db.StoredProgress("AA:BB:CC:DD:EE:FF"), (DownloadProgress{4, 3}));
    const auto rows = db.DevicesWithId("AA:BB:CC:DD:EE:FF");
    ASSERT_TRUE(rows && rows->size() == 1);
    EXPECT_EQ(rows->front().name, "Garden");
    InsertMinutes(1, "2020-01-01 00:10");
    Load(dialog);
    EXPECT_EQ(dialog.model().rowCount(), 1);
}

TEST_F(HistoryDialogTest, AFailedClearIsReportedAndLeavesTheTableAndTheNames) {
    InsertMinutes(3);
    bool forgot = false;
    context.forgetDevice = [&](const std::string&) { forgot = true; };
    // The trigger aborts every DELETE on Records with the text 'kept', which lets the test
    // recognise the engine's reason in the second message.
    Raw("CREATE TRIGGER keep BEFORE DELETE ON Records BEGIN SELECT RAISE(ABORT, 'kept'); END");
    CHistory dialog(context);
    dialog.SetRange(kStart, kEnd);
    Load(dialog);
    AnswerNextMessage(QMessageBox::Ok);  // the question
    AnswerNextMessage(QMessageBox::Ok);  // the failure
    dialog.OnClear();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains(QStringLiteral("kept"))) << messages[1].toStdString();
    EXPECT_EQ(dialog.model().rowCount(), 3);
    // The device may be forgotten only once its records are really gone.
    EXPECT_FALSE(forgot);
    Load(dialog);
    EXPECT_EQ(dialog.model().rowCount(), 3);
}

TEST_F(HistoryDialogTest, CancellingTheClearQuestionDeletesNothing) {
    InsertMinutes(3);
    CHistory dialog(context);
    dialog.SetRange(kStart, kEnd);
    Load(dialog);
    AnswerNextMessage(QMessageBox::Cancel);
    dialog.OnClear();
    // Reads the database again, because the rows on screen alone would not prove that nothing was
    // deleted.
    Load(dialog);
    EXPECT_EQ(dialog.model().rowCount(), 3);
}

TEST(HistoryCaptions, EveryCaptionFitsItsColumnInEveryLanguage) {
    const QFontMetrics metrics(QGuiApplication::font());
    for (const char* language :
         {"English", "Chinese", "Danish", "Dutch", "French", "German", "Italian", "Spanish"}) {
        ShellTranslation translation;
        ASSERT_TRUE(translation.Install(language)) << language;
        // Built after Install, so its captions come from the language just installed.
        HistoryTableModel model;
        for (int c = 0; c < kHistoryColumnCount; ++c) {
            const QString caption = model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            EXPECT_FALSE(caption.isEmpty());
            // A caption may hold line breaks, so each of its lines is measured against the column
            // by itself.
            for (const QString& line : caption.split(QLatin1Char('\n'))) {
                EXPECT_LE(metrics.horizontalAdvance(line),
                          HeaderTextWidth(kHistoryColumns[c].width))
                    << language << ": " << line.toStdString();
            }
        }
    }
    ShellTranslation english;
    ASSERT_TRUE(english.Install("English"));
}

}  // namespace
}  // namespace calvessa::testing
