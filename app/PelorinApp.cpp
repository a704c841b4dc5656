#include "app/PelorinApp.h"

#include "app/Start.h"
#include "app/Handover.h"
#include "framework/AnsiText.h"
#include "framework/FilePath.h"
#include "framework/CommandTail.h"
#include "hotsync/HotSyncLibraries.h"
#include "hotsync/NextSync.h"
#include "registry/FileAssociations.h"
#include "registry/RegistryLayout.h"
#include "registry/RegistryValue.h"
#include "registry/StandardInstaller.h"
#include "registry/Settings.h"
#include "ui/InstallDlg.h"
#include "ui/MakeDefaultDlg.h"
#include "ui/WebPage.h"

#include <optional>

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

    // Read from the line the run was given, as Windows keeps it: the ANSI tail holds "?" for a
    // character the code page lacks, and a quote or a blank may hide inside such a name.
    const start::Start begun =
        start::ReadStart(cmdtail::Tail(CommandLine().c_str()), filepath::IsExistingFile);
    if (begun.mode == start::Mode::HandBack) {
        bool changed = false;
        for (const layout::PalmFileType& type : layout::PalmFileTypes)
            changed = RestoreStandardInstaller(type.extension, type.progId) || changed;
        if (changed) assoc::NotifyShellOfAssociationChange();
        return TRUE;
    }

    // A later start of a selection hands its files to the first before anything else, and ends.
    // A file that no ANSI path names is left out (the user is told): a start may be left with none.
    FileSelection selection;
    Handover handover;
    if (begun.mode == start::Mode::Install) selection.AddNamed(begun.files);
    const bool installsFiles = !selection.Files().empty();
    // A file whose full path no ANSI text names cannot be handed over: such a start keeps its own dialog.
    const std::optional<std::vector<std::string>> handedOver = selection.HandOverPaths();
    if (installsFiles && handedOver &&
        handover.BecomeFirst(*handedOver, selection) == Handover::Role::HandedOver)
        return TRUE;

    // Registered as ANSI bytes that name the program; where none do, nothing is registered.
    const std::optional<std::string> exePath = ansitext::AnsiPathOf(OwnPath());
    if (exePath) {
        assoc::WriteApplicationEntries(exePath->c_str());
        const bool asksAgain = begun.mode == start::Mode::AskAgain;
        if (asksAgain || settings::ReadDontAsk() == 0) OfferToBecomeDefault(*exePath, asksAgain);
    }

    if (installsFiles) {
        RunInstallDialog(selection, handover);
        return FALSE;
    }
    if (begun.mode == start::Mode::ReadyEveryone) {
        // The count is asked again at every pass, as the user list may change.
        for (int user = 0; user < HsUserCount(); ++user) PrepareNextSync(user);
        LaunchStandardInstaller();
    }
    return TRUE;
}

std::u16string CPelorinApp::OwnPath() const {
    std::u16string path = start::ExePath(CommandLine().c_str());
    if (start::IsAbsolutePath(path)) return path;
    // Started by a bare or relative name (from a console in its folder, or by another program):
    // a command naming it so would open nothing. The module's own name is always whole.
    std::u16string module = filepath::ModulePath();
    return module.empty() ? path : module;
}

void CPelorinApp::OnHelp() {
    webpage::Open();
}

void CPelorinApp::OfferToBecomeDefault(const std::string& exePath, bool evenWhereOurs) const {
    const auto handlesAll = [&] {
        for (const layout::PalmFileType& type : layout::PalmFileTypes)
            if (!IsDefaultHandler(type.extension, type.progId, exePath.c_str())) return false;
        return true;
    };
    // Where the prompt comes anyway, the types are not tested: the system is not asked for nothing.
    if (!evenWhereOurs && handlesAll()) return;

    CMakeDefaultDlg prompt(nullptr);
    if (prompt.DoModal() != IDC_PROMPT_YES) return;
    bool changed = false;
    for (const layout::PalmFileType& type : layout::PalmFileTypes)
        changed = RegisterHandler(type.extension, type.progId, type.friendlyName, exePath.c_str()) || changed;
    if (changed) assoc::NotifyShellOfAssociationChange();
    // A choice of the user's own that still names another program is theirs to change, not ours to
    // write: show them where.
    assoc::OpenUsersChoicePage(exePath.c_str());
    // Asked for from the Start menu, where nothing else would show that it worked.
    if (evenWhereOurs && handlesAll()) CMakeDefaultDlg::TellNowTheOpener();
}

void CPelorinApp::RunInstallDialog(FileSelection& selection, Handover& handover) {
    CInstallDlg dialog(nullptr);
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
