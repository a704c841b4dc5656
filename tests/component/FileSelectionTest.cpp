// The files of a start in-process, on real files of this prefix: one entry for every naming
// of one file, from the start's own command line or handed over; and a file that no ANSI path
// names refused aloud, in one message box read back here, while the others stay.
#include "tests/support/Driver.h"
#include "tests/support/JoinedThread.h"
#include "tests/support/StandinStore.h"
#include "ui/FileSelection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace {

std::u16string U16(const std::wstring& text) {
    return std::u16string(text.begin(), text.end());
}
const wchar_t* W(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

std::u16string ScratchFolder(const std::string& label) {
    return U16(driver::Widen(teststore::MakeScratchFolder(label)));
}

// A new file, and the folders on its way.
std::u16string MakeFile(const std::u16string& path) {
    for (std::size_t slash = path.find(u'\\', 3); slash != std::u16string::npos;
         slash = path.find(u'\\', slash + 1))
        CreateDirectoryW(W(path.substr(0, slash)), nullptr);
    const HANDLE file = CreateFileW(W(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    return path;
}

std::u16string ShortPathOf(const std::u16string& path) {
    wchar_t shortPath[MAX_PATH] = {};
    const DWORD length = GetShortPathNameW(W(path), shortPath, MAX_PATH);
    return length > 0 && length < MAX_PATH ? U16(shortPath) : std::u16string();
}

std::u16string Upper(std::u16string text) {
    CharUpperBuffW(reinterpret_cast<wchar_t*>(text.data()), static_cast<DWORD>(text.size()));
    return text;
}

// The current folder, for a test's lifetime.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::u16string& folder) {
        GetCurrentDirectoryW(MAX_PATH, before_);
        SetCurrentDirectoryW(W(folder));
    }
    ~CurrentFolder() { SetCurrentDirectoryW(before_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    wchar_t before_[MAX_PATH] = {};
};

BOOL CALLBACK AddChildText(HWND child, LPARAM texts) {
    wchar_t text[2048] = {};
    GetWindowTextW(child, text, 2048);
    if (text[0] != L'\0') reinterpret_cast<std::vector<std::wstring>*>(texts)->push_back(text);
    return TRUE;
}

// Runs `act` on this thread while a second thread, as a user, reads every message box of
// Pelorin's that comes up (the texts of its controls, joined) and presses OK.
std::vector<std::wstring> MessageBoxesDuring(const std::function<void()>& act) {
    std::atomic<bool> done{false};
    std::vector<std::wstring> boxes;
    {
        const JoinedThread user([&] {
            while (!done) {
                const HWND box = driver::WaitForWindow(GetCurrentProcessId(), "Pelorin", 50);
                if (box == nullptr) continue;
                std::vector<std::wstring> texts;
                EnumChildWindows(box, AddChildText, reinterpret_cast<LPARAM>(&texts));
                std::wstring joined;
                for (const std::wstring& text : texts) joined += text + L"\n";
                boxes.push_back(joined);
                driver::Click(box, IDOK);
                driver::WaitUntilClosed(box, 5000);
            }
        });
        act();
        done = true;
    }
    return boxes;
}

std::vector<std::u16string> Keys(const FileSelection& selection) {
    std::vector<std::u16string> keys;
    for (const SelectedFile& file : selection.Files()) keys.push_back(file.key);
    return keys;
}

TEST(FileSelection, HoldsAFileOnceHoweverItIsNamed) {
    const std::u16string folder = ScratchFolder("Same File");
    const std::u16string file = MakeFile(folder + u"\\Memo App.prc");
    const std::u16string other = MakeFile(folder + u"\\memo.pdb");
    const std::u16string elsewhere = ScratchFolder("Elsewhere");
    const std::u16string link = elsewhere + u"\\Linked.prc";
    ASSERT_TRUE(CreateHardLinkW(W(link), W(file), nullptr));
    const std::u16string folderName = folder.substr(folder.find_last_of(u'\\') + 1);
    ASSERT_FALSE(ShortPathOf(file).empty());
    ASSERT_NE(ShortPathOf(file), file) << "Wine makes short names";

    const CurrentFolder current(folder);
    const struct {
        const char* what;
        std::u16string path;
    } namings[] = {
        {"as Explorer passes it", file},
        {"in upper case", Upper(file)},
        {"relative to its folder", u"Memo App.prc"},
        {"through its folder's parent", u"..\\" + folderName + u"\\Memo App.prc"},
        {"with forward slashes", u"./Memo App.prc"},
        {"by its short name", ShortPathOf(file)},
        {"through another link", link},
    };
    for (const auto& naming : namings) {
        SCOPED_TRACE(naming.what);
        EXPECT_EQ(filepath::FileKey(naming.path), filepath::FileKey(file));
        // Started on it alone: the library gets the path as the start named it.
        FileSelection selection;
        EXPECT_TRUE(MessageBoxesDuring([&] { selection.AddNamed({naming.path, file, other}); }).empty());
        ASSERT_EQ(selection.Files().size(), 2u);
        EXPECT_EQ(selection.Files()[0].libraryPath, driver::Narrow(W(naming.path)));
        EXPECT_EQ(selection.Files()[1].libraryPath, driver::Narrow(W(other)));
        // Handed over by a later start: its full path, in any letter case.
        EXPECT_TRUE(selection.AddHandedOver(driver::Narrow(W(Upper(file)))));
        EXPECT_TRUE(selection.AddHandedOver(driver::Narrow(W(link))));
        EXPECT_EQ(selection.Files().size(), 2u);
    }

    // What is shown and handed over is the full, long path, whatever the naming.
    FileSelection selection;
    selection.AddNamed({ShortPathOf(u"Memo App.prc")});
    ASSERT_EQ(selection.Files().size(), 1u);
    EXPECT_EQ(Upper(selection.Files()[0].fullPath), Upper(file));
    ASSERT_TRUE(selection.HandOverPaths());
    EXPECT_EQ(*selection.HandOverPaths(),
              std::vector<std::string>{driver::Narrow(W(selection.Files()[0].fullPath))});
    EXPECT_NE(filepath::FileKey(file), filepath::FileKey(other));
}

// ReFS, as Windows 11's Dev Drive and servers have it: a 64-bit index two files may share, and a
// 128-bit identifier that tells them apart. Stood in for from the file's real index: one low-order
// half for every file, the index in the high-order half.
constexpr ULONGLONG kSharedHalf = 0x5EF5;
bool SharedIndexIdentity(HANDLE file, filepath::FileIdentity* identity) {
    BY_HANDLE_FILE_INFORMATION info = {};
    if (GetFileInformationByHandle(file, &info) == 0) return false;
    *identity = {info.dwVolumeSerialNumber,
                 {kSharedHalf, (static_cast<ULONGLONG>(info.nFileIndexHigh) << 32) | info.nFileIndexLow}};
    return true;
}
// Before Windows 8, and on a file system that gives no such identifier (FAT): the look-up fails.
bool NoIdentity(HANDLE, filepath::FileIdentity*) {
    return false;
}

TEST(FileSelection, KeysAFileByTheSystemsIdentifierWhereItGivesOneElseByItsIndex) {
    const std::u16string folder = ScratchFolder("Identity");
    const std::u16string file = MakeFile(folder + u"\\Memo.prc");
    const std::u16string other = MakeFile(folder + u"\\Other.prc");
    const std::u16string link = folder + u"\\Linked.prc";
    ASSERT_TRUE(CreateHardLinkW(W(link), W(file), nullptr));
    const struct {
        const char* what;
        filepath::FileIdentityLookup identity;
    } lookups[] = {
        {"as this system gives it", filepath::SystemFileIdentity},
        {"ReFS: one index, two identifiers", SharedIndexIdentity},
        {"no identifier: the index", NoIdentity},
    };
    for (const auto& l : lookups) {
        SCOPED_TRACE(l.what);
        FileSelection selection(ansitext::ToAnsi, filepath::ShortPath, l.identity);
        selection.AddNamed({file, other, Upper(file), link, ShortPathOf(file)});
        ASSERT_EQ(selection.Files().size(), 2u) << "each naming of one file once, the other file too";
        EXPECT_EQ(selection.Files()[1].fullPath, other);
        EXPECT_TRUE(selection.AddHandedOver(driver::Narrow(W(link))));
        EXPECT_EQ(selection.Files().size(), 2u);
        EXPECT_EQ(Keys(selection)[0].substr(0, 1), u"*") << "by the file, not by a path";
    }
    // The whole identifier makes the key, not the half an index would fill.
    const std::u16string key = filepath::FileKey(file, SharedIndexIdentity);
    EXPECT_NE(key, filepath::FileKey(other, SharedIndexIdentity));
    EXPECT_EQ(key.substr(key.size() - 16), u"0000000000005EF5");
}

TEST(FileSelection, KeysAFileThatDoesNotExistByItsFullPathInUpperCase) {
    const std::u16string folder = ScratchFolder("Missing");
    const CurrentFolder current(folder);
    FileSelection selection;
    selection.AddNamed({u"No Such File.prc", folder + u"\\NO SUCH FILE.PRC", u"Another.prc"});
    ASSERT_EQ(selection.Files().size(), 2u);
    EXPECT_EQ(selection.Files()[0].key, Upper(folder + u"\\No Such File.prc"));
    EXPECT_EQ(selection.Files()[0].libraryPath, "No Such File.prc");
}

TEST(FileSelection, TakesFromALaterStartOnlyExistingFilesWhileOpen) {
    const std::u16string folder = ScratchFolder("Handed Over");
    const std::u16string file = MakeFile(folder + u"\\Memo.prc");
    const std::u16string later = MakeFile(folder + u"\\Later.pdb");
    FileSelection selection;
    selection.AddNamed({file});
    EXPECT_TRUE(selection.AddHandedOver(driver::Narrow(W(folder + u"\\Gone.prc"))));
    EXPECT_TRUE(selection.AddHandedOver(driver::Narrow(W(folder))));
    EXPECT_TRUE(selection.AddHandedOver(""));
    EXPECT_EQ(selection.Files().size(), 1u);
    EXPECT_TRUE(selection.AddHandedOver(driver::Narrow(W(later))));
    ASSERT_EQ(selection.Files().size(), 2u);
    EXPECT_EQ(selection.Files()[1].libraryPath, driver::Narrow(W(later)));
    selection.Close();
    EXPECT_FALSE(selection.AddHandedOver(driver::Narrow(W(MakeFile(folder + u"\\Too Late.pqa")))));
    EXPECT_EQ(selection.Files().size(), 2u);
}

// Short names turned off on the file's volume: the look-up gives back what it was given.
std::u16string NoShortNames(const std::u16string& path) {
    return path;
}

// The file has no short name, its folder has one (made before short names were turned off).
std::u16string ShortFoldersOnly(const std::u16string& path) {
    return filepath::IsExistingFile(path) ? std::u16string() : filepath::ShortPath(path);
}

TEST(FileSelection, RefusesAloudAFileNoAnsiPathNamesAndKeepsTheOthers) {
    const std::u16string folder = ScratchFolder("Refused");
    const std::u16string memo = MakeFile(folder + u"\\Memo.prc");
    const std::u16string japanese = MakeFile(folder + u"\\\u65E5\u672C.prc");
    const std::u16string emoji = MakeFile(folder + u"\\\u65E5\u672C\\\U0001F600 Notes.pdb");
    const std::u16string inGreek = MakeFile(folder + u"\\\u0395\u03BB\u03BB\u03AC\u03B4\u03B1\\Memo.pqa");

    FileSelection selection(ansitext::ToAnsi, NoShortNames);
    const std::vector<std::wstring> boxes = MessageBoxesDuring([&] {
        selection.AddNamed({japanese, memo, emoji, inGreek});
    });
    ASSERT_EQ(boxes.size(), 1u) << "one message for every file refused";
    for (const std::u16string& refused : {japanese, emoji, inGreek})
        EXPECT_NE(boxes[0].find(W(refused)), std::wstring::npos) << "names " << driver::Narrow(W(refused));
    EXPECT_EQ(boxes[0].find(W(memo)), std::wstring::npos);
    EXPECT_NE(boxes[0].find(L"cannot take files of these names"), std::wstring::npos);
    EXPECT_NE(boxes[0].find(L"Renaming them will do"), std::wstring::npos);
    ASSERT_EQ(selection.Files().size(), 1u);
    EXPECT_EQ(selection.Files()[0].libraryPath, driver::Narrow(W(memo)));

    // One file refused, one message of one name.
    FileSelection alone(ansitext::ToAnsi, NoShortNames);
    const std::vector<std::wstring> box = MessageBoxesDuring([&] { alone.AddNamed({japanese}); });
    ASSERT_EQ(box.size(), 1u);
    EXPECT_NE(box[0].find(W(japanese)), std::wstring::npos);
    EXPECT_NE(box[0].find(L"cannot take a file of this name"), std::wstring::npos);
    EXPECT_TRUE(alone.Files().empty());

    // A file without a short name of its own, in a folder with one: by that folder and its own name.
    FileSelection folders(ansitext::ToAnsi, ShortFoldersOnly);
    EXPECT_EQ(MessageBoxesDuring([&] { folders.AddNamed({inGreek, japanese}); }).size(), 1u);
    ASSERT_EQ(folders.Files().size(), 1u);
    const std::string& byFolder = folders.Files()[0].libraryPath;
    EXPECT_EQ(byFolder.find('?'), std::string::npos) << byFolder;
    EXPECT_EQ(filepath::FileKey(U16(driver::Widen(byFolder))), filepath::FileKey(inGreek))
        << byFolder << " names that file";
    EXPECT_EQ(Keys(folders), std::vector<std::u16string>{filepath::FileKey(inGreek)});
}

}  // namespace
