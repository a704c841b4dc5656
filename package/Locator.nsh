; The standard installer's locator, as Pelorin's own (registry/StandardInstaller.cpp):
; the same three sources, read the same way, so that the uninstaller hands the
; file types back to the installer Pelorin's "/u" would name. The package tests
; run both over one table of registry cases (tests/package/installer-locations.txt).
;
;   1. the classes' InstallBuddy.Document\shell\open\command, cut two characters
;      before its first "%"
;   2. HKCU\Software\U.S. Robotics\Pilot Desktop\Core, Path, with "\InstApp.exe"
;   3. the classes' Applications\Instapp.exe\shell\open\command, cut one character
;      before its first "%"
;
; A class value is the user's layer's where that holds one, else the classes
; root's, and a REG_EXPAND_SZ command has its variables put in; a value of 255
; characters or more cannot be read and counts as empty. A command's program in
; double quotes comes out without them.
;
; !insertmacro LocatorProgramFromCommand "" (the setup) or "un." (the uninstaller)
; defines ${UN}ProgramFromCommand; LocatorFindStandardInstaller, which needs it,
; defines ${UN}FindStandardInstaller, which leaves the path in $StandardInstaller
; (empty when no source gives one).
;
; The keys are the program's own, from the include made from its layout
; (package/NsisEntries.cpp), included first: ${OTHER_INSTALLER_COMMAND_KEY},
; ${DESKTOP_CORE_KEY} with ${DESKTOP_PATH_VALUE}, ${STANDARD_INSTALLER_COMMAND_KEY}.

!include LogicLib.nsh

!ifndef OTHER_INSTALLER_COMMAND_KEY
    !error "Locator.nsh reads the program's keys: include the generated include (ENTRIES) first"
!endif
; How many characters ahead of its "%" a source's command is cut (CUT_BEFORE_QUOTED_PLACEHOLDER,
; CUT_BEFORE_PLACEHOLDER) comes from the generated include too, as the layout holds it.
; The registry's root keys as System::Call takes them.
!define HKEY_CLASSES_ROOT_HANDLE 0x80000000
!define HKEY_CURRENT_USER_HANDLE 0x80000001
!define HKEY_LOCAL_MACHINE_HANDLE 0x80000002
!define REG_EXPAND_SZ 2
!define KEY_QUERY_VALUE 1

Var StandardInstaller
; What LocatorReadValue read: whether the value is there ("yes"/""), its text.
Var LocatorFound
Var LocatorText
Var LocatorCommand
Var LocatorCut
Var LocatorIndex
Var LocatorChar

; A key's default value or a named one, read as the program reads it.
!macro LocatorReadValue ROOT HANDLE KEY NAME
    StrCpy $LocatorFound ""
    ClearErrors
    ReadRegStr $LocatorText ${ROOT} "${KEY}" "${NAME}"
    ${IfNot} ${Errors}
        StrCpy $LocatorFound yes
    ${EndIf}
    StrLen $LocatorIndex $LocatorText
    ${If} $LocatorIndex >= 255
        StrCpy $LocatorText ""
    ${EndIf}
!macroend

; A class value in $LocatorText, as Windows merges the two layers, expanded where
; stored as REG_EXPAND_SZ.
!macro LocatorReadClassValue KEY
    !insertmacro LocatorReadValue HKCU ${HKEY_CURRENT_USER_HANDLE} "${CLASSES_PREFIX}${KEY}" ""
    ${If} $LocatorFound == yes
        !insertmacro LocatorExpand ${HKEY_CURRENT_USER_HANDLE} "${CLASSES_PREFIX}${KEY}"
    ${Else}
        !insertmacro LocatorReadValue HKCR ${HKEY_CLASSES_ROOT_HANDLE} "${KEY}" ""
        !insertmacro LocatorExpand ${HKEY_CLASSES_ROOT_HANDLE} "${KEY}"
    ${EndIf}
