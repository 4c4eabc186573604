#include "app/ui/termination_signals.h"
#include "expect_soon.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cerrno>
#include <csignal>

namespace calvessa {
namespace {

TEST(TerminationSignals, TheHandlerLeavesErrnoAsTheInterruptedCodeHadIt) {
    int received = 0;
    TerminationSignals termination([&received] { ++received; });
    ASSERT_TRUE(termination.handled());
    // Fill the wake-up pipe, so that the handler's own write fails and sets errno.
    for (int i = 0; i < 70000; ++i) ASSERT_EQ(std::raise(SIGTERM), 0);
    errno = EDOM;
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_EQ(errno, EDOM) << "the signal handler changed errno under the code it interrupted";
    EXPECT_SOON(received >= 1, 5000);
}

}  // namespace
}  // namespace calvessa
