// Stands in, in every test prefix, for two of the system's association classes
// whose Windows answers Wine cannot give: the Set Associations dialog (the
// class behind IApplicationAssociationRegistrationUI), which Wine lacks, and
// the question which class opens a type (IApplicationAssociationRegistration),
// which Wine answers from the machine's classes alone. Each answers as the
// test says (tests/support/AssociationStandIns.h).
#include "tests/support/AssociationStandIns.h"

#include <windows.h>

#include <shobjidl.h>

#include <fstream>
#include <string>

namespace {

// A value of the key the tests set; nothing when it is missing or of another type.
bool ReadNumber(const char* key, const char* name, DWORD* number) {
    DWORD size = sizeof(*number);
    return RegGetValueA(HKEY_CURRENT_USER, key, name, RRF_RT_REG_DWORD, nullptr, number, &size) ==
           ERROR_SUCCESS;
}

bool ReadText(const char* key, const char* name, std::string* text) {
    char buffer[MAX_PATH] = {};
    DWORD size = sizeof(buffer);
    if (RegGetValueA(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS)
        return false;
    *text = buffer;
    return true;
}

std::string Utf8(LPCWSTR text) {
    char bytes[256] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof(bytes) - 1, nullptr, nullptr);
    return bytes;
}

// COM objects are let go through Release, never deleted through an interface,
// so neither the system's interfaces nor these objects have virtual destructors.
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// One object of each, living as long as the library: counting references is not needed.
template <class Interface>
class LibraryObject : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid != __uuidof(IUnknown) && iid != __uuidof(Interface)) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = this;
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
};

class Dialog final : public LibraryObject<IApplicationAssociationRegistrationUI> {
public:
    HRESULT STDMETHODCALLTYPE LaunchAdvancedAssociationUI(LPCWSTR name) override {
        std::string log;
        if (ReadText(standins::kAssociationDialogKey, "Log", &log))
            std::ofstream(log, std::ios::app) << "name=[" << Utf8(name) << "]\n";
        DWORD result = S_OK;
        ReadNumber(standins::kAssociationDialogKey, "Launch", &result);
        return static_cast<HRESULT>(result);
    }
};

class EffectiveDefaults final : public LibraryObject<IApplicationAssociationRegistration> {
public:
    HRESULT STDMETHODCALLTYPE QueryCurrentDefault(LPCWSTR query, ASSOCIATIONTYPE type, ASSOCIATIONLEVEL level,
                                                  LPWSTR* association) override {
        *association = nullptr;
        if (type != AT_FILEEXTENSION || level != AL_EFFECTIVE) return E_INVALIDARG;
        const std::string extension = Utf8(query);
        DWORD failure = 0;
        if (ReadNumber(standins::kEffectiveDefaultsKey, extension.c_str(), &failure))
            return static_cast<HRESULT>(failure);
        std::string answer;
        if (!ReadText(standins::kEffectiveDefaultsKey, extension.c_str(), &answer))
            return HRESULT_FROM_WIN32(ERROR_NO_ASSOCIATION);
        const int length = MultiByteToWideChar(CP_UTF8, 0, answer.c_str(), -1, nullptr, 0);
        *association =
            static_cast<LPWSTR>(CoTaskMemAlloc(sizeof(wchar_t) * static_cast<std::size_t>(length)));
        if (*association == nullptr) return E_OUTOFMEMORY;
        MultiByteToWideChar(CP_UTF8, 0, answer.c_str(), -1, *association, length);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE QueryAppIsDefault(LPCWSTR, ASSOCIATIONTYPE, ASSOCIATIONLEVEL, LPCWSTR,
                                                BOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE QueryAppIsDefaultAll(ASSOCIATIONLEVEL, LPCWSTR, BOOL*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetAppAsDefault(LPCWSTR, LPCWSTR, ASSOCIATIONTYPE) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetAppAsDefaultAll(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ClearUserAssociations() override { return E_NOTIMPL; }
};

// Makes the one object of its class, unless the "Create" value of `refusalKey` (when given) refuses it.
template <class Object>
class Factory final : public LibraryObject<IClassFactory> {
public:
    explicit Factory(const char* refusalKey) : refusalKey_(refusalKey) {}
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        *out = nullptr;
        if (outer != nullptr) return CLASS_E_NOAGGREGATION;
        DWORD refusal = S_OK;
        if (refusalKey_ != nullptr && ReadNumber(refusalKey_, "Create", &refusal))
            return static_cast<HRESULT>(refusal);
        return object_.QueryInterface(iid, out);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    const char* refusalKey_;
    Object object_;
};

Factory<Dialog> g_dialogs(standins::kAssociationDialogKey);
Factory<EffectiveDefaults> g_effectiveDefaults(nullptr);

}  // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    *out = nullptr;
    if (clsid == __uuidof(ApplicationAssociationRegistrationUI)) return g_dialogs.QueryInterface(iid, out);
    if (clsid == __uuidof(ApplicationAssociationRegistration))
        return g_effectiveDefaults.QueryInterface(iid, out);
    return CLASS_E_CLASSNOTAVAILABLE;
}

extern "C" __declspec(dllexport) HRESULT WINAPI DllCanUnloadNow() {
    return S_FALSE;
}
