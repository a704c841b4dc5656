// The application: the whole of a run is InitInstance, which does the work
// every start shares and then what the start asks for (app/Start.h).
#pragma once

#include "framework/WinApp.h"
#include "ui/FileSelection.h"

#include <string>

class CPelorinApp : public CWinApp {
public:
    CPelorinApp() = default;
    ~CPelorinApp() override = default;

    BOOL InitInstance() override;

    // Named here by callers; the work, and what it does, is in
    // registry/FileAssociations.h and registry/StandardInstaller.h.
    bool RegisterHandler(const char* extension, const char* progId, const char* friendlyName,
                         const char* exePath) const;
    bool IsDefaultHandler(const char* extension, const char* progId, const char* exePath) const;
    bool RestoreStandardInstaller(const char* extension, const char* progId) const;
    std::string FindStandardInstaller() const;
    void LaunchStandardInstaller() const;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    // The program's own path for the commands it registers: cut from the command line, or the
    // module's file name where that is not absolute.
    std::u16string OwnPath() const;
    // The Help key: the program's web page (no help file ships, and Windows
    // since Vista has no engine for the old kind).
    void OnHelp();
    // The prompt, unless Pelorin opens all three types; with `evenWhereOurs`, always.
    void OfferToBecomeDefault(const std::string& exePath, bool evenWhereOurs) const;
    void RunInstallDialog(FileSelection& selection, class Handover& handover);
};
