/*
 * Checks that raise throws a RuntimeError carrying the error's number and its standard description
 * text.
 */
#include "platform/runtime/error.h"

#include <gtest/gtest.h>

using runtime::RuntimeError;

TEST(RuntimeErrorTest, CarriesNumberAndStandardDescription) {
    try {
        runtime::raise(runtime::err::NoCurrentRecord);
        FAIL() << "raise returned";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 3021);
        EXPECT_EQ(e.description(), "No current record.");
    }
}
