// Where the program's own library loads look: never in the current folder,
// which is often a document's, and still through the manifest's redirection.
#include "framework/LazyLibrary.h"
#include "tests/support/Driver.h"
#include "tests/support/StandinStore.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// For its lifetime, this process works in another folder.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::string& folder) {
        GetCurrentDirectoryA(MAX_PATH, saved_);
        SetCurrentDirectoryA(folder.c_str());
    }
    ~CurrentFolder() { SetCurrentDirectoryA(saved_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    char saved_[MAX_PATH] = {};
};

TEST(LibrarySearch, TakesNoLibraryFromTheCurrentFolder) {
    // A name the system folder lacks, so that only the current folder could give it.
    const char name[] = "pelorin-planted.dll";
    const std::string folder = teststore::MakeScratchFolder("Downloads");
    const std::string planted = folder + "\\" + name;
    ASSERT_TRUE(CopyFileA((driver::BinFolder() + "\\PlantedLibrary.dll").c_str(), planted.c_str(), FALSE));
    const CurrentFolder inDownloads(folder);

    EXPECT_EQ(syslib::LazyFunction<void (*)()>(name, "Anything"), nullptr);
    EXPECT_EQ(GetModuleHandleA(name), nullptr);
    EXPECT_FALSE(Exists(planted + ".loaded"));

    // This system's plain search does look there, which is what the checks above keep out.
    const HMODULE plain = LoadLibraryA(name);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(Exists(planted + ".loaded"));
    FreeLibrary(plain);
}

TEST(LibrarySearch, KeepsTheThemedControlsOfTheManifest) {
    const auto init = syslib::LazyFunction<BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*)>(
        "comctl32.dll", "InitCommonControlsEx");
    ASSERT_NE(init, nullptr);
    HMODULE module = nullptr;
    ASSERT_TRUE(GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCSTR>(init), &module));
    char path[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameA(module, path, MAX_PATH), 0u);
    // Version 6 of the controls, which the manifest asks for, comes from the side-by-side
    // store; the system folder's copy draws the controls of old.
    EXPECT_NE(Lower(path).find("\\winsxs\\"), std::string::npos) << path;
}

}  // namespace
