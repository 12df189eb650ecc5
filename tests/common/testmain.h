/*
 * Wraps a test class in a static function registered as its entry point, so tests that would each
 * need a main can share one program.
 */
#pragma once
// QTEST_MAIN and QTEST_GUILESS_MAIN, with the entry point of testentry.h in place of main.
#include "common/testentry.h"

#include <QtTest/qtest.h>

// The setup in __VA_ARGS__ makes the application object before the test object.
#define VTL_TEST_MAIN_WITH(TestObject, ...) \
    static int vtlTestMain_##TestObject(int argc, char **argv) \
    { \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        __VA_ARGS__ \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    } \
    VTL_TEST_ENTRY(vtlTestMain_##TestObject)

#define VTL_TEST_MAIN(TestObject) VTL_TEST_MAIN_WITH(TestObject, QTEST_MAIN_SETUP())
#define VTL_TEST_GUILESS_MAIN(TestObject) \
    VTL_TEST_MAIN_WITH(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
