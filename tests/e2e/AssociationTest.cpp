// Becoming the default opener: the prompt at start, registering the three
// types, opening files through the real shell, and handing the types back.
#include "tests/e2e/E2eSupport.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using testreg::GetRaw;
using testreg::TextValue;

constexpr char kPromptCaption[] = "Make Default?";
constexpr int kYes = 1011;
constexpr int kNo = 1010;
constexpr int kDontAsk = 1012;

struct FileType {
    const char* extension;
    const char* progId;
    const char* friendlyName;
};
const FileType kTypes[] = {
    {".pdb", "pdbFile", "Palm Database"},
    {".pqa", "pqaFile", "Palm Query Application"},
    {".prc", "prcFile", "Palm Application"},
};

std::string FileExtsKey(const char* extension) {
    return std::string("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\") + extension;
}

class Association : public e2e::EndToEnd {
protected:
    Association() { store.SetUsers({"Grace"}); }

    // Starts Pelorin with a tail; returns its prompt, or nullptr when none came.
    HWND StartAndWaitForPrompt(const std::string& tail, DWORD timeoutMs = 20000) {
        process = driver::Start("\"" + driver::PelorinExe() + "\" " + tail);
        return driver::WaitForWindow(process.id(), kPromptCaption, timeoutMs);
    }

    // A start with "/i" whose prompt, if it comes, is answered; returns whether it came.
    bool RegisterOnlyAnswering(int button, bool tick) {
        const HWND prompt = StartAndWaitForPrompt("/i");
        if (prompt == nullptr) return false;
        if (tick) SendMessageA(GetDlgItem(prompt, kDontAsk), BM_CLICK, 0, 0);
        driver::Click(prompt, button);
        EXPECT_EQ(process.Wait(20000), 0);
        return true;
    }

    // A start with "/i" that must end without showing anything.
    void ExpectNoPrompt(const std::string& tail) {
        process = driver::Start("\"" + driver::PelorinExe() + "\" " + tail);
        EXPECT_EQ(process.Wait(20000), 0) << "a run that shows no prompt ends by itself";
    }

    static void ExpectRegistered(const std::string& exePath) {
        for (const FileType& type : kTypes) {
            const std::string progId = type.progId;
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, type.extension, ""), TextValue(progId));
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, progId, ""), TextValue(type.friendlyName));
            EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, FileExtsKey(type.extension), "Application"),
                      TextValue("Pelorin.exe"));
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, progId + "\\DefaultIcon", ""), TextValue(exePath + ",0"));
            EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, progId + "\\Shell\\open\\command", ""),
                      TextValue("\"" + exePath + "\" \"%1\""));
        }
    }

    static void ExpectNothingRegistered() {
        for (const FileType& type : kTypes) {
            EXPECT_FALSE(testreg::KeyExists(HKEY_CLASSES_ROOT, type.extension)) << type.extension;
            EXPECT_FALSE(testreg::KeyExists(HKEY_CLASSES_ROOT, type.progId)) << type.progId;
            EXPECT_FALSE(testreg::KeyExists(HKEY_CURRENT_USER, FileExtsKey(type.extension)))
                << type.extension;
        }
    }

    // Opens a file as a double-click does, installs it for Grace and waits for the end;
    // returns the queueing calls the library received.
    std::vector<std::string> InstallForGraceThroughTheShell(const std::wstring& file) {
        HANDLE opened = nullptr;
        if (e2e::OpenThroughTheShell(file, &opened) == 0) {
            ADD_FAILURE() << "the shell started nothing";
            return {};
        }
        const HWND dialog = driver::WaitForWindow(GetProcessId(opened), "Pelorin 1.0.5");
        if (dialog != nullptr) {
            store.TakeCalls();
            driver::SelectComboItem(dialog, 1008, 1);
            driver::Click(dialog, 1001);
        } else {
            ADD_FAILURE() << "no install dialog";
        }
        WaitForSingleObject(opened, 20000);
        CloseHandle(opened);
        return store.CallsOf("INSTAIDE 106");
    }

    driver::Process process;
};

