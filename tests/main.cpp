/*
 * Starts a test program, with or without widgets, and refuses to run more than one test in a
 * process. The test environment is set up before the application object, and uncaught errors fail
 * the test from then until the run ends.
 */
#include "support/Environment.h"

#ifdef QT_WIDGETS_LIB
#include <QApplication>
using Application = QApplication;
#else
#include <QCoreApplication>
using Application = QCoreApplication;
#endif

#include <gtest/gtest.h>

namespace {

/// The program's state is process-wide and has no reset functions, so tests cannot share a process.
class OneTestPerProcess : public testing::Environment {
    void SetUp() override
    {
        // A fatal failure here keeps GoogleTest from running any of the selected tests.
        ASSERT_LE(testing::UnitTest::GetInstance()->test_to_run_count(), 1)
            << "Each test needs a process of its own: run ctest, or name one test with --gtest_filter.";
    }
};

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership and deletes it.
    testing::AddGlobalTestEnvironment(new OneTestPerProcess);
    const zebo::test::Environment environment;
    const Application application(argc, argv);
    const zebo::test::UncaughtErrors failOnUncaughtErrors(zebo::test::UncaughtErrors::Fail);
    return RUN_ALL_TESTS();
}
