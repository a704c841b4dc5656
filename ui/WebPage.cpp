#include "ui/WebPage.h"

#include "framework/LazyLibrary.h"
#include "res/ProductInfo.h"

void OpenWebPage() {
    using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
    const auto open = LazyFunction<ShellExecuteFunction>("shell32.dll", "ShellExecuteA");
    if (open != nullptr) open(nullptr, "open", PELORIN_WEB_PAGE, nullptr, nullptr, SW_SHOWNORMAL);
}
