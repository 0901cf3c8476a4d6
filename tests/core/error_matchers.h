#pragma once

#include <gtest/gtest.h>

#include <string>

// Expects `statement` to throw `type` (or a subclass) whose message equals `expectedMessage`, byte
// for byte (what() would stop at an embedded NUL).
#define EXPECT_THROW_MESSAGE(statement, type, expectedMessage)                                     \
    do {                                                                                           \
        try {                                                                                      \
            statement;                                                                             \
            ADD_FAILURE() << "expected " #type " from " #statement ", nothing was thrown";         \
        } catch (const type &error) {                                                              \
            EXPECT_EQ(error.message(), std::string(expectedMessage));                              \
        } catch (const std::exception &error) {                                                    \
            ADD_FAILURE() << "expected " #type " from " #statement ", got another error: "         \
                          << error.what();                                                         \
        }                                                                                          \
    } while (false)
