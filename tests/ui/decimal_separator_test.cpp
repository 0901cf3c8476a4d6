#include "decimal4.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace tipplomat {
namespace {

// Compiles the locales the test needs into a private folder (LOCPATH), so the test does not
// depend on which locales the machine has generated.
class UserDecimalSeparatorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                            ("tipplomat-locales-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*folder_);
        for (const char *name : {"de_DE", "fa_IR"}) {
            const std::string command = std::string("localedef -i ") + name + " -f UTF-8 '" +
                                        (*folder_ / (std::string(name) + ".UTF-8")).string() +
                                        "' 2>/dev/null";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        }
        ::setenv("LOCPATH", folder_->c_str(), 1);
    }

    static void TearDownTestSuite() {
        ::unsetenv("LOCPATH");
        std::filesystem::remove_all(*folder_);
        delete folder_;
    }

    void TearDown() override { ::setenv("LC_ALL", "C.UTF-8", 1); }

    static char SeparatorUnder(const char *locale) {
        ::setenv("LC_ALL", locale, 1);
        return UserDecimalSeparator();
    }

    static std::filesystem::path *folder_;
};

std::filesystem::path *UserDecimalSeparatorTest::folder_ = nullptr;

TEST_F(UserDecimalSeparatorTest, TakesASingleByteSymbolFromTheUsersLocale) {
    EXPECT_EQ(SeparatorUnder("de_DE.UTF-8"), ',');
    EXPECT_EQ(ParseDecimal4("0,5", SeparatorUnder("de_DE.UTF-8")).count, 5000);
    EXPECT_EQ(SeparatorUnder("C"), '.');
}

TEST_F(UserDecimalSeparatorTest, FallsBackToAPointForALongerOrUnreadableSymbol) {
    // Persian writes U+066B, two bytes in UTF-8.
    // After a locale with ',' each time, so that a symbol left over from it would show.
    ASSERT_EQ(SeparatorUnder("de_DE.UTF-8"), ',');
    EXPECT_EQ(SeparatorUnder("fa_IR.UTF-8"), '.');
    ASSERT_EQ(SeparatorUnder("de_DE.UTF-8"), ',');
    EXPECT_EQ(SeparatorUnder("xx_NOWHERE.UTF-8"), '.');
}

} // namespace
} // namespace tipplomat
