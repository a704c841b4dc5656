// The hand-over between starts, in-process: what the first's receiver takes, and whose
// window a later start hands its files to.
#include "app/Handover.h"
#include "app/HandoverBlock.h"
#include "tests/support/JoinedThread.h"
#include "tests/support/StandinStore.h"

#include <gtest/gtest.h>

#include <sddl.h>

#include <fstream>
#include <cstdint>
#include <ios>
#include <optional>
#include <string>
#include <vector>

namespace {

using Files = std::vector<std::string>;

// What the install library would get for each file of the selection.
Files LibraryPaths(const FileSelection& selection) {
    Files paths;
    for (const SelectedFile& file : selection.Files()) paths.push_back(file.libraryPath);
    return paths;
}

std::u16string Widened(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// A block of `files` as a later start sends it, stamped `ageMs` before now (negative: after).
LRESULT Deliver(HWND receiver, const Files& files, long ageMs) {
    const std::string block = handover::Pack(GetTickCount() - static_cast<DWORD>(ageMs), files);
    COPYDATASTRUCT data{handover::kFilesTag, static_cast<DWORD>(block.size()),
                        const_cast<char*>(block.data())};
    return SendMessageA(receiver, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

class Receiver : public testing::Test {
protected:
    void SetUp() override {
        const std::string folder = teststore::MakeScratchFolder("Handover");
        own = folder + "\\Own.prc";
        later = folder + "\\Later.pdb";
        std::ofstream(own) << "first start's file";
        std::ofstream(later) << "later start's file";
        selection.AddNamed({Widened(own)});
        ASSERT_EQ(handover.BecomeFirst({own}, selection), Handover::Role::First);
        // Found as a later start finds it: by its class, a message-only window.
        receiver = FindWindowExA(HWND_MESSAGE, nullptr, "PelorinReceiver", nullptr);
        ASSERT_NE(receiver, nullptr);
        DWORD owner = 0;
        GetWindowThreadProcessId(receiver, &owner);
        ASSERT_EQ(owner, GetCurrentProcessId()) << "another start's receiver is up";
    }

    std::string own;
    std::string later;
    FileSelection selection;
    Handover handover;
    HWND receiver = nullptr;
};

TEST_F(Receiver, TakesOnlyABlockItsSenderStillWaitsFor) {
    // Windows may deliver a block after its send timed out; that sender shows the file itself.
    const struct {
        const char* what;
        long ageMs;
        bool taken;
    } cases[] = {
        {"older than the send's limit", static_cast<long>(handover::kSendLimitMs) + 1, false},
        {"just too old", static_cast<long>(handover::kFreshestMs) + 100, false},
        {"a minute old", 60000, false},
        {"stamped later than now", -5000, false},
        {"just sent", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Deliver(receiver, {later}, c.ageMs), c.taken ? TRUE : FALSE);
        const Files expected = c.taken ? Files{own, later} : Files{own};
        EXPECT_EQ(LibraryPaths(selection), expected);
    }
}

TEST_F(Receiver, TakesNothingOnceTheDialogIsClosedAndIsGoneAtTheEnd) {
    selection.Close();
    EXPECT_EQ(Deliver(receiver, {later}, 0), FALSE);
    EXPECT_EQ(LibraryPaths(selection), Files{own});
    handover.End();
    EXPECT_FALSE(IsWindow(receiver));
}

TEST_F(Receiver, DropsAMalformedBlockAndAPathThatNamesNoFile) {
    // Answered as taken, so its sender ends: it would install nothing anyway.
    const std::string unended = handover::Pack(GetTickCount(), {later}) + "C:\\unended";
    COPYDATASTRUCT data{handover::kFilesTag, static_cast<DWORD>(unended.size()),
                        const_cast<char*>(unended.data())};
    EXPECT_EQ(SendMessageA(receiver, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
    EXPECT_EQ(Deliver(receiver, {own + ".missing"}, 0), TRUE);
    EXPECT_EQ(LibraryPaths(selection), Files{own});
}

std::vector<BYTE> SidOf(const char* text) {
    PSID sid = nullptr;
    if (!ConvertStringSidToSidA(text, &sid)) return {};
    const BYTE* bytes = static_cast<const BYTE*>(sid);
    std::vector<BYTE> copy(bytes, bytes + GetLengthSid(sid));
    LocalFree(sid);
    return copy;
}

// The system's own text of a SID, in ASCII (which every SID's text is).
std::string SystemsText(std::vector<BYTE> sid) {
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(sid.data(), &text)) return "(refused)";
    std::string ascii;
    for (const wchar_t* c = text; *c != L'\0'; ++c) ascii.push_back(static_cast<char>(*c));
    LocalFree(text);
    return ascii;
}

// The first start's mutex, by the name every start of this user's in this session opens.
std::string MutexName() {
    const handover::Owner own = handover::OwnerOfProcess(GetCurrentProcessId());
    return "Local\\Pelorin.InstallDialog." + SystemsText(own.user);
}

LRESULT CALLBACK RefuseCreation(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return message == WM_NCCREATE ? FALSE : DefWindowProcA(window, message, wParam, lParam);
}

TEST(BecomeFirst, WithoutAReceiverActsAloneAndLetsTheMutexGo) {
    // The receiver's class taken first by one whose windows refuse to be made.
    const HINSTANCE module = GetModuleHandleA(nullptr);
    UnregisterClassA("PelorinReceiver", module);
    WNDCLASSA refusing = {};
    refusing.lpfnWndProc = RefuseCreation;
    refusing.hInstance = module;
    refusing.lpszClassName = "PelorinReceiver";
    ASSERT_NE(RegisterClassA(&refusing), 0);

    FileSelection selection;
    Handover handover;
    EXPECT_EQ(handover.BecomeFirst({}, selection), Handover::Role::Alone);
    EXPECT_EQ(FindWindowExA(HWND_MESSAGE, nullptr, "PelorinReceiver", nullptr), nullptr);
    // A later start, in another thread as it would be in another process, gets the mutex at once.
    DWORD gotIt = WAIT_TIMEOUT;
    {
        const JoinedThread later([&gotIt] {
            const HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, MutexName().c_str());
            if (mutex == nullptr) return;
            gotIt = WaitForSingleObject(mutex, 0);
            ReleaseMutex(mutex);
            CloseHandle(mutex);
        });
    }
    EXPECT_EQ(gotIt, static_cast<DWORD>(WAIT_OBJECT_0));
    UnregisterClassA("PelorinReceiver", module);
}

TEST(Owner, IsReadFromTheProcessTokenAndUnreadableForNoProcess) {
    const handover::Owner ours = handover::OwnerOfProcess(GetCurrentProcessId());
    ASSERT_FALSE(ours.user.empty());
    EXPECT_TRUE(IsValidSid(const_cast<BYTE*>(ours.user.data())));
    // This process runs as Wine's Windows 10, where Wine gives every process one level; a
    // standard user's medium or an elevated administrator's high (SECURITY_MANDATORY_*_RID).
    EXPECT_TRUE(ours.level == 0x2000 || ours.level == 0x3000) << std::hex << ours.level;
    // Process ids are multiples of four: this one names no process.
    const handover::Owner none = handover::OwnerOfProcess(0xFFFFFFF1);
    EXPECT_TRUE(none.user.empty());
    EXPECT_EQ(none.level, handover::kUnreadLevel);
}

TEST(Owner, IsTheSameUserOnlyForTheSameReadableSid) {
    // Under Wine every process runs as the same user, so another user's process is not at hand:
    // the comparison is checked with SIDs of its own.
    const std::vector<BYTE> ours = handover::OwnerOfProcess(GetCurrentProcessId()).user;
    const std::vector<BYTE> system = SidOf("S-1-5-18");
    const std::vector<BYTE> copy = ours;
    const std::vector<BYTE> unread;
    ASSERT_FALSE(system.empty());
    const struct {
        const char* what;
        const std::vector<BYTE>& one;
        const std::vector<BYTE>& other;
        bool same;
    } cases[] = {
        {"ours", ours, ours, true},
        {"ours and a copy of it", ours, copy, true},
        {"ours and the system's", ours, system, false},
        {"the system's and ours", system, ours, false},
        {"ours and one not read", ours, unread, false},
        {"one not read and ours", unread, ours, false},
        {"neither read", unread, unread, false},
    };
    for (const auto& c : cases) EXPECT_EQ(handover::IsSameUser(c.one, c.other), c.same) << c.what;
}

// A SID of that identifier authority and those sub-authorities, byte for byte.
std::vector<BYTE> RawSid(std::uint64_t authority, const std::vector<DWORD>& subAuthorities) {
    std::vector<BYTE> sid = {SID_REVISION, static_cast<BYTE>(subAuthorities.size())};
    for (int shift = 40; shift >= 0; shift -= 8) sid.push_back(static_cast<BYTE>(authority >> shift));
    for (const DWORD sub : subAuthorities)
        for (int shift = 0; shift < 32; shift += 8) sid.push_back(static_cast<BYTE>(sub >> shift));
    return sid;
}

// The mutex's name carries the user's SID as text, made from its bytes; the system, which reads
// pages of its libraries in for that, is asked only for an authority of 2^31 or more (which it
// writes in hexadecimal from 2^32 on, and Wine's from 2^31 on as a negative number).
TEST(Owner, TheSidsTextIsTheSystemsOwnWhereverItIsMadeFromItsBytes) {
    const struct {
        const char* what;
        std::uint64_t authority;
        std::vector<DWORD> subAuthorities;
    } cases[] = {
        {"a user of a domain or of this PC", 5, {21, 3623811015, 3361044348, 30300820, 1013}},
        {"the system", 5, {18}},
        {"everyone", 1, {0}},
        {"the null authority", 0, {0}},
        {"the administrators", 5, {32, 544}},
        {"an integrity level", 16, {0x3000}},
        {"an app container", 15, {2, 1, 2, 3, 4, 5, 6, 7}},
        {"no sub-authority", 5, {}},
        {"fifteen, the most, each the largest", 5, std::vector<DWORD>(15, 0xFFFFFFFF)},
        {"the largest authority below 2^31", 0x7FFFFFFF, {1}},
        {"2^31", 0x80000000, {1}},
        {"the largest authority below 2^32", 0xFFFFFFFF, {1}},
        {"2^32", 0x100000000, {1}},
        {"the largest authority", 0xFFFFFFFFFFFF, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> sid = RawSid(c.authority, c.subAuthorities);
        ASSERT_TRUE(IsValidSid(sid.data()));
        const std::optional<std::string> text = handover::SidText(sid);
        if (c.authority < 0x80000000)
            EXPECT_EQ(text.value_or("(none)"), SystemsText(sid));
        else
            EXPECT_FALSE(text) << "the system writes " << SystemsText(sid);
    }
    const std::vector<BYTE> ours = handover::OwnerOfProcess(GetCurrentProcessId()).user;
    EXPECT_EQ(handover::SidText(ours).value_or("(none)"), SystemsText(ours)) << "this process's user";

    const std::vector<BYTE> user = RawSid(5, {21, 1, 2, 3, 1001});
    for (const std::vector<BYTE>& bytes :
         {std::vector<BYTE>(), std::vector<BYTE>(user.begin(), user.begin() + 7),
          std::vector<BYTE>(user.begin(), user.end() - 1)})
        EXPECT_FALSE(handover::SidText(bytes)) << bytes.size() << " bytes: no SID's layout";
}

TEST(Owner, IsTheSameLevelOnlyForAnEqualReadableOne) {
    // Under Wine every process has one level, so another is not at hand: the comparison is
    // checked with levels of its own (SECURITY_MANDATORY_*_RID).
    constexpr DWORD kLow = 0x1000;
    constexpr DWORD kMedium = 0x2000;
    constexpr DWORD kMediumPlus = 0x2100;
    constexpr DWORD kHigh = 0x3000;
    const struct {
        const char* what;
        DWORD one;
        DWORD other;
        bool same;
    } cases[] = {
        {"medium and medium", kMedium, kMedium, true},
        {"high and high (both elevated)", kHigh, kHigh, true},
        {"medium and high", kMedium, kHigh, false},
        {"high and medium", kHigh, kMedium, false},
        {"medium and low (a sandboxed first)", kMedium, kLow, false},
        {"medium and medium plus (UIAccess)", kMedium, kMediumPlus, false},
        {"XP: neither has one", handover::kNoLevel, handover::kNoLevel, true},
        {"medium and one not read", kMedium, handover::kUnreadLevel, false},
        {"one not read and medium", handover::kUnreadLevel, kMedium, false},
        {"neither read", handover::kUnreadLevel, handover::kUnreadLevel, false},
    };
    for (const auto& c : cases) EXPECT_EQ(handover::IsSameLevel(c.one, c.other), c.same) << c.what;
}

}  // namespace