TEST_F(Association, TheFirstStartAsksAndYesRegistersTheThreeTypes) {
    const HWND prompt = StartAndWaitForPrompt("/i");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(driver::FocusedControlId(prompt), kYes);
    EXPECT_TRUE(e2e::IsCentredInWorkArea(prompt));
    EXPECT_EQ(SendMessageA(GetDlgItem(prompt, kDontAsk), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    driver::Click(prompt, kYes);
    EXPECT_EQ(process.Wait(20000), 0);

    ExpectRegistered(driver::PelorinExe());
    EXPECT_FALSE(GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk").exists);
    // All three are ours now: no more asking.
    ExpectNoPrompt("/i");
}

TEST_F(Association, NoEscapeAndTheCloseBoxRegisterNothingAndAskAgain) {
    for (const e2e::Dismissal& a : e2e::WaysToDismiss("No", kNo)) {
        const HWND prompt = StartAndWaitForPrompt("/i");
        ASSERT_NE(prompt, nullptr) << a.what;
        a.act(prompt);
        EXPECT_EQ(process.Wait(20000), 0) << a.what;
        ExpectNothingRegistered();
        EXPECT_FALSE(GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk").exists) << a.what;
    }
}

TEST_F(Association, ATickedBoxStoresDontAskAndThePromptNeverComesBack) {
    for (int button : {kYes, kNo}) {
        e2e::ClearProgramKeys();
        ASSERT_TRUE(RegisterOnlyAnswering(button, true));
        EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk"), testreg::NumberValue(1));
        // Not ours any more, but the user asked not to be asked.
        testreg::SetText(HKEY_CURRENT_USER, FileExtsKey(".pqa"), "Application", "Other.exe");
        ExpectNoPrompt("/i");
    }
}

TEST_F(Association, APromptAnsweredWithTheBoxClearComesBackWhileATypeIsNotOurs) {
    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    testreg::SetText(HKEY_CURRENT_USER, FileExtsKey(".prc"), "Application", "Other.exe");
    EXPECT_TRUE(RegisterOnlyAnswering(kNo, false));
    EXPECT_TRUE(RegisterOnlyAnswering(kNo, false));
}

TEST_F(Association, HandingBackWithNoInstallerChangesOnlyTheChosenPrograms) {
    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    const std::string shellKey = "Applications\\Pelorin.exe\\shell";
    std::vector<testreg::RawValue> before;
    const auto snapshot = [&] {
        std::vector<testreg::RawValue> values = {GetRaw(HKEY_CLASSES_ROOT, shellKey, ""),
                                                 GetRaw(HKEY_CLASSES_ROOT, shellKey, "FriendlyCache"),
                                                 GetRaw(HKEY_CLASSES_ROOT, shellKey + "\\open\\command", "")};
        for (const FileType& type : kTypes) {
            const std::string progId = type.progId;
            for (const std::string& key : {std::string(type.extension), progId, progId + "\\DefaultIcon",
                                           progId + "\\Shell\\open\\command"})
                values.push_back(GetRaw(HKEY_CLASSES_ROOT, key, ""));
        }
        return values;
    };
    before = snapshot();
    // Asking is on, and no type is ours after this: still nothing may be shown.
    ExpectNoPrompt("/u");

    EXPECT_EQ(snapshot(), before);
    for (const FileType& type : kTypes)
        EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, FileExtsKey(type.extension), "Application"),
                  TextValue("InstApp.exe"));
    EXPECT_FALSE(GetRaw(HKEY_CURRENT_USER, "Software\\Pelorin", "DontAsk").exists);
}

TEST_F(Association, ThroughTheShellOurFilesOpenInPelorinAndAfterHandingBackInTheInstaller) {
    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    const std::string folder = teststore::MakeScratchFolder("Shell Files");
    std::vector<std::string> files;
    for (const FileType& type : kTypes) {
        files.push_back(folder + "\\My File" + type.extension);
        std::ofstream(files.back()) << "handheld data";
    }

    for (const std::string& file : files) {
        const std::vector<std::string> queued = InstallForGraceThroughTheShell(driver::Widen(file));
        ASSERT_EQ(queued.size(), 1u) << file;
        EXPECT_EQ(queued[0], "INSTAIDE 106 user=\"Grace\" path=\"" + file + "\" -> 1");
    }

    e2e::InstallerCopy installer("Desktop Folder");
    testreg::SetText(HKEY_CURRENT_USER, "Software\\U.S. Robotics\\Pilot Desktop\\Core", "Path",
                     installer.folder);
    EXPECT_EQ(RunPelorin("/u"), 0);
    for (const FileType& type : kTypes)
        EXPECT_EQ(GetRaw(HKEY_CURRENT_USER, FileExtsKey(type.extension), "Application"),
                  TextValue("InstApp.exe"));

    for (const std::string& file : files) {
        HANDLE opened = nullptr;
        ASSERT_NE(e2e::OpenThroughTheShell(driver::Widen(file), &opened), 0u) << file;
        WaitForSingleObject(opened, 20000);
        CloseHandle(opened);
    }
    const std::vector<std::string> starts = installer.Starts(files.size());
    ASSERT_EQ(starts.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(starts[i].substr(0, starts[i].find("] module=") + 1),
                  "cmdline=[\"" + installer.exe + "\" \"" + files[i] + "\"]");
}

// A new file of that wide path, with its folders.
void MakeFileAt(const std::wstring& path) {
    for (std::size_t slash = path.find(L'\\', 3); slash != std::wstring::npos;
         slash = path.find(L'\\', slash + 1))
        CreateDirectoryW(path.substr(0, slash).c_str(), nullptr);
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, "handheld data", 13, &written, nullptr);
    CloseHandle(file);
}

// The long form of a path as the system finds it; empty when it names nothing.
std::wstring LongPath(const std::wstring& path) {
    wchar_t found[MAX_PATH] = {};
    const DWORD length = GetLongPathNameW(path.c_str(), found, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(found, length) : std::wstring();
}

TEST_F(Association, AFileNamedOutsideTheCodePageReachesTheLibraryByAPathThatNamesIt) {
    ASSERT_TRUE(RegisterOnlyAnswering(kYes, false));
    const std::wstring folder = driver::Widen(teststore::MakeScratchFolder("Names"));
    const struct {
        const char* what;
        std::wstring name;
        bool inCodePage;  // then the bytes are the path's own, as they always were
    } cases[] = {
        {"Japanese", L"\u65E5\u672C.prc", false},
        {"an emoji", L"\U0001F600.pdb", false},
        {"a Greek folder", L"\u0395\u03BB\u03BB\u03AC\u03B4\u03B1\\Memo.pqa", false},
        {"a letter the code page only approximates", L"M\u0101ori.prc", false},
        {"a name the code page holds", L"Caf\u00E9 \u00DC.prc", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring file = folder + L"\\" + c.name;
        MakeFileAt(file);
        const std::size_t queuedBefore = store.QueuedFiles("Grace").size();
        const std::vector<std::string> queued = InstallForGraceThroughTheShell(file);
        ASSERT_EQ(queued.size(), 1u);
        const std::string prefix = "INSTAIDE 106 user=\"Grace\" path=\"";
        ASSERT_EQ(queued[0].rfind(prefix, 0), 0u) << queued[0];
        const std::string path = queued[0].substr(prefix.size(), queued[0].rfind("\" -> ") - prefix.size());
        if (c.inCodePage) {
            EXPECT_EQ(path, driver::Narrow(file));
        } else {
            EXPECT_EQ(path.find('?'), std::string::npos) << path;
            EXPECT_TRUE(LongPath(driver::Widen(path)) == file) << path << " names another file, or none";
        }
        EXPECT_EQ(store.QueuedFiles("Grace").size(), queuedBefore + 1) << "the library found the file";
    }
}

TEST_F(Association, AProgramInAFolderOutsideTheCodePageRegistersItselfByItsShortPath) {
    const std::wstring folder = driver::Widen(teststore::MakeScratchFolder("Program")) + L"\\\u65E5\u672C";
    CreateDirectoryW(folder.c_str(), nullptr);
    for (const wchar_t* file : {L"Pelorin.exe", L"INSTAIDE.dll", L"CONDMGR.dll", L"UserData.dll"})
        CopyFileW((driver::Widen(driver::BinFolder()) + L"\\" + file).c_str(),
                  (folder + L"\\" + file).c_str(), FALSE);
    const std::wstring exe = folder + L"\\Pelorin.exe";
    wchar_t shortExe[MAX_PATH] = {};
    ASSERT_GT(GetShortPathNameW(exe.c_str(), shortExe, MAX_PATH), 0u);
    ASSERT_TRUE(exe != shortExe) << "the folder has a short name of its own";

    process = driver::Start(L"\"" + exe + L"\" /i");
    const HWND prompt = driver::WaitForWindow(process.id(), kPromptCaption);
    ASSERT_NE(prompt, nullptr);
    driver::Click(prompt, kYes);
    EXPECT_EQ(process.Wait(20000), 0);
    ExpectRegistered(driver::Narrow(shortExe));
    EXPECT_EQ(GetRaw(HKEY_CLASSES_ROOT, "Applications\\Pelorin.exe\\shell\\open\\command", ""),
              TextValue("\"" + driver::Narrow(shortExe) + "\" \"%1\""));
}

}  // namespace