!macroend

; $LocatorText with the environment's variables put in, where the key's default
; value is stored as REG_EXPAND_SZ ("%1" is no variable and stays).
!macro LocatorExpand HANDLE KEY
    ${If} $LocatorText != ""
        Push $0
        Push $1
        Push $2
        System::Call 'advapi32::RegOpenKeyExW(p ${HANDLE}, w "${KEY}", i 0, i ${KEY_QUERY_VALUE}, *p .r1) i .r0'
        ${If} $0 == 0
            System::Call 'advapi32::RegQueryValueExW(p r1, w "", p 0, *i .r2, p 0, p 0) i .r0'
            System::Call 'advapi32::RegCloseKey(p r1)'
            ${If} $0 == 0
            ${AndIf} $2 == ${REG_EXPAND_SZ}
                ExpandEnvStrings $LocatorText $LocatorText
            ${EndIf}
        ${EndIf}
        Pop $2
        Pop $1
        Pop $0
    ${EndIf}
!macroend

!macro LocatorProgramFromCommand UN
; $LocatorCommand's program: the text up to its first "%", less the $LocatorCut
; characters just ahead of it (a "%" earlier cuts nothing), then, where it
; starts with a double quote, the text inside the quotes.
Function ${UN}ProgramFromCommand
    StrCpy $LocatorIndex 0
    ${Do}
        StrCpy $LocatorChar $LocatorCommand 1 $LocatorIndex
        ${If} $LocatorChar == ""
        ${OrIf} $LocatorChar == "%"
            ${ExitDo}
        ${EndIf}
        IntOp $LocatorIndex $LocatorIndex + 1
    ${Loop}
    ${If} $LocatorChar == "%"
    ${AndIf} $LocatorIndex >= $LocatorCut
        IntOp $LocatorIndex $LocatorIndex - $LocatorCut
        StrCpy $LocatorCommand $LocatorCommand $LocatorIndex
    ${EndIf}
    StrCpy $LocatorChar $LocatorCommand 1
    ${If} $LocatorChar == '"'
        StrCpy $LocatorCommand $LocatorCommand "" 1
        StrCpy $LocatorIndex 0
        ${Do}
            StrCpy $LocatorChar $LocatorCommand 1 $LocatorIndex
            ${If} $LocatorChar == ""
            ${OrIf} $LocatorChar == '"'
                ${ExitDo}
            ${EndIf}
            IntOp $LocatorIndex $LocatorIndex + 1
        ${Loop}
        StrCpy $LocatorCommand $LocatorCommand $LocatorIndex
    ${EndIf}
FunctionEnd
!macroend

!macro LocatorFindStandardInstaller UN
Function ${UN}FindStandardInstaller
    !insertmacro LocatorReadClassValue "${OTHER_INSTALLER_COMMAND_KEY}"
    ${If} $LocatorText != ""
        StrCpy $LocatorCommand $LocatorText
        StrCpy $LocatorCut ${CUT_BEFORE_QUOTED_PLACEHOLDER}
        Call ${UN}ProgramFromCommand
        StrCpy $StandardInstaller $LocatorCommand
        Return
    ${EndIf}
    !insertmacro LocatorReadValue HKCU ${HKEY_CURRENT_USER_HANDLE} "${DESKTOP_CORE_KEY}" "${DESKTOP_PATH_VALUE}"
    ${If} $LocatorText != ""
        StrCpy $StandardInstaller "$LocatorText${INSTALLER_IN_FOLDER}"
        Return
    ${EndIf}
    !insertmacro LocatorReadClassValue "${STANDARD_INSTALLER_COMMAND_KEY}"
    StrCpy $LocatorCommand $LocatorText
    StrCpy $LocatorCut ${CUT_BEFORE_PLACEHOLDER}
    Call ${UN}ProgramFromCommand
    StrCpy $StandardInstaller $LocatorCommand
FunctionEnd

!macroend
