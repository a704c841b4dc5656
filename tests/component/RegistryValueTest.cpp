// Reading and writing single values: capacities, types, and keys that refuse reading or writing.
#include "registry/RegistryValue.h"
#include "tests/support/ScratchRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testreg::GetRaw;
using testreg::SetRaw;

constexpr char kKey[] = "Software\\Pelorin";

// A new registry for each test, so a value or key that a test did not make itself counts as
// missing.
class RegistryValue : public testing::Test {
protected:
    testreg::ScratchRegistry registry;
};

// A value as stored (its type and exact bytes; a std::string may hold NULs) and what reading it gives.
template <class Result>
struct ReadCase {
    const char* what;
    DWORD type;
    std::string bytes;
    Result expected;
};

// Takes the size because a string made from the pointer alone would end at the first NUL, leaving
// nothing of "\0\0\0\0".
std::string Bytes(const char* data, std::size_t size) {
    return std::string(data, size);
}
// The stored size is one more than the characters: 254 of them make a value of 255 bytes.
std::string Text(const std::string& text) {
    return text + '\0';
}

// The type is not looked at, only the bytes and their count. Fewer than four fill the number from
// its low end and the rest stays zero: 05 01 gives 0x105, and "ab", bytes 61 62, gives 0x6261. A
// value longer than four bytes is not cut down but reads as 0.
TEST_F(RegistryValue, NumberIsTheFirstFourBytesOrZero) {
    const std::vector<ReadCase<DWORD>> cases = {
        {"dword 0", REG_DWORD, Bytes("\0\0\0\0", 4), 0},
        {"dword 1", REG_DWORD, Bytes("\1\0\0\0", 4), 1},
        {"dword 2", REG_DWORD, Bytes("\2\0\0\0", 4), 2},
        {"short binary fills the low bytes", REG_BINARY, Bytes("\5\1", 2), 0x105},
        {"a text of three bytes is read as bytes", REG_SZ, Bytes("ab", 3), 0x6261},
        {"a longer text counts as missing", REG_SZ, Text("abcdef"), 0},
        {"empty value", REG_BINARY, "", 0},
    };
    for (const auto& c : cases) {
        SetRaw(HKEY_CURRENT_USER, kKey, "DontAsk", c.type, c.bytes.data(),
               static_cast<DWORD>(c.bytes.size()));
        EXPECT_EQ(reg::ReadNumber(HKEY_CURRENT_USER, kKey, "DontAsk"), c.expected) << c.what;
    }
    // A missing value and a missing key both read as 0, so a caller cannot tell either from a
    // stored 0.
    EXPECT_EQ(reg::ReadNumber(HKEY_CURRENT_USER, kKey, "Missing"), 0u);
    EXPECT_EQ(reg::ReadNumber(HKEY_CURRENT_USER, "Software\\Nowhere", "DontAsk"), 0u);
}

// The limit is on stored bytes, terminator included: 254 characters and a NUL just fit, 255 and a
// NUL do not. Yet 255 bytes stored without a NUL come back whole, so reading must end the text
// itself. A text that is too long gives an empty string, never a shortened one.
TEST_F(RegistryValue, TextFitsIn255BytesOrCountsAsMissing) {
    const std::string text254(254, 'x');
    const std::string text255(255, 'y');
    const std::vector<ReadCase<std::string>> cases = {
        {"254 characters", REG_SZ, Text(text254), text254},
        {"255 characters", REG_SZ, Text(text255), ""},
        {"255 bytes with no terminator", REG_BINARY, text255, text255},
        {"256 bytes with no terminator", REG_BINARY, text255 + "z", ""},
        {"ends at the first NUL", REG_MULTI_SZ, Bytes("one\0two\0", 9), "one"},
        {"a number's bytes", REG_DWORD, Bytes("hi\0\0", 4), "hi"},
        {"empty", REG_SZ, "", ""},
    };
    for (const auto& c : cases) {
        SetRaw(HKEY_CURRENT_USER, kKey, "LastUser", c.type, c.bytes.data(),
               static_cast<DWORD>(c.bytes.size()));
        EXPECT_EQ(reg::ReadText(HKEY_CURRENT_USER, kKey, "LastUser"), c.expected) << c.what;
    }
}

