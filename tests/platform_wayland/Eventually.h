#pragma once

#include <QTest>

#include <gtest/gtest.h>

// Runs the event loop until the condition holds; fails the test when it does not within 10 s.
#define EVENTUALLY(condition)                                                                                \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, 10000)) << "never came: " #condition
