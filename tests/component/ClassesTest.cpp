// The classes as Windows merges them: the user's layer read first, and a
// write through the classes root that goes to the user's layer where it is
// refused or would be hidden.
#include "registry/Classes.h"
#include "tests/support/ScratchRegistry.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testreg::GetRaw;
using testreg::TextValue;

// Runs classes::UpdateText and ReadText over one value placed in the user's layer, the classes
// root, both or neither. An update is judged by what it reports, by the raw value in each layer
// afterwards and by what ReadText then returns. Each case has a ScratchRegistry of its own, made
// before its values are written.
constexpr char kKey[] = "prcFile\\Shell\\open\\command";
// Where Windows keeps the user's classes; in its merged view a value here hides the machine's
// value of the same name.
const std::string kUserKey = std::string("Software\\Classes\\") + kKey;
constexpr char kOurs[] = "\"C:\\Palm\\Pelorin.exe\" \"%1\"";
constexpr char kOther[] = "\"C:\\Palm\\InstApp.exe\" \"%1\"";
// Longer than ReadText will return: it gives an empty text for this value, and an update replaces
// it.
const std::string kTooLong(300, 'x');

// A layer's value before the update: none, or that text.
using Layer = std::optional<std::string>;

// The two layers and the refusal set the scene; the last three fields are what must hold after.
// The label also becomes the test's name, so it may hold only letters, digits and underscores.
struct UpdateCase {
    const char* what;
    Layer user;
    Layer machine;
    bool machineRefuses;
    bool reportsWrite;
    Layer userAfter;
    Layer machineAfter;
};

void PrintTo(const UpdateCase& c, std::ostream* os) {
    *os << c.what;
}

class ClassesUpdate : public testing::TestWithParam<UpdateCase> {
protected:
    testreg::ScratchRegistry registry;
};

// An empty layer becomes a default RawValue, so a value written where none belongs fails the
// comparison.
testreg::RawValue Expected(const Layer& layer) {
    return layer ? TextValue(*layer) : testreg::RawValue{};
}

TEST_P(ClassesUpdate, WritesWhereTheMergedViewShowsIt) {
    const UpdateCase& c = GetParam();
    if (c.user) testreg::SetText(HKEY_CURRENT_USER, kUserKey, "", *c.user);
    if (c.machine) testreg::SetText(HKEY_CLASSES_ROOT, kKey, "", *c.machine);
    // Comes after the layers are filled, as the setup's own write needs the key still writable.
    if (c.machineRefuses) testreg::MakeReadOnly(HKEY_CLASSES_ROOT, kKey);

    // The raw values are read before the second update, so they show the first one's work alone.
    // With kOther in the user's layer and nothing in the root, both end as kOurs; where the root
    // refuses, its kOther stays and the user's layer gets kOurs.
    EXPECT_EQ(classes::UpdateText(kKey, "", kOurs), c.reportsWrite);
    EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kUserKey, ""), Expected(c.userAfter)) << "the user's layer";
    EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, kKey, ""), Expected(c.machineAfter)) << "the classes root";
    EXPECT_EQ(classes::ReadText(kKey, ""), kOurs) << "what the merged view shows after";
    EXPECT_FALSE(classes::UpdateText(kKey, "", kOurs)) << "a second time there is nothing to write";
}

INSTANTIATE_TEST_SUITE_P(
    Layers, ClassesUpdate,
    testing::Values(
        UpdateCase{"NewToBoth_ThroughTheClassesRoot", {}, {}, false, true, {}, kOurs},
        UpdateCase{"TheClassesRootHoldsItAlready", {}, kOurs, false, false, {}, kOurs},
        UpdateCase{"TheClassesRootHoldsAnother", {}, kOther, false, true, {}, kOurs},
        UpdateCase{"TheClassesRootRefuses_IntoTheUsersLayer", {}, kOther, true, true, kOurs, kOther},
        UpdateCase{"TheClassesRootRefusesButHoldsItAlready", {}, kOurs, true, false, {}, kOurs},
        UpdateCase{"TheUsersLayerHoldsIt_TheMachinesIsHidden", kOurs, kOther, false, false, kOurs, kOther},
        UpdateCase{"TheUsersLayerHoldsAnother_BothWritten", kOther, {}, false, true, kOurs, kOurs},
        UpdateCase{"TheUsersLayerHoldsAnotherAndTheClassesRootRefuses", kOther, kOther, true, true, kOurs,
                   kOther},
        UpdateCase{"TheUsersLayerHoldsAValueTooLongToRead", kTooLong, kOurs, false, true, kOurs, kOurs}),
    [](const testing::TestParamInfo<UpdateCase>& tested) { return std::string(tested.param.what); });

