/*
 * Collects the files to install, each with the bytes the library takes, a full path to show and a
 * key that tells files apart. Paths named by the user and paths from a later start come in by
 * different methods, but both end in Add, which drops a file already held and posts a bare notice.
 * The dialog answers it by adding rows for the files it has none for yet. Close turns away
 * handed-over files only; the dialog's drop handler checks IsOpen itself before AddNamed.
 */
#include "ui/FileSelection.h"

#include "framework/Resources.h"
#include "framework/TextFill.h"
#include "framework/WinApp.h"
#include "res/ProductInfo.h"

#include <algorithm>

namespace {

using ansitext::AsWide;

// One message for every file of the start that no ANSI path names, each by its own name: the
// library would get "?" in its place, or nothing.
void TellOfRefusedFiles(const std::vector<std::u16string>& paths) {
    std::u16string names;
    for (const std::u16string& path : paths) names += path + u"\n";
    const std::u16string text =
        uitext::FillText(resources::UserTexts().Text(paths.size() == 1 ? uitext::Id::IDS_REFUSED_NAME
                                                                       : uitext::Id::IDS_REFUSED_NAMES),
                         {names});
    if (CWinApp* app = AfxGetApp()) app->PrepareControlsLook();
    MessageBoxW(nullptr, AsWide(text.c_str()), AsWide(u"" PELORIN_PRODUCT_NAME), MB_OK | MB_ICONWARNING);
}

}  // namespace

FileSelection::FileSelection(cmdtail::AnsiConverter toAnsi, cmdtail::ShortPathLookup shortPath,
                             filepath::FileIdentityLookup identity)
    : m_toAnsi(toAnsi), m_shortPath(shortPath), m_identity(identity) {}

void FileSelection::AddNamed(const std::vector<std::u16string>& paths) {
    std::vector<std::u16string> refused;
    for (const std::u16string& path : paths) {
        std::optional<std::string> libraryPath = cmdtail::AnsiPath(path, m_toAnsi, m_shortPath);
        if (!libraryPath) {
            refused.push_back(filepath::FullPath(path));
            continue;
        }
        Add({std::move(*libraryPath), filepath::FullPath(path), filepath::FileKey(path, m_identity)});
    }
    // Told after the loop, so the files that could be taken are already held while the box waits.
    if (!refused.empty()) TellOfRefusedFiles(refused);
}

bool FileSelection::AddHandedOver(const std::string& fullPath) {
    if (!m_open) return false;
    // A path that names no existing file would install nothing: dropped, the block still taken.
    const std::u16string path = ansitext::FromAnsi(fullPath);
    if (!path.empty() && filepath::IsExistingFile(path))
        Add({fullPath, filepath::FullPath(path), filepath::FileKey(path, m_identity)});
    return true;
}

std::optional<std::vector<std::string>> FileSelection::HandOverPaths() const {
    std::vector<std::string> paths;
    for (const SelectedFile& file : m_files) {
        // Converted anew from the full path, as libraryPath may be relative to this start's
        // folder.
        std::optional<std::string> path = cmdtail::AnsiPath(file.fullPath, m_toAnsi, m_shortPath);
        if (!path) return std::nullopt;
        paths.push_back(std::move(*path));
    }
    return paths;
}

void FileSelection::Add(SelectedFile file) {
    const auto sameFile = [&file](const SelectedFile& held) { return held.key == file.key; };
    // The first naming wins: a file named as a.prc, then by its full path, keeps a.prc as its
    // library path.
    if (std::any_of(m_files.begin(), m_files.end(), sameFile)) return;
    m_files.push_back(std::move(file));
    // Posted, not sent, so AddNamed finishes its loop before the window's own thread handles the
    // notice.
    if (m_window != nullptr) PostMessageA(m_window, m_message, 0, 0);
}

void FileSelection::NotifyOnAdd(HWND window, UINT message) {
    m_window = window;
    m_message = message;
}
