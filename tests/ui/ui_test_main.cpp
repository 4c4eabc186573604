// One QApplication for every UI test, on the offscreen platform (also while CTest lists
// the tests), with test-mode standard paths so no test touches the user's folders.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// The leak check at exit is off for the widget tests: with this toolchain's sanitizer
// runtime, LeakSanitizer crashes on the dynamic TLS that Qt's plugins leave once several
// are loaded ("Tracer caught signal 11" after a passing test). The address and
// undefined-behaviour checks stay on; the core and end-to-end tests keep the leak check,
// and the programs these tests start keep theirs.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
