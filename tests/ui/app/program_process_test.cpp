// Starts the real program as separate processes, as a user or a service manager would.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/config_file.h"
#include "app/exit_codes.h"
#include "expect_soon.h"

namespace calvessa {
namespace {

using namespace Qt::StringLiterals;

// True while some process holds a lock on `path`, read from /proc/locks so that looking
// never takes the lock itself.
bool LockHeld(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return false;
    QFile locks(u"/proc/locks"_s);
    if (!locks.open(QIODevice::ReadOnly)) return false;
    const QByteArray inode = ":" + QByteArray::number(static_cast<qulonglong>(info.st_ino)) + " ";
    for (const QByteArray& line : locks.readAll().split('\n')) {
        if (line.contains("FLOCK") && line.contains(inode)) return true;
    }
    return false;
}

TEST(SecondInstance, SaysSoAndEndsWithoutAWindow) {
    QTemporaryDir runtime;
    QTemporaryDir data;
    ASSERT_TRUE(runtime.isValid() && data.isValid());
    QFile ini(data.filePath(u"QW8100.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Language]\nLanguage=English\n");
    ini.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    const QStringList arguments{u"--local-ip"_s, u"127.0.0.1"_s, u"--data-dir"_s, data.path()};

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(CALVESSA_EXECUTABLE), arguments);
    ASSERT_TRUE(first.waitForStarted());
    const QString lock = runtime.filePath(u"qw8100-wifi.lock"_s);
    EXPECT_SOON(LockHeld(lock) || first.state() == QProcess::NotRunning, 20000);
    ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();

    // The second copy shows its message in a box and on standard error; SIGTERM closes
    // the box as its OK button would.
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(CALVESSA_EXECUTABLE), arguments);
    QByteArray error;
    EXPECT_SOON((error += second.readAllStandardError()).contains("already running") ||
                    second.state() == QProcess::NotRunning,
                20000);
    // (The offscreen platform may add notes of its own.)
    EXPECT_TRUE(error.startsWith("calvessa: CalvessaNet is already running.\n"))
        << error.toStdString();
    second.terminate();
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 4);
    EXPECT_EQ(second.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(first.state(), QProcess::Running);

    // The first copy ends on SIGTERM as its close box would end it.
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_FALSE(LockHeld(lock));
}

TEST(Termination, SignalDuringTheFirstStartDialogEndsTheStartCleanly) {
    QTemporaryDir runtime;
    QTemporaryDir data;
    ASSERT_TRUE(runtime.isValid() && data.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(CALVESSA_EXECUTABLE),
                  {u"--local-ip"_s, u"127.0.0.1"_s, u"--data-dir"_s, data.path()});
    ASSERT_TRUE(program.waitForStarted());
    // English is written just before the language dialog opens.
    const ConfigFile config(data.filePath(u"QW8100.ini"_s).toStdString());
    EXPECT_SOON(config.Language() == "English" || program.state() == QProcess::NotRunning, 20000);
    ASSERT_EQ(program.state(), QProcess::Running);
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(CommandLineRefusal, UnknownOptionOrStrayWordEndsWithCodeTwoInBothModes) {
    struct Case {
        const char* name;
        QStringList arguments;
        const char* named;  // the refused word, which the message must name
    };
    const Case cases[] = {
        {"window_unknown_option",
         {QStringLiteral("--local-adress"), QStringLiteral("127.0.0.1")},
         "--local-adress"},
        {"window_stray_word", {QStringLiteral("headless")}, "headless"},
        {"headless_unknown_option",
         {QStringLiteral("--headless"), QStringLiteral("--verbose")},
         "--verbose"},
        {"headless_toolkit_option",
         {QStringLiteral("--headless"), QStringLiteral("-platform"), QStringLiteral("offscreen")},
         "-platform"},
    };
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(CALVESSA_EXECUTABLE), c.arguments);
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 2);
        const QByteArray error = program.readAllStandardError();
        EXPECT_TRUE(error.contains(c.named)) << error.toStdString();
        EXPECT_FALSE(QFile::exists(runtime.filePath(QStringLiteral("qw8100-wifi.lock"))));
    }
}

TEST(Headless, ADataFolderThatCannotBeMadeIsReportedWithItsReasonAndTheLinkGoesOn) {
    QTemporaryDir runtime;
    QTemporaryDir home;
    ASSERT_TRUE(runtime.isValid() && home.isValid());
    QFile file(home.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString dataDir = home.filePath(QStringLiteral("file/QW8100"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(CALVESSA_EXECUTABLE),
                  {QStringLiteral("--headless"), QStringLiteral("--local-ip"),
                   QStringLiteral("127.0.0.1"), QStringLiteral("--data-dir"), dataDir});
    ASSERT_TRUE(program.waitForStarted());
    QByteArray out;
    EXPECT_SOON((out += program.readAllStandardOutput()).contains("data folder:") ||
                    program.state() == QProcess::NotRunning,
                20000);
    const QByteArray error = program.readAllStandardError();
    EXPECT_TRUE(error.startsWith("calvessa: The data folder " + dataDir.toUtf8() +
                                 " cannot be created: Not a directory.\n"))
        << error.toStdString();
    // Another test's copy may hold the link's ports meanwhile; this copy then ends by
    // itself with the port's code instead of at the signal, perhaps before it is sent
    // (waitForFinished says false for a copy that has already ended).
    if (program.state() != QProcess::NotRunning) {
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(10000));
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(program.exitCode() == 0 || program.exitCode() == kExitPortUnavailable)
        << program.exitCode();
}

}  // namespace
}  // namespace calvessa