// One run of updates, key after key, as every start writes its entries: a key found missing from the
// user's layer keeps the keys below it from being looked for there, and no other key.
TEST(ClassesKeys, AKeyMissingFromTheUsersLayerSpeaksForNoOtherAndOneWrittenThereIsReadAgain) {
    constexpr char kClass[] = "Pelorin.pdb";
    constexpr char kAlike[] = "Pelorin.pdbx";  // begins like kClass, and is no key below it
    const std::string kUserClass = std::string("Software\\Classes\\") + kClass;
    const struct {
        const char* what;
        std::vector<const char*> keys;  // each updated to kOurs in turn, through one run
        const char* classHolds;         // what the classes root's kClass holds
        bool classRefused;              // and whether it refuses writing
        std::vector<bool> reportsWrite;
    } cases[] = {
        {"a key the user's layer lacks, then one below it",
         {kClass, "Pelorin.pdb\\DefaultIcon"},
         kOther,
         false,
         {true, true}},
        {"a key that only begins like a missing one is read from the user's layer",
         {kClass, kAlike},
         kOurs,
         false,
         {false, false}},
        {"a key the run wrote into the user's layer holds the value there",
         {kClass, kClass},
         kOther,
         true,
         {true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testreg::ScratchRegistry registry;
        // The user's layer holds kAlike as it should be; the classes root another value under it.
        testreg::SetText(HKEY_CURRENT_USER, std::string("Software\\Classes\\") + kAlike, "", kOurs);
        testreg::SetText(HKEY_CLASSES_ROOT, kAlike, "", kOther);
        testreg::SetText(HKEY_CLASSES_ROOT, kClass, "", c.classHolds);
        if (c.classRefused) testreg::MakeReadOnly(HKEY_CLASSES_ROOT, kClass);
        classes::UserLayerGaps gaps;
        for (std::size_t i = 0; i < c.keys.size(); ++i)
            EXPECT_EQ(classes::Key(c.keys[i], gaps).UpdateText("", kOurs), c.reportsWrite[i]) << c.keys[i];
        EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, kAlike, ""), TextValue(kOther)) << "hidden by the user's layer";
        EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, kClass, ""), TextValue(c.classRefused ? kOther : kOurs));
        EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, kUserClass, ""),
                  c.classRefused ? TextValue(kOurs) : testreg::RawValue{});
    }
}

TEST(ClassesRead, TheUsersLayerFirstWhereItHoldsTheValue) {
    const struct {
        const char* what;
        Layer user;
        bool userKeyWithoutTheValue;
        Layer machine;
        std::string expected;
    } cases[] = {
        {"only the machine's", {}, false, kOther, kOther},
        {"the user's over the machine's", kOurs, false, kOther, kOurs},
        {"the user's key without that value", {}, true, kOther, kOther},
        {"the user's value too long to read still hides the machine's", kTooLong, false, kOther, ""},
        {"neither", {}, false, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testreg::ScratchRegistry registry;
        if (c.user) testreg::SetText(HKEY_CURRENT_USER, kUserKey, "", *c.user);
        // Creates the user's key with only another value in it, so that a read stopping at the key
        // would miss the machine's text.
        if (c.userKeyWithoutTheValue) testreg::SetText(HKEY_CURRENT_USER, kUserKey, "Other", "x");
        if (c.machine) testreg::SetText(HKEY_CLASSES_ROOT, kKey, "", *c.machine);
        EXPECT_EQ(classes::ReadText(kKey, ""), c.expected);
    }
}

}  // namespace
