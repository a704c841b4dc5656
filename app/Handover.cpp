#include "app/Handover.h"

#include "app/HandoverBlock.h"

#include "framework/DecimalText.h"
#include "framework/KernelHandle.h"
#include "framework/SystemVersion.h"

#include <sddl.h>

namespace {

constexpr char kReceiverClass[] = "PelorinReceiver";
// The longest a later start waits for a first that neither takes its files nor lets the
// mutex go, every send's own wait included; then it acts alone.
constexpr DWORD kMostWaitMs = 10000;
// The pause between two looks for the first's mutex and receiver.
constexpr DWORD kPauseMs = 25;
// Enough of another process to open its token, from Vista on; it is granted where the full
// right is not (a process of a higher integrity level). XP's headers and XP itself lack it.
constexpr DWORD kQueryLimitedInformation = 0x1000;

// A token's information of one class; empty where it cannot be read. Both classes read here
// begin with a SID_AND_ATTRIBUTES (TOKEN_USER, TOKEN_MANDATORY_LABEL), whose SID is checked.
std::vector<BYTE> TokenInformation(HANDLE token, TOKEN_INFORMATION_CLASS kind) {
    DWORD size = 0;
    GetTokenInformation(token, kind, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (size == 0 || !GetTokenInformation(token, kind, buffer.data(), size, &size) ||
        !IsValidSid(reinterpret_cast<SID_AND_ATTRIBUTES*>(buffer.data())->Sid))
        return {};
    return buffer;
}

// Who runs the process `process` is a handle to.
handover::Owner OwnerOfToken(HANDLE process) {
    handover::Owner owner = {{}, handover::kUnreadLevel};
    HANDLE opened = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &opened)) return owner;
    const KernelHandle token(opened);
    const std::vector<BYTE> user = TokenInformation(token.get(), TokenUser);
    if (!user.empty()) {
        const PSID sid = reinterpret_cast<const SID_AND_ATTRIBUTES*>(user.data())->Sid;
        const BYTE* bytes = static_cast<const BYTE*>(sid);
        owner.user.assign(bytes, bytes + GetLengthSid(sid));
    }
    if (!sysversion::IsVistaOrLater()) {
        owner.level = handover::kNoLevel;
        return owner;
    }
    // The level is the label SID's last sub-authority (SECURITY_MANDATORY_MEDIUM_RID and the like).
    const std::vector<BYTE> label = TokenInformation(token.get(), TokenIntegrityLevel);
    if (!label.empty()) {
        const SID* sid =
            static_cast<const SID*>(reinterpret_cast<const SID_AND_ATTRIBUTES*>(label.data())->Sid);
        if (sid->SubAuthorityCount > 0) owner.level = sid->SubAuthority[sid->SubAuthorityCount - 1];
    }
    return owner;
}

// The name of the mutex and of the receiver: the session's namespace ("Local\", honoured from
// Windows 2000 with terminal services and XP on), and the user's SID, so that another account
// started in the same session (Run as) keeps its own dialog.
std::string SessionName(const std::vector<BYTE>& user) {
    std::string name = "Local\\Pelorin.InstallDialog";
    if (user.empty()) return name;
    // The system's call reads pages of its libraries in for this alone; it is asked only for an
    // authority of 2^31 or more, which no user's SID has.
    std::optional<std::string> text = handover::SidText(user);
    char* sid = nullptr;
    if (!text && ConvertSidToStringSidA(const_cast<BYTE*>(user.data()), &sid)) {
        text.emplace(sid);
        LocalFree(sid);
    }
    if (text) {
        name += '.';
        name += *text;
    }
    return name;
}

// Hands `files` to `receiver`: true when it took them. One that has not answered within the
// send's limit refused them; should Windows deliver the block later all the same, the block is
// by then too old to be taken, as these files are in a dialog of their own.
bool HandTo(HWND receiver, const std::vector<std::string>& files) {
    const std::string block = handover::Pack(GetTickCount(), files);
    COPYDATASTRUCT data{handover::kFilesTag, static_cast<DWORD>(block.size()),
                        const_cast<char*>(block.data())};
    DWORD_PTR answer = FALSE;
    return SendMessageTimeoutA(receiver, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                               SMTO_BLOCK | SMTO_ABORTIFHUNG, handover::kSendLimitMs, &answer) != 0 &&
           answer == TRUE;
}

}  // namespace

