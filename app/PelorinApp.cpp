#include "app/PelorinApp.h"

#include "app/CommandLine.h"
#include "app/Handover.h"
#include "framework/AnsiText.h"
#include "framework/CommandTail.h"
#include "hotsync/HotSyncLibraries.h"
#include "hotsync/NextSync.h"
#include "registry/FileAssociations.h"
#include "registry/RegistryLayout.h"
#include "registry/RegistryValue.h"
#include "registry/StandardInstaller.h"
#include "registry/Settings.h"
#include "ui/InstallDlg.h"
#include "ui/InstallDlgText.h"
#include "ui/MakeDefaultDlg.h"
#include "ui/WebPage.h"

#include <cstring>
#include <optional>

namespace {

// The switch that only registers.
constexpr char kRegisterOnly[] = "/i";

const wchar_t* AsWide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

bool IsExistingFile(const std::u16string& path) {
    const DWORD attributes = GetFileAttributesW(AsWide(path));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The full path in upper case: Windows compares file names without regard to letter case.
std::u16string PathKey(const std::u16string& path) {
    std::u16string full(32768, u'\0');
    const DWORD length = GetFullPathNameW(AsWide(path), static_cast<DWORD>(full.size()),
                                          reinterpret_cast<wchar_t*>(full.data()), nullptr);
    full.resize(length > 0 && length < full.size() ? length : 0);
    if (full.empty()) full = path;
    CharUpperBuffW(reinterpret_cast<wchar_t*>(full.data()), static_cast<DWORD>(full.size()));
    return full;
}

// The files as the first start, in another folder, can open them: without the tail's
// quotes and with their folders.
std::vector<std::string> FullPaths(const std::vector<std::string>& files) {
    std::vector<std::string> full;
    for (std::string file : files) {
        const char* path = dlgtext::StripEnclosingQuotes(file.data());
        char buffer[MAX_PATH] = {};
        const DWORD length = GetFullPathNameA(path, sizeof(buffer), buffer, nullptr);
        full.push_back(length > 0 && length < sizeof(buffer) ? buffer : path);
    }
    return full;
}

}  // namespace

const MessageMap* CPelorinApp::GetMessageMap() const {
    // The Help key's command, which the dialogs pass on to the application.
    static constexpr MessageEntry entries[] = {
        OnCommand<&CPelorinApp::OnHelp>(ID_HELP),
    };
    static const MessageMap map = MakeMessageMap(CWinApp::GetMessageMap(), entries);
    return &map;
}

BOOL CPelorinApp::InitInstance() {
    Enable3dControlsStatic();

    if (std::strcmp(m_lpCmdLine, "/u") == 0) {
        bool changed = false;
        for (const layout::PalmFileType& type : layout::PalmFileTypes)
            changed = RestoreStandardInstaller(type.extension, type.progId) || changed;
        if (changed) assoc::NotifyShellOfAssociationChange();
        return TRUE;
    }

    // A later start of a selection hands its files to the first before anything else, and ends.
    FileSelection selection;
    Handover handover;
    const bool installsFiles = CollectFiles(selection);
    if (installsFiles && !handover.BecomeFirst(FullPaths(selection.Files()), selection)) return TRUE;

    // Registered as ANSI bytes that name the program; where none do, nothing is registered.
    const std::optional<std::string> exePath = ansitext::AnsiPathOf(OwnPath());
    if (exePath) {
        assoc::WriteApplicationEntries(exePath->c_str());
        if (settings::ReadDontAsk() == 0) OfferToBecomeDefault(*exePath);
    }

    if (installsFiles) {
        RunInstallDialog(selection, handover);
        return FALSE;
    }
    if (m_lpCmdLine[0] == '\0') {
        // The count is asked again at every pass, as the user list may change.
        for (int user = 0; user < HsUserCount(); ++user) PrepareNextSync(user);
        LaunchStandardInstaller();
        return TRUE;
    }
    return TRUE;
}

bool CPelorinApp::CollectFiles(FileSelection& selection) const {
    const std::vector<std::u16string> files = cmdline::SplitFiles(
        cmdtail::Tail(ansitext::FromWide(GetCommandLineW()).c_str()), IsExistingFile, PathKey);
    if (!files.empty()) {
        // Each by the same rule as a whole tail: its own bytes, else its short path, else left out.
        for (const std::u16string& file : files)
            if (const std::optional<std::string> path = ansitext::AnsiPathOf(file)) selection.Add(*path);
        return !selection.Files().empty();
    }
    if (m_lpCmdLine[0] == '\0' || std::strcmp(m_lpCmdLine, kRegisterOnly) == 0) return false;
    selection.Add(m_lpCmdLine);
    return true;
}

std::u16string CPelorinApp::OwnPath() {
    std::u16string path = cmdline::ExePath(ansitext::FromWide(GetCommandLineW()).c_str());
    if (cmdline::IsAbsolutePath(path)) return path;
    // Started by a bare or relative name (from a console in its folder, or by another program):
    // a command naming it so would open nothing. The module's own name is always whole.
    std::u16string module = ansitext::ModulePath();
    return module.empty() ? path : module;
}

const char* CPelorinApp::TailForUnnamedFile() const {
    return kRegisterOnly;
}

void CPelorinApp::OnHelp() {
    OpenWebPage();
}

void CPelorinApp::OfferToBecomeDefault(const std::string& exePath) const {
    bool handlesAll = true;
    for (const layout::PalmFileType& type : layout::PalmFileTypes) {
        if (!IsDefaultHandler(type.extension, type.progId, exePath.c_str())) {
            handlesAll = false;
            break;
        }
    }
    if (handlesAll) return;

    CMakeDefaultDlg prompt(nullptr);
    if (prompt.DoModal() != IDC_PROMPT_YES) return;
    bool changed = false;
    bool anotherChosen = false;
    for (const layout::PalmFileType& type : layout::PalmFileTypes) {
        changed = RegisterHandler(type.extension, type.progId, type.friendlyName, exePath.c_str()) || changed;
        anotherChosen = anotherChosen || assoc::UsersChoiceNamesAnother(type.extension, type.progId);
    }
    if (changed) assoc::NotifyShellOfAssociationChange();
    // That choice is the user's to change, not ours to write: show them where.
    if (anotherChosen) assoc::OpenUsersChoicePage();
}

void CPelorinApp::RunInstallDialog(FileSelection& selection, Handover& handover) {
    CInstallDlg dialog(nullptr);
    // The whole tail where it is one path; the dialog strips its quotes in place.
    std::string firstFile = selection.Files().front();
    dialog.m_filePath = firstFile.data();
    dialog.m_selection = &selection;
    // The dialog is the main window while it exists; its destructor and the
    // end of its window both let go of that reference.
    m_pMainWnd = &dialog;
    const INT_PTR result = dialog.DoModal();
    selection.Close();
    // Only now may a later start become a new first: its files belong to a new dialog.
    handover.End();
    if (result == IDC_SHOW_LIST) LaunchStandardInstaller();
}

bool CPelorinApp::RegisterHandler(const char* extension, const char* progId, const char* friendlyName,
                                  const char* exePath) const {
    return assoc::RegisterHandler(extension, progId, friendlyName, exePath);
}

bool CPelorinApp::IsDefaultHandler(const char* extension, const char* progId, const char* exePath) const {
    return assoc::IsDefaultHandler(extension, progId, exePath);
}

bool CPelorinApp::RestoreStandardInstaller(const char* extension, const char* progId) const {
    return assoc::RestoreStandardInstaller(extension, progId);
}

std::string CPelorinApp::FindStandardInstaller() const {
    return installer::FindStandardInstaller();
}

void CPelorinApp::LaunchStandardInstaller() const {
    installer::LaunchStandardInstaller();
}