TEST_F(RegistryValue, AKeyIsReadWhereReadingIsAllowedAndNeverWrittenWhereWritingIsRefused) {
    const struct {
        const char* what;
        // Locks the key once its values are in place; `read` tells whether they can still be seen
        // afterwards.
        void (*restrict)(HKEY, const std::string&);
        bool read;
    } cases[] = {
        {"read-only, as an administrator may lock it", testreg::MakeReadOnly, true},
        {"granting nothing", testreg::MakeUnreadable, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round left the key locked, so it is removed and made anew before its values
        // can be set.
        testreg::DeleteTree(HKEY_CURRENT_USER, kKey);
        testreg::SetNumber(HKEY_CURRENT_USER, kKey, "DontAsk", 1);
        testreg::SetText(HKEY_CURRENT_USER, kKey, "LastUser", "Grace");
        c.restrict(HKEY_CURRENT_USER, kKey);

        EXPECT_EQ(reg::ReadNumber(HKEY_CURRENT_USER, kKey, "DontAsk"), c.read ? 1u : 0u);
        EXPECT_EQ(reg::ReadText(HKEY_CURRENT_USER, kKey, "LastUser"), c.read ? "Grace" : "");
        EXPECT_EQ(reg::WriteText(HKEY_CURRENT_USER, kKey, "LastUser", "Linus"), reg::Written::Refused);
        // The outcome of this write is checked only by the 1 that must still be stored below.
        reg::WriteNumber(HKEY_CURRENT_USER, kKey, "DontAsk", 7);
        EXPECT_FALSE(reg::UpdateText(HKEY_CURRENT_USER, kKey, "LastUser", "Linus"));

        // GetRaw has to read the key, which the round granting nothing would prevent; read-only
        // access is enough to see that both values are unchanged.
        testreg::MakeReadOnly(HKEY_CURRENT_USER, kKey);
        EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kKey, "LastUser"), testreg::TextValue("Grace"));
        EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kKey, "DontAsk"), testreg::NumberValue(1));
    }
}

// The key and its parents do not exist beforehand, so writing has to create them. An empty value
// name means the key's default value, and an empty text is still stored as a value.
TEST_F(RegistryValue, WritesTextWithItsTerminatorAndNumbersAsDwords) {
    EXPECT_EQ(reg::WriteText(HKEY_CLASSES_ROOT, "A\\New\\Key", "", "open"), reg::Written::Yes);
    EXPECT_EQ(reg::WriteText(HKEY_CLASSES_ROOT, "A\\New\\Key", "FriendlyCache", "Pelorin"),
              reg::Written::Yes);
    reg::WriteNumber(HKEY_CURRENT_USER, "Software\\BackupBuddy", "SkipOnNextHotSync", 1);
    reg::WriteText(HKEY_CURRENT_USER, kKey, "LastUser", "");

    EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, "A\\New\\Key", ""), testreg::TextValue("open"));
    EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, "A\\New\\Key", "FriendlyCache"), testreg::TextValue("Pelorin"));
    // The full list of names shows that "open" went to the default value and that nothing else was
    // written beside it.
    EXPECT_EQ(testreg::ValueNames(HKEY_CLASSES_ROOT, "A\\New\\Key"),
              (std::vector<std::string>{"", "FriendlyCache"}));
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, "Software\\BackupBuddy", "SkipOnNextHotSync"),
              testreg::NumberValue(1));
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kKey, "LastUser"), testreg::TextValue(""));
}

TEST(UniqueKey, ClosesOnceWhenMoved) {
    testreg::ScratchRegistry registry;
    reg::UniqueKey first = reg::CreateKey(HKEY_CURRENT_USER, kKey);
    ASSERT_TRUE(first);
    // Kept as a plain handle because `second` no longer gives it out after the reset, and the last
    // check needs it.
    const HKEY handle = first.get();
    reg::UniqueKey second = std::move(first);
    // The move must leave `first` empty; if both kept the handle, each would close it, and the
    // second close could hit a handle reused by then.
    EXPECT_FALSE(first);
    EXPECT_EQ(second.get(), handle);
    second.reset();
    EXPECT_FALSE(second);
    // The handle is closed: using it again fails.
    EXPECT_NE(RegSetValueExA(handle, "x", 0, REG_SZ, reinterpret_cast<const BYTE*>("y"), 2), ERROR_SUCCESS);
}

}  // namespace