namespace handover {

Owner OwnerOfProcess(DWORD processId) {
    const DWORD access = sysversion::IsVistaOrLater() ? kQueryLimitedInformation : PROCESS_QUERY_INFORMATION;
    const KernelHandle process(OpenProcess(access, FALSE, processId));
    if (!process) return {{}, kUnreadLevel};
    return OwnerOfToken(process.get());
}

bool IsSameUser(const std::vector<BYTE>& one, const std::vector<BYTE>& other) {
    return !one.empty() && !other.empty() &&
           EqualSid(const_cast<BYTE*>(one.data()), const_cast<BYTE*>(other.data())) != FALSE;
}

bool IsSameLevel(DWORD one, DWORD other) {
    return one != kUnreadLevel && one == other;
}

std::optional<std::string> SidText(const std::vector<BYTE>& sid) {
    // The revision, the count of sub-authorities, the 48-bit authority with its most significant
    // byte first, then each 32-bit sub-authority with its least significant byte first.
    constexpr std::size_t kHead = 8;
    if (sid.size() < kHead || sid.size() != kHead + 4 * std::size_t{sid[1]} || sid[2] != 0 || sid[3] != 0 ||
        sid[4] >= 0x80)
        return std::nullopt;
    std::string text = "S";
    const auto append = [&text](const BYTE* bytes, int first, int step) {
        std::uint32_t number = 0;
        for (int i = 0; i < 4; ++i) number = number << 8 | bytes[first + step * i];
        text += '-';
        for (const char16_t digit : uitext::DecimalText(number)) text += static_cast<char>(digit);
    };
    const BYTE revision[4] = {0, 0, 0, sid[0]};
    append(revision, 0, 1);
    append(sid.data(), 4, 1);
    for (std::size_t at = kHead; at < sid.size(); at += 4) append(sid.data() + at, 3, -1);
    return text;
}

}  // namespace handover

Handover::~Handover() {
    End();
}

void Handover::End() {
    if (m_receiver != nullptr) DestroyWindow(m_receiver);
    m_receiver = nullptr;
    if (m_owned) ReleaseMutex(m_mutex.get());
    m_owned = false;
    m_mutex.Close();
}

Handover::Role Handover::BecomeFirst(const std::vector<std::string>& files, FileSelection& selection) {
    const handover::Owner own = OwnerOfToken(GetCurrentProcess());
    const std::string name = SessionName(own.user);
    // An elevated first's mutex refuses an unelevated start (and UIPI would drop its message
    // anyway, Vista on): that start shows a dialog of its own.
    m_mutex = KernelHandle(CreateMutexA(nullptr, FALSE, name.c_str()));
    if (!m_mutex) return Role::Alone;
    const char* receiverName = name.c_str() + name.find('\\') + 1;

    // Bounded by the clock, not by attempts: a first that hangs, or is suspended, makes every
    // send wait its whole limit. Tick differences, which stay right across a wrap.
    const DWORD begin = GetTickCount();
    for (DWORD pause = 0;; pause = kPauseMs) {
        // The wait is the pause between looks too; a first that ended without letting go counts as gone.
        const DWORD wait = WaitForSingleObject(m_mutex.get(), pause);
        if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) {
            if (CreateReceiver(receiverName, selection)) {
                m_owned = true;
                return Role::First;
            }
            // Without a receiver no later start could hand over: holding the mutex would only make
            // each of them wait its whole limit.
            ReleaseMutex(m_mutex.get());
            return Role::Alone;
        }
        const DWORD waited = GetTickCount() - begin;
        if (waited >= kMostWaitMs) return Role::Alone;
        // No receiver yet (the first is starting), or no time left for a whole send: look again.
        const HWND receiver = FindWindowExA(HWND_MESSAGE, nullptr, kReceiverClass, receiverName);
        if (receiver == nullptr || waited + handover::kSendLimitMs > kMostWaitMs) continue;
        DWORD owner = 0;
        if (GetWindowThreadProcessId(receiver, &owner) == 0) continue;  // gone since it was found
        // Files go only to a window of this user's at this level: any other user could be listening
        // under our name, and a window of another level is not to be trusted with them (a lower one)
        // or would not get them (a higher one, which drops a lower one's message, Vista on).
        const handover::Owner first = handover::OwnerOfProcess(owner);
        if (!handover::IsSameUser(first.user, own.user) || !handover::IsSameLevel(first.level, own.level))
            return Role::Alone;
        // Refused or not answered: the first is installing, closing or hung. Try again.
        if (HandTo(receiver, files)) return Role::HandedOver;
    }
}

bool Handover::CreateReceiver(const std::string& name, FileSelection& selection) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = ReceiverProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kReceiverClass;
    RegisterClassA(&windowClass);
    // Message-only (HWND_MESSAGE, Windows 2000 and later): never shown, never enumerated.
    m_receiver = CreateWindowExA(0, kReceiverClass, name.c_str(), 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 windowClass.hInstance, nullptr);
    if (m_receiver == nullptr) return false;
    SetWindowLongPtrA(m_receiver, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&selection));
    return true;
}

LRESULT CALLBACK Handover::ReceiverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COPYDATA) return DefWindowProcA(window, message, wParam, lParam);
    auto* selection = reinterpret_cast<FileSelection*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (selection == nullptr || !selection->IsOpen() || lParam == 0) return FALSE;
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    const handover::Block block = handover::Unpack(data->dwData, data->lpData, data->cbData);
    // A block its sender no longer waits for: that start shows these files in a dialog of its own.
    if (!block.files.empty() && !handover::IsFresh(block.sentTick, GetTickCount())) return FALSE;
    // Taken, even where a path names no file: such a path would install nothing.
    for (const std::string& file : block.files) selection->AddHandedOver(file);
    return TRUE;
}
