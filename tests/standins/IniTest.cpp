// The stand-ins' INI file: lookups go through an index built from the lines,
// so the index must agree with the lines after every change.
#include "standins/Ini.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using standin::Ini;

const char kStore[] =
    "; a comment\r\n"
    "stray=before any section\r\n"
    "[Users]\r\n"
    "Count = 2 \r\n"
    "0=\"  Ada  \"\r\n"
    "# 1=commented out\r\n"
    "1=Grace\r\n"
    "\r\n"
    "[Conduits]\r\n"
    "Count=1\r\n"
    "0=MEMO\r\n"
    "\r\n"
    "[users]\r\n"
    "COUNT=9\r\n"
    "2=Linus\r\n";

struct Lookup {
    const char* section;
    const char* key;
    const char* value;  // nullptr: missing
};

TEST(StandinIni, LookupsFollowTheFileRules) {
    const Ini ini("store.ini", kStore);
    const Lookup cases[] = {
        {"Users", "Count", "2"},    // blanks around key and value taken off; the first entry counts
        {"USERS", "count", "2"},    // sections and keys compare case-blind
        {"Users", "0", "  Ada  "},  // one pair of quotes taken off, the blanks inside kept
        {"Users", "1", "Grace"},    // a comment line is no entry
        {"Users", "2", "Linus"},    // a section may come back later in the file
        {"Conduits", "0", "MEMO"},
        {"Users", "stray", nullptr},  // lines before the first section belong to none
        {"Missing", "Count", nullptr},
        {"Conduits", "1", nullptr},
    };
    for (const Lookup& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        auto value = ini.Get(c.section, c.key);
        if (c.value == nullptr) {
            EXPECT_FALSE(value.has_value());
        } else {
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(*value, c.value);
        }
    }
}

TEST(StandinIni, ReadsLineFeedEndingsAndAMissingLastEnd) {
    const Ini ini("store.ini", "[A]\nx=1\ny=2");
    EXPECT_EQ(ini.Get("A", "x").value_or(""), "1");
    EXPECT_EQ(ini.Get("A", "y").value_or(""), "2");
    EXPECT_EQ(ini.Text(), "[A]\r\nx=1\r\ny=2\r\n");
}

