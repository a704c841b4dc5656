#include "framework/AnsiText.h"

#include "framework/FilePath.h"

#include "framework/CommandTail.h"

#include <windows.h>

namespace ansitext {

std::u16string FromWide(const wchar_t* text) {
    std::u16string copy;
    for (const wchar_t* unit = text; *unit != L'\0'; ++unit) copy.push_back(static_cast<char16_t>(*unit));
    return copy;
}

std::u16string FromAnsi(std::string_view ansi) {
    if (ansi.empty()) return {};
    const int length = static_cast<int>(ansi.size());
    const int size = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi.data(), length, nullptr, 0);
    if (size <= 0) return {};
    std::u16string text(static_cast<std::size_t>(size), u'\0');
    MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi.data(), length, AsWide(text.data()), size);
    return text;
}

bool ToAnsi(std::u16string_view text, std::string& ansi) {
    ansi.clear();
    if (text.empty()) return true;
    const int length = static_cast<int>(text.size());
    // No flags: where the ANSI code page is UTF-8 (an option of Windows 10 1903 and later) it
    // takes none. A character the code page lacks comes out as its best fit or the default
    // character, which the check below catches.
    const int size =
        WideCharToMultiByte(CP_ACP, 0, AsWide(text.data()), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return false;
    ansi.resize(static_cast<std::size_t>(size));
    WideCharToMultiByte(CP_ACP, 0, AsWide(text.data()), length, ansi.data(), size, nullptr, nullptr);
    // Without loss exactly when the bytes read back as the same text.
    const int back = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
    if (back <= 0) return false;
    std::u16string again(static_cast<std::size_t>(back), u'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, AsWide(again.data()), back);
    return again == text;
}

std::optional<std::string> AnsiPathOf(std::u16string_view path) {
    return cmdtail::AnsiPath(path, ToAnsi, filepath::ShortPath);
}

}  // namespace ansitext
