#include "framework/Resources.h"

namespace resources {

namespace {

const void* FindIn(HINSTANCE module, WORD type, UINT id, uilang::LanguageId language) {
    HRSRC found = ::FindResourceExW(module, MAKEINTRESOURCEW(type), MAKEINTRESOURCEW(id), language);
    if (found == nullptr) return nullptr;
    HGLOBAL loaded = ::LoadResource(module, found);
    return loaded != nullptr ? ::LockResource(loaded) : nullptr;
}

// A string table holds its texts in blocks of 16, each text its length in 16-bit units and then
// the units themselves, with no end mark; block N + 1 holds texts 16 * N to 16 * N + 15.
constexpr UINT kTextsPerBlock = 16;

std::u16string TextIn(HINSTANCE module, UINT id, uilang::LanguageId language) {
    const auto* unit =
        static_cast<const char16_t*>(FindIn(module, kStringTable, id / kTextsPerBlock + 1, language));
    if (unit == nullptr) return std::u16string();
    for (UINT skipped = 0; skipped < id % kTextsPerBlock; ++skipped) unit += 1 + *unit;
    return std::u16string(unit + 1, *unit);
}

}  // namespace

uilang::LanguageId UserLanguage() {
    return uilang::ResourceLanguageFor(::GetUserDefaultUILanguage());
}

const void* Find(HINSTANCE module, WORD type, UINT id, uilang::LanguageId language) {
    const void* data = FindIn(module, type, id, language);
    return data != nullptr || language == uilang::kEnglish ? data
                                                           : FindIn(module, type, id, uilang::kEnglish);
}

std::u16string Text(HINSTANCE module, UINT id, uilang::LanguageId language) {
    std::u16string text = TextIn(module, id, language);
    return !text.empty() || language == uilang::kEnglish ? text : TextIn(module, id, uilang::kEnglish);
}

std::u16string ProgramText(uitext::Id id, uilang::LanguageId language) {
    return Text(::GetModuleHandleW(nullptr), static_cast<UINT>(id), language);
}

}  // namespace resources
