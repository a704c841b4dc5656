// Queueing a file for one user: the name is fetched, the file queued in two
// steps only when the library gave a name, and the user's next HotSync readied.
#include "hotsync/InstallQueue.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScratchRegistry.h"
#include "tests/support/StandinStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// "INSTAIDE 102 index=1 ..." -> "INSTAIDE 102".
Lines LibraryAndOrdinals(const Lines& calls) {
    Lines heads;
    for (const std::string& call : calls) heads.push_back(call.substr(0, call.find(' ', call.find(' ') + 1)));
    return heads;
}

struct QueueCase {
    const char* name;
    const char* userNameFailsAt;  // the [Fail] UserName indices, or empty
    Lines calls;
    Lines queuedForGrace;
};

const Lines kPrepareCalls = {"INSTAIDE 102", "UserData 145", "CONDMGR 4",
                             "CONDMGR 10",   "CONDMGR 101",  "UserData 114"};

Lines Then(Lines first, const Lines& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

class QueueFilesForUserTest : public testing::TestWithParam<QueueCase> {
protected:
    testreg::ScratchRegistry registry;
    teststore::StandinStore store;
};

TEST_P(QueueFilesForUserTest, QueuesWhenNamedAndAlwaysReadiesTheNextSync) {
    const QueueCase& c = GetParam();
    store.SetUsers({"Ada Lovelace", "Grace"});
    store.SetConduits({"MEMO"});
    if (c.userNameFailsAt[0] != '\0') store.SetFailure("UserName", c.userNameFailsAt);
    const std::string file = store.Folder() + "\\Hello.prc";
    std::ofstream(file, std::ios::binary) << "handheld file";

    QueueFilesForUser(1, {file.c_str()});

    const Lines calls = store.TakeCalls();
    EXPECT_EQ(LibraryAndOrdinals(calls), c.calls);
    ASSERT_FALSE(calls.empty());
    // The whole buffer is offered, not the 255 of the dialog's own list.
    EXPECT_EQ(calls[0].rfind("INSTAIDE 102 index=1 capacity=256 ->", 0), 0u) << calls[0];
    EXPECT_EQ(store.QueuedFiles("Grace"), c.queuedForGrace);
    EXPECT_EQ(testreg::GetRaw(HKEY_CURRENT_USER, "Software\\BackupBuddy", "SkipOnNextHotSync"),
              testreg::NumberValue(1));
}

INSTANTIATE_TEST_SUITE_P(
    Names, QueueFilesForUserTest,
    testing::Values(QueueCase{"Named",
                              "",
                              Then({"INSTAIDE 102", "INSTAIDE 106", "INSTAIDE 103"}, kPrepareCalls),
                              {"Hello.prc"}},
                    QueueCase{"Unnamed", "1", Then({"INSTAIDE 102"}, kPrepareCalls), {}}),
    CaseName<QueueCase>);

}  // namespace
