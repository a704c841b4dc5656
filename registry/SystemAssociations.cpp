// The system's association objects (Vista and later), created in-process through COM: the
// question which class opens a type, and the Set Associations dialog; and the system's chooser.
#include "registry/SystemAssociations.h"

#include "framework/AnsiText.h"
#include "framework/LazyLibrary.h"
#include "framework/SystemVersion.h"
#include "registry/RegistryLayout.h"
#include "registry/ShellStart.h"

#include <objbase.h>

namespace sysassoc {

// The interfaces and classes of the Set Associations dialog and of the question
// which program opens a type (Vista and later), declared here because the
// program's own code sees XP's headers, which lack them; only the first methods
// are declared, the ones called. COM objects are let go through Release, never
// deleted through an interface, so the interfaces need no virtual destructor.
// Outside any unnamed namespace: the compiler would know that no class of this
// file implements an interface of its own there, and take every call through it
// for one that cannot happen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
struct AssociationDialog : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE LaunchAdvancedAssociationUI(LPCWSTR appRegistryName) = 0;
};
struct AssociationRegistration : IUnknown {
    // `type` and `level` are the enumerations ASSOCIATIONTYPE and ASSOCIATIONLEVEL.
    virtual HRESULT STDMETHODCALLTYPE QueryCurrentDefault(LPCWSTR query, int type, int level,
                                                          LPWSTR* association) = 0;
};
#pragma GCC diagnostic pop
constexpr GUID kAssociationDialogClass = {
    0x1968106d, 0xf3b5, 0x44cf, {0x89, 0x0e, 0x11, 0x6f, 0xcb, 0x9e, 0xce, 0xf1}};
constexpr GUID kAssociationDialogInterface = {
    0x1f76a169, 0xf994, 0x40ac, {0x8f, 0xc8, 0x09, 0x59, 0xe8, 0x87, 0x47, 0x10}};
constexpr GUID kAssociationRegistrationClass = {
    0x591209c7, 0x767b, 0x42b2, {0x9f, 0xba, 0x44, 0xee, 0x46, 0x15, 0xf2, 0xc7}};
constexpr GUID kAssociationRegistrationInterface = {
    0x4e530b0a, 0xe611, 0x4c77, {0xa3, 0xac, 0x90, 0x31, 0xd0, 0x22, 0x28, 0x1b}};
constexpr int kAssociationByExtension = 0;  // AT_FILEEXTENSION
constexpr int kEffectiveAssociation = 1;    // AL_EFFECTIVE: what opens the type for this user

namespace {

// A new object of a system class, through the interface asked for; nullptr where
// there is none. COM must be ready on this thread.
template <class Interface>
Interface* CreateSystemObject(const GUID& objectClass, const GUID& interfaceId) {
    using CreateInstance = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
    const auto create = syslib::LazyFunction<CreateInstance>("ole32.dll", "CoCreateInstance");
    Interface* object = nullptr;
    if (create == nullptr || FAILED(create(objectClass, nullptr, CLSCTX_INPROC_SERVER, interfaceId,
                                           reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

}  // namespace

// An ASCII name (an extension, the registered name) as the 16-bit text the shell's calls take.
std::u16string WideName(const char* name) {
    std::u16string wide;
    for (; *name != '\0'; ++name) wide += static_cast<char16_t>(static_cast<unsigned char>(*name));
    return wide;
}

// The class the system says opens files of an extension for this user (Vista
// and later); nothing where it gives no answer. A name the ANSI code page
// cannot hold comes back empty: no class of the program's is named so.
std::optional<std::string> EffectiveDefaultClass(const char* extension) {
    if (!sysversion::IsVistaOrLater()) return std::nullopt;
    const shell::ComApartment apartment;
    if (!apartment.ready()) return std::nullopt;
    using FreeMemory = void(WINAPI*)(LPVOID);
    const auto free = syslib::LazyFunction<FreeMemory>("ole32.dll", "CoTaskMemFree");
    if (free == nullptr) return std::nullopt;
    AssociationRegistration* registration = CreateSystemObject<AssociationRegistration>(
        kAssociationRegistrationClass, kAssociationRegistrationInterface);
    if (registration == nullptr) return std::nullopt;
    const std::u16string query = WideName(extension);
    LPWSTR answer = nullptr;
    const HRESULT asked = registration->QueryCurrentDefault(
        ansitext::AsWide(query.c_str()), kAssociationByExtension, kEffectiveAssociation, &answer);
    registration->Release();
    std::optional<std::string> found;
    if (SUCCEEDED(asked) && answer != nullptr) {
        std::string name;
        found = ansitext::ToAnsi(ansitext::FromWide(answer), name) ? name : std::string();
    }
    if (answer != nullptr) free(answer);
    return found;
}

// Vista to 8.1: the Set Associations dialog for the registered name; false when
// it cannot be created or its launch fails. (From Windows 10 on the same call
// only shows a note pointing at the settings.)
bool LaunchAssociationDialog() {
    AssociationDialog* dialog =
        CreateSystemObject<AssociationDialog>(kAssociationDialogClass, kAssociationDialogInterface);
    if (dialog == nullptr) return false;
    const std::u16string name = WideName(layout::kRegisteredAppName);
    const HRESULT launched = dialog->LaunchAdvancedAssociationUI(ansitext::AsWide(name.c_str()));
    dialog->Release();
    return SUCCEEDED(launched);
}

// The system's chooser, bound on first use.
HRESULT WINAPI OpenWithDialogOfTheSystem(HWND owner, const OpenWithRequest* request) {
    const auto dialog = syslib::LazyFunction<OpenWithDialog>("shell32.dll", "SHOpenWithDialog");
    return dialog != nullptr ? dialog(owner, request) : E_NOTIMPL;
}

}  // namespace sysassoc