TEST(StandinIni, SetReplacesInPlaceAndTellsWhetherAnythingChanged) {
    Ini ini("store.ini", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    EXPECT_TRUE(ini.IsSetTo("a", "x", "1"));
    EXPECT_FALSE(ini.IsSetTo("A", "X", "1"));  // Set would write the caller's spelling
    EXPECT_FALSE(ini.IsSetTo("A", "x", "2"));
    EXPECT_FALSE(ini.IsSetTo("A", "z", "1"));
    EXPECT_FALSE(ini.Set("A", "x", "1"));
    EXPECT_TRUE(ini.Set("a", "x", "3"));  // written under the caller's spelling of the key
    EXPECT_EQ(ini.Text(), "[A]\r\nx=3\r\n[B]\r\ny=2\r\n");
}

// One change to a file, what it reports, and the text after it.
struct Edit {
    bool erase;
    const char* section;
    const char* key;
    const char* value;  // for Set
    bool changes;
    const char* textAfter;
};

TEST(StandinIni, AfterEveryEditLookupsAnswerAsAFreshParseOfTheText) {
    Ini ini("store.ini", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n[A]\r\nz=3\r\n[C]\r\nw=4\r\n");
    const Edit edits[] = {
        // A new key goes after the section's last entry, in its last block: every later line moves down.
        {false, "A", "n", "5", true, "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n[A]\r\nz=3\r\nn=5\r\n[C]\r\nw=4\r\n"},
        {false, "C", "w", "6", true, "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n[A]\r\nz=3\r\nn=5\r\n[C]\r\nw=6\r\n"},
        // Taking a line out moves every later line up.
        {true, "A", "x", nullptr, true, "[A]\r\n\r\n[B]\r\ny=2\r\n[A]\r\nz=3\r\nn=5\r\n[C]\r\nw=6\r\n"},
        {true, "A", "x", nullptr, false, "[A]\r\n\r\n[B]\r\ny=2\r\n[A]\r\nz=3\r\nn=5\r\n[C]\r\nw=6\r\n"},
        {false, "B", "v", "7", true, "[A]\r\n\r\n[B]\r\ny=2\r\nv=7\r\n[A]\r\nz=3\r\nn=5\r\n[C]\r\nw=6\r\n"},
        {false, "D", "u", "8", true,
         "[A]\r\n\r\n[B]\r\ny=2\r\nv=7\r\n[A]\r\nz=3\r\nn=5\r\n[C]\r\nw=6\r\n\r\n[D]\r\nu=8\r\n"},
    };
    const char* const keys[][2] = {{"A", "x"}, {"A", "z"}, {"A", "n"}, {"B", "y"},
                                   {"B", "v"}, {"C", "w"}, {"D", "u"}};
    for (const Edit& edit : edits) {
        SCOPED_TRACE(std::string(edit.erase ? "erase " : "set ") + edit.section + "/" + edit.key);
        const bool changed =
            edit.erase ? ini.Erase(edit.section, edit.key) : ini.Set(edit.section, edit.key, edit.value);
        EXPECT_EQ(changed, edit.changes);
        ASSERT_EQ(ini.Text(), edit.textAfter);
        const Ini fresh("store.ini", edit.textAfter);
        for (const auto& key : keys) EXPECT_EQ(ini.Get(key[0], key[1]), fresh.Get(key[0], key[1])) << key[1];
    }
}

TEST(StandinIni, NewSectionsGoAtTheEndAfterABlankLine) {
    Ini empty("store.ini", "");
    EXPECT_TRUE(empty.Set("Pending", "User", "\"Ada\""));
    EXPECT_EQ(empty.Text(), "[Pending]\r\nUser=\"Ada\"\r\n");
    EXPECT_EQ(empty.Get("Pending", "User").value_or(""), "Ada");

    Ini ini("store.ini", "[A]\r\nx=1\r\n");
    EXPECT_TRUE(ini.Set("B", "y", "2"));
    EXPECT_EQ(ini.Text(), "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    // An empty section takes its first key right below its header.
    Ini header("store.ini", "[A]\r\n\r\n[B]\r\n");
    EXPECT_TRUE(header.Set("A", "x", "1"));
    EXPECT_EQ(header.Text(), "[A]\r\nx=1\r\n\r\n[B]\r\n");
}

TEST(StandinIni, KeysWithAValueFollowTheLinesThroughChanges) {
    Ini ini("store.ini", "[Users]\r\n0=Ada\r\n1=\"Grace\"\r\nTWO = Ada \r\n0=Linus\r\n[Other]\r\n5=Ada\r\n");
    auto sorted = [&](const char* section, const char* value) {
        std::vector<std::string> keys = ini.KeysWithValue(section, value);
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    // Values as Get gives them, keys folded; a repeated key's later line does not count.
    EXPECT_EQ(sorted("users", "Ada"), (std::vector<std::string>{"0", "two"}));
    EXPECT_EQ(sorted("Users", "Grace"), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(sorted("Users", "Linus").empty());
    EXPECT_TRUE(sorted("Users", "ada").empty());
    EXPECT_EQ(sorted("Other", "Ada"), (std::vector<std::string>{"5"}));

    EXPECT_TRUE(ini.Set("Users", "1", "Ada"));
    EXPECT_EQ(sorted("Users", "Ada"), (std::vector<std::string>{"0", "1", "two"}));
    EXPECT_TRUE(sorted("Users", "Grace").empty());
    EXPECT_TRUE(ini.Erase("Users", "0"));
    // The second "0" line is now the first.
    EXPECT_EQ(sorted("Users", "Linus"), (std::vector<std::string>{"0"}));
}

}  // namespace
