// Stands in, in the test prefix, for the system's Set Associations dialog (the
// class behind IApplicationAssociationRegistrationUI), which Wine lacks: each
// launch appends the registered name it was given to
// LaunchAdvancedAssociationUI.log beside this library.
#include <windows.h>

#include <shobjidl.h>

#include <fstream>
#include <string>

namespace {

HMODULE g_module = nullptr;

std::string LogFile() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(g_module, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of('\\')) + "\\LaunchAdvancedAssociationUI.log";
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
        char text[256] = {};
        WideCharToMultiByte(CP_UTF8, 0, name, -1, text, sizeof(text) - 1, nullptr, nullptr);
        std::ofstream(LogFile(), std::ios::app) << "name=[" << text << "]\n";
        return S_OK;
    }
};

class Factory final : public LibraryObject<IClassFactory> {
public:
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        *out = nullptr;
        if (outer != nullptr) return CLASS_E_NOAGGREGATION;
        return dialog_.QueryInterface(iid, out);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    Dialog dialog_;
};

Factory g_factory;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) g_module = module;
    return TRUE;
}

extern "C" __declspec(dllexport) HRESULT WINAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    *out = nullptr;
    if (clsid != __uuidof(ApplicationAssociationRegistrationUI)) return CLASS_E_CLASSNOTAVAILABLE;
    return g_factory.QueryInterface(iid, out);
}

extern "C" __declspec(dllexport) HRESULT WINAPI DllCanUnloadNow() {
    return S_FALSE;
}
