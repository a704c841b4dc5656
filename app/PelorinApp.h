// The application: the whole of a run is InitInstance, which does the work
// every start shares and then one of four modes chosen by the command line.
#pragma once

#include "framework/WinApp.h"

#include <string>

class CPelorinApp : public CWinApp {
public:
    CPelorinApp() = default;
    ~CPelorinApp() override = default;

    BOOL InitInstance() override;

    // The shell association of one file type (registry/FileAssociations.cpp).
    // Registering and handing back write only the entries that differ, and
    // tell whether they wrote any: the shell is told of a change only then.
    bool RegisterHandler(const char* extension, const char* progId, const char* friendlyName,
                         const char* exePath) const;
    bool IsDefaultHandler(const char* extension, const char* progId, const char* exePath) const;
    bool RestoreStandardInstaller(const char* extension, const char* progId) const;

    // The standard installer (registry/StandardInstaller.cpp).
    std::string FindStandardInstaller() const;
    // Starts the installer in place of this process, which then ends with
    // status 0; returns only when nothing was started.
    void LaunchStandardInstaller() const;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void WriteApplicationEntry(const std::string& exePath) const;
    void OfferToBecomeDefault(const std::string& exePath) const;
    void RunInstallDialog();
};
