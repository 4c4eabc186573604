// Waits while the event loop runs. Qt's QTRY_ macros report a timeout to QTest and return
// from their function, which in a GoogleTest body would end the test as passed: these run
// the wait inside a lambda and then expect the condition, so a timeout fails the test.
#pragma once

#include <gtest/gtest.h>

#include <QTest>

#define EXPECT_SOON(condition, ms)                                              \
    do {                                                                        \
        [&] { QTRY_VERIFY_WITH_TIMEOUT((condition), (ms)); }();                 \
        EXPECT_TRUE(condition) << "still not so after " #ms " ms: " #condition; \
    } while (0)
