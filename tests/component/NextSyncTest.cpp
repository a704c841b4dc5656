// Readying a user's next HotSync: the library calls in their order, and the backup flag.
#include "hotsync/NextSync.h"
#include "hotsync/UserName.h"
#include "tests/support/ScratchRegistry.h"
#include "tests/support/StandinStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Every test gets a new registry and store, so users, conduits, failures and recorded calls do not
// carry over. g_userName is a global outside the fixture and does keep its text from one test to
// the next.
class PrepareNextSyncTest : public testing::Test {
protected:
    testreg::ScratchRegistry registry;
    teststore::StandinStore store;
};

TEST_F(PrepareNextSyncTest, SetsActionThreeOnEveryConduitAndRaisesTheBackupFlag) {
    store.SetUsers({"Ada Lovelace", "Grace", "Linus"});
    store.SetConduits({"MEMO", "DATE", "ADDR"});
    PrepareNextSync(1);
    // The whole list is compared, so an extra, missing or reordered call fails. Each conduit goes
    // through three calls before the next begins: its name by index, its id by that name, then the
    // action for that user and id. The ids here are the four letters read as one big-endian
    // number: "MEMO" is 0x4D454D4F, or 1296387407.
    EXPECT_EQ(store.TakeCalls(), (Lines{
                                     "INSTAIDE 102 index=1 capacity=256 -> 1 name=\"Grace\"",
                                     "UserData 145 user=\"Grace\" -> 1 userId=1001",
                                     "CONDMGR 4 -> 3",
                                     "CONDMGR 10 index=0 capacity=8 -> 1 text=\"MEMO\"",
                                     "CONDMGR 101 text=\"MEMO\" -> 1 conduitId=1296387407",
                                     "UserData 114 userId=1001 conduitId=1296387407 action=3 -> 1",
                                     "CONDMGR 10 index=1 capacity=8 -> 1 text=\"DATE\"",
                                     "CONDMGR 101 text=\"DATE\" -> 1 conduitId=1145132101",
                                     "UserData 114 userId=1001 conduitId=1145132101 action=3 -> 1",
                                     "CONDMGR 10 index=2 capacity=8 -> 1 text=\"ADDR\"",
                                     "CONDMGR 101 text=\"ADDR\" -> 1 conduitId=1094992978",
                                     "UserData 114 userId=1001 conduitId=1094992978 action=3 -> 1",
                                 }));
    EXPECT_STREQ(g_userName, "Grace");
    EXPECT_EQ(testreg::GetRaw(HKEY_CURRENT_USER, "Software\\BackupBuddy", "SkipOnNextHotSync"),
              testreg::NumberValue(1));
}

TEST_F(PrepareNextSyncTest, WithNoConduitsStillRaisesTheBackupFlag) {
    store.SetUsers({"Ada Lovelace"});
    // A negative count must act like zero: no conduit is asked for, and the flag is still raised.
    for (int count : {0, -1}) {
        store.SetConduitCount(count);
        // Put back to 0 in each round; otherwise the second would pass on the 1 the first left
        // behind.
        testreg::SetNumber(HKEY_CURRENT_USER, "Software\\BackupBuddy", "SkipOnNextHotSync", 0);
        PrepareNextSync(0);
        EXPECT_EQ(store.TakeCalls(), (Lines{
                                         "INSTAIDE 102 index=0 capacity=256 -> 1 name=\"Ada Lovelace\"",
                                         "UserData 145 user=\"Ada Lovelace\" -> 1 userId=1000",
                                         "CONDMGR 4 -> " + std::to_string(count),
                                     }))
            << "conduit count " << count;
        EXPECT_EQ(testreg::GetRaw(HKEY_CURRENT_USER, "Software\\BackupBuddy", "SkipOnNextHotSync"),
                  testreg::NumberValue(1));
    }
}

TEST_F(PrepareNextSyncTest, GoesOnWithTheNameLeftWhenTheLibraryGivesNone) {
    store.SetUsers({"Ada Lovelace", "Grace"});
    store.SetConduits({"MEMO"});
    store.SetFailure("UserName", "1");
    // Leaves "Ada Lovelace" in g_userName. The second run's name call fails and leaves that text
    // alone, so the user id is then looked up for Ada although index 1 is Grace.
    PrepareNextSync(0);
    // Drops the first run's calls, so that the six counted below belong to the second alone.
    store.TakeCalls();
    PrepareNextSync(1);
    const Lines calls = store.TakeCalls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0], "INSTAIDE 102 index=1 capacity=256 -> 0");
    EXPECT_EQ(calls[1], "UserData 145 user=\"Ada Lovelace\" -> 1 userId=1000");
}

TEST_F(PrepareNextSyncTest, EndsANameThatFillsTheWholeBuffer) {
    store.SetUsers({"Grace"});
    store.SetFailure("UserNameUnterminated", "0");
    store.SetFailure("ConduitIdUnterminated", "1");
    store.SetConduits({"MEMO"});
    PrepareNextSync(0);
    // The library fills all 256 bytes without a NUL, so the last byte must be given up for one,
    // leaving 255 characters. Without it this very read would run past the buffer.
    EXPECT_EQ(std::string(g_userName).size(), 255u);
    const Lines conduitIds = store.CallsOf("CONDMGR 101");
    ASSERT_EQ(conduitIds.size(), 1u);
    // All eight characters of the conduit's name arrive here, so its terminator must lie beyond
    // the capacity of 8 offered to the library; ending it inside those eight would cut the name to
    // seven.
    EXPECT_EQ(conduitIds[0], "CONDMGR 101 text=\"MEMOMEMO\" -> 1 conduitId=1296387407");
}

}  // namespace
