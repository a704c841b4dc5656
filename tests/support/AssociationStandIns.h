// How the tests tell the stand-ins for the system's association classes
// (tests/support/AssociationUiRecorder.cpp, registered in every test prefix)
// what to answer. The stand-ins read these keys at every call, in
// HKEY_CURRENT_USER as the calling process sees it: a component test's scratch
// registry, or the prefix's own for a started Pelorin.exe.
#pragma once

namespace standins {

// The question which class opens a type's files (IApplicationAssociationRegistration::
// QueryCurrentDefault), answered only when asked by extension for the effective
// default: a REG_SZ value named by the extension is the answer; a REG_DWORD one is the
// failure (an HRESULT) returned; without either, there is no association.
inline constexpr char kEffectiveDefaultsKey[] = "Software\\Pelorin Stand-ins\\Effective Defaults";

// The Set Associations dialog (IApplicationAssociationRegistrationUI). "Create"
// (REG_DWORD): the failure with which creating it is refused; "Launch" (REG_DWORD): what
// launching it returns, S_OK without; "Log" (REG_SZ): a file to which each launch adds a
// line with the registered name it was given.
inline constexpr char kAssociationDialogKey[] = "Software\\Pelorin Stand-ins\\Set Associations Dialog";

}  // namespace standins
