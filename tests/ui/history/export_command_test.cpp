// The export commands as a user runs them: the real program, no window, no link.
#include <QProcess>
#include <fstream>

#include "history_ui_fixture.h"

namespace calvessa::testing {
namespace {

// Starts the built program as a child process on the fixture's data folder and judges it by its
// exit code, its error output and the files it leaves. Where a test needs rows, it stores them
// through the fixture before the child starts, and the child finds them through --data-dir.
class ExportCommandTest : public HistoryUiTest {
  protected:
    // Returns the program's exit code, or -1 after a crash, so that a crash cannot pass for one of
    // the codes the tests expect. The error output is read only when the caller asks for it.
    int Run(const QStringList& arguments, QString* err = nullptr) {
        QProcess program;
        program.start(QStringLiteral(CALVESSA_EXECUTABLE),
                      QStringList{QStringLiteral("--data-dir"), folder.path()} + arguments);
        EXPECT_TRUE(program.waitForFinished(60000));
        if (err) *err = QString::fromUtf8(program.readAllStandardError());
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }
    // Binary mode keeps line ends and zero bytes as they are on disk. A file that cannot be opened
    // gives an empty string.
    std::string Bytes(const QString& name) {
        std::ifstream in(folder.filePath(name).toStdString(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(ExportCommandTest, TheGraphCommandDrawsTheChartOffscreenIntoAJpeg) {
    InsertMinutes(600);
    QString err;
    ASSERT_EQ(
        Run({QStringLiteral("--export-graph"), folder.filePath(QStringLiteral("g.jpeg")),
             QStringLiteral("--type"), QStringLiteral("2"), QStringLiteral("--device"),
             QStringLiteral("Garden"), QStringLiteral("--from"), QStringLiteral("2020-01-01 00:00"),
             QStringLiteral("--to"), QStringLiteral("2020-01-01 10:00"), QStringLiteral("--size"),
             QStringLiteral("640x400")},
            &err),
        0)
        << err.toStdString();
    // A JPEG begins with the marker FF D8, and the next marker starts with FF.
    EXPECT_EQ(Bytes(QStringLiteral("g.jpeg")).substr(0, 3), std::string("\xFF\xD8\xFF"));
}

TEST_F(ExportCommandTest, TheCsvCommandWritesTheCaptionsOfTheChosenLanguage) {
    InsertMinutes(3);
    ASSERT_EQ(Run({QStringLiteral("--export-csv"), folder.filePath(QStringLiteral("x.csv")),
                   QStringLiteral("--device"), QStringLiteral("AA:BB:CC:DD:EE:FF"),
                   QStringLiteral("--from"), QStringLiteral("2020-01-01 00:00"),
                   QStringLiteral("--to"), QStringLiteral("2020-01-01 10:00"),
                   QStringLiteral("--language"), QStringLiteral("German")}),
              0);
    const std::string bytes = Bytes(QStringLiteral("x.csv"));
    // The text is UTF-16 behind a two-byte mark, so reading starts at byte 2 and the mark's unit
    // is taken off the length: 10 bytes are 10 / 2 - 1 = 4 units.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data() + 2),
                                            static_cast<qsizetype>(bytes.size() / 2 - 1));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Nr.\tZeit\tInnentemperatur\t")))
        << text.left(40).toStdString();
    // One caption line and three rows, the last one ended by a line break too.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 4);
}

TEST_F(ExportCommandTest, ABadCommandLineEndsWithCodeTwoAndWritesNothing) {
    QString err;
    EXPECT_EQ(Run({QStringLiteral("--export-csv"), folder.filePath(QStringLiteral("x.csv")),
                   QStringLiteral("--device"), QStringLiteral("Garden"), QStringLiteral("--from"),
                   QStringLiteral("yesterday"), QStringLiteral("--to"),
                   QStringLiteral("2020-01-01 10:00")},
                  &err),
              2);
    // The message has to name the option whose value was refused.
    EXPECT_TRUE(err.contains(QStringLiteral("--from"))) << err.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x.csv"))));
}

}  // namespace
}  // namespace calvessa::testing
