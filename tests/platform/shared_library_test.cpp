/*
 * Loads the C library and a library whose file is expected to be absent, looks entries up by name,
 * and checks the results and the error text. A failed open or lookup gives a null entry and is
 * remembered in the object, where ok() and error() report it.
 */
#include "platform/file/shared_library.h"

#include <gtest/gtest.h>
#include <string.h>

namespace platform {
namespace {

TEST(SharedLibraryTest, OpensALibraryAtRunTimeAndCallsWhatItFinds) {
    SharedLibrary c("libc.so.6", "the C library");
    auto length = PLATFORM_ENTRY(c, strlen);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4u);
    EXPECT_TRUE(c.ok()) << c.error();
}

TEST(SharedLibraryTest, SaysWhatIsMissingAndKeepsTheFirstReason) {
    SharedLibrary absent("libtoytrails-absent.so.9", "the sound mixer library");
    EXPECT_FALSE(absent.ok());
    EXPECT_EQ(absent.entry<void (*)()>("anything"), nullptr);
    EXPECT_TRUE(absent.error().starts_with("the sound mixer library is missing ("))
        << absent.error();
    EXPECT_NE(absent.error().find("libtoytrails-absent.so.9"), std::string::npos);

    SharedLibrary c("libc.so.6", "the C library");
    EXPECT_EQ(c.entry<void (*)()>("toytrails_no_such_entry"), nullptr);
    // Later entries still resolve, but the library stays unusable for its caller.
    EXPECT_NE(PLATFORM_ENTRY(c, strlen), nullptr);
    // A second miss must not replace the first: error() is compared in full below and still names
    // toytrails_no_such_entry.
    EXPECT_EQ(c.entry<void (*)()>("toytrails_another_missing_entry"), nullptr);
    EXPECT_FALSE(c.ok());
    EXPECT_EQ(c.error(),
              "the C library (libc.so.6) has no toytrails_no_such_entry; it is older than the game "
              "needs");
}

}  // namespace
}  // namespace platform
