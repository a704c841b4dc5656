#include "app/Handover.h"

#include <sddl.h>

namespace {

// Marks a block as Pelorin's list of files.
constexpr ULONG_PTR kFilesBlock = 0x504C4631;  // "PLF1"
constexpr char kReceiverClass[] = "PelorinReceiver";
// A path the ANSI functions take is shorter; more files than Explorer hands a verb at once is no selection.
constexpr std::size_t kMostPathBytes = 32768;
constexpr std::size_t kMostFiles = 1000;
// How long a later start waits for a first that neither takes its files nor lets the mutex go,
// in attempts of about kAttemptMs each.
constexpr int kAttempts = 400;
constexpr DWORD kAttemptMs = 25;

// The name of the mutex and of the receiver: the session's namespace ("Local\", honoured from
// Windows 2000 with terminal services and XP on), and the user's SID, so that another account
// started in the same session (Run as) keeps its own dialog.
std::string SessionName() {
    std::string name = "Local\\Pelorin.InstallDialog";
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return name;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    char* sid = nullptr;
    if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &sid)) {
        name += '.';
        name += sid;
        LocalFree(sid);
    }
    CloseHandle(token);
    return name;
}

}  // namespace

namespace handover {

std::vector<std::string> Unpack(const COPYDATASTRUCT& data) {
    if (data.dwData != kFilesBlock || data.lpData == nullptr || data.cbData == 0) return {};
    const char* bytes = static_cast<const char*>(data.lpData);
    if (bytes[data.cbData - 1] != '\0') return {};
    std::vector<std::string> files;
    for (std::size_t start = 0; start < data.cbData;) {
        const std::string path(bytes + start);
        if (path.empty() || path.size() >= kMostPathBytes || files.size() == kMostFiles) return {};
        files.push_back(path);
        start += path.size() + 1;
    }
    return files;
}

std::string Pack(const std::vector<std::string>& files) {
    std::string block;
    for (const std::string& file : files) {
        block += file;
        block += '\0';
    }
    return block;
}

}  // namespace handover

Handover::~Handover() {
    End();
}

void Handover::End() {
    if (m_receiver != nullptr) DestroyWindow(m_receiver);
    m_receiver = nullptr;
    if (m_owned) ReleaseMutex(m_mutex);
    m_owned = false;
    if (m_mutex != nullptr) CloseHandle(m_mutex);
    m_mutex = nullptr;
}

bool Handover::BecomeFirst(const std::vector<std::string>& files, FileSelection& selection) {
    const std::string name = SessionName();
    // An elevated first's mutex refuses an unelevated start (and UIPI would drop its message
    // anyway, Vista on): that start shows a dialog of its own.
    m_mutex = CreateMutexA(nullptr, FALSE, name.c_str());
    if (m_mutex == nullptr) return true;
    const std::string block = handover::Pack(files);
    COPYDATASTRUCT data{kFilesBlock, static_cast<DWORD>(block.size()), const_cast<char*>(block.data())};
    const char* receiverName = name.c_str() + name.find('\\') + 1;

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The wait is the pause between attempts too; a first that ended without letting go counts as gone.
        const DWORD wait = WaitForSingleObject(m_mutex, attempt == 0 ? 0 : kAttemptMs);
        if (wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED) {
            m_owned = true;
            CreateReceiver(receiverName, selection);
            return true;
        }
        // No receiver yet (the first is starting), or one that no longer takes files (its
        // dialog is installing or closing): try again.
        const HWND receiver = FindWindowExA(HWND_MESSAGE, nullptr, kReceiverClass, receiverName);
        if (receiver != nullptr &&
            SendMessageA(receiver, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)) == TRUE)
            return false;
    }
    return true;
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
    for (const std::string& file : handover::Unpack(*reinterpret_cast<const COPYDATASTRUCT*>(lParam)))
        selection->AddHandedOver(file);
    return TRUE;
}
