/*
 * Checks that CarryOn runs every step even after one throws, reports each step's success, keeps
 * the number of the latest failure, and maps exceptions that are not runtime errors to
 * InvalidProcedureCall.
 */
#include "platform/runtime/carry_on.h"

#include <gtest/gtest.h>

namespace {

TEST(CarryOnTest, RunsEveryStepAndKeepsTheLastError) {
    runtime::CarryOn steps;
    int ran = 0;
    EXPECT_TRUE(steps.step([&] { ++ran; }));
    EXPECT_FALSE(steps.failed());
    EXPECT_FALSE(steps.step([&] {
        ++ran;
        runtime::raise(runtime::err::NoCurrentRecord);
    }));
    // A failed step does not stop later steps, so this one still runs and succeeds.
    EXPECT_TRUE(steps.step([&] { ++ran; }));
    EXPECT_FALSE(steps.step([&] {
        ++ran;
        runtime::raise(runtime::err::DuplicateKey);
    }));
    EXPECT_EQ(ran, 4);
    EXPECT_TRUE(steps.failed());
    EXPECT_EQ(steps.lastErrorNumber(), 3022);
    steps.clear();
    EXPECT_FALSE(steps.failed());
    EXPECT_EQ(steps.lastErrorNumber(), 0);
}

TEST(CarryOnTest, OtherExceptionsCountAsError5) {
    runtime::CarryOn steps;
    steps.step([] { throw std::out_of_range("x"); });
    EXPECT_EQ(steps.lastErrorNumber(), runtime::err::InvalidProcedureCall);
}

}  // namespace
