; The HotSync software's folder: where the setup finds it (the sources Pelorin's
; locator reads, by the same keys: package/Locator.nsh), why a folder cannot take
; Pelorin, and the folder page that shows both. Pelorin.exe goes into that folder,
; beside the three libraries it is bound to when it loads.
;
; Pelorin.nsi includes it after Locator.nsh, whose reading it shares (and so
; after the generated include with the program's keys), and after the languages,
; which FolderTextLines names; before .onInit, which reads $FoundFolder. It takes
; $AnotherAccount and WaitUntilPelorinIsClosed from Pelorin.nsi.

Var FoundFolder       ; the HotSync software's folder found on this PC, or empty
Var FoundWhere        ; "user" (registered for this account), "machine" (for every user), or empty
Var FolderPage.Field
Var FolderPage.Text

; The folder page's text, in lines: it runs up to two lines longer in the other
; languages than in English, whose page stays as it was.
LangString FolderTextLines ${LANG_ENGLISH} 8
LangString FolderTextLines ${LANG_GERMAN} 10
LangString FolderTextLines ${LANG_FRENCH} 10
LangString FolderTextLines ${LANG_SPANISHINTERNATIONAL} 10
LangString FolderTextLines ${LANG_ITALIAN} 10
LangString FolderTextLines ${LANG_JAPANESE} 10

; ---- Finding the folder.

!macro NoteMissingLibrary folder name
    ${IfNot} ${FileExists} "${folder}\${name}"
        StrCpy $R9 "$R9$\r$\n    ${name}"
    ${EndIf}
!macroend

; $R9: the libraries $R8 lacks, one a line, or empty when it holds all three.
Function MissingLibraries
    StrCpy $R9 ""
    !insertmacro NoteMissingLibrary $R8 INSTAIDE.dll
    !insertmacro NoteMissingLibrary $R8 CONDMGR.dll
    !insertmacro NoteMissingLibrary $R8 UserData.dll
FunctionEnd

; $R8 without a trailing backslash, but for a drive's root.
Function TrimFolder
    StrCpy $R9 $R8 1 -1
    StrLen $R7 $R8
    ${If} $R9 == "\"
    ${AndIf} $R7 > 3
        StrCpy $R8 $R8 -1
    ${EndIf}
FunctionEnd

; $R8: the folder of a machine-wide registered installer's command in $LocatorText
; (cut $LocatorCut before its "%"), when it holds the three libraries; else empty.
Function FolderOfRegisteredInstaller
    StrCpy $R8 ""
    ${If} $LocatorText == ""
        Return
    ${EndIf}
    StrCpy $LocatorCommand $LocatorText
    Call ProgramFromCommand
    ${GetParent} $LocatorCommand $R8
    Call TrimFolder
    Call MissingLibraries
    ${If} $R8 == ""
    ${OrIf} $R9 != ""
        StrCpy $R8 ""
    ${EndIf}
FunctionEnd

; $FoundFolder and $FoundWhere: the folder the HotSync software registered for
; this account, where it holds the libraries; else the folder of the standard
; installer registered for every user (the sources Pelorin's locator reads), where
; that holds them; else the registered one all the same, which the folder check
; then refuses by name.
Function FindSyncFolder
    StrCpy $FoundWhere ""
    !insertmacro LocatorReadValue HKCU ${HKEY_CURRENT_USER_HANDLE} "${DESKTOP_CORE_KEY}" "${DESKTOP_PATH_VALUE}"
    StrCpy $R8 $LocatorText
    Call TrimFolder
    StrCpy $FoundFolder $R8
    ${If} $FoundFolder != ""
        Call MissingLibraries
        ${If} $R9 == ""
            StrCpy $FoundWhere user
            Return
        ${EndIf}
    ${EndIf}
    !insertmacro LocatorReadValue HKLM ${HKEY_LOCAL_MACHINE_HANDLE} "${CLASSES_PREFIX}${STANDARD_INSTALLER_COMMAND_KEY}" ""
    !insertmacro LocatorExpand ${HKEY_LOCAL_MACHINE_HANDLE} "${CLASSES_PREFIX}${STANDARD_INSTALLER_COMMAND_KEY}"
    StrCpy $LocatorCut ${CUT_BEFORE_PLACEHOLDER}
    Call FolderOfRegisteredInstaller
    ${If} $R8 == ""
        !insertmacro LocatorReadValue HKLM ${HKEY_LOCAL_MACHINE_HANDLE} "${CLASSES_PREFIX}${OTHER_INSTALLER_COMMAND_KEY}" ""
        !insertmacro LocatorExpand ${HKEY_LOCAL_MACHINE_HANDLE} "${CLASSES_PREFIX}${OTHER_INSTALLER_COMMAND_KEY}"
        StrCpy $LocatorCut ${CUT_BEFORE_QUOTED_PLACEHOLDER}
        Call FolderOfRegisteredInstaller
    ${EndIf}
    ${If} $R8 != ""
        StrCpy $FoundFolder $R8
        StrCpy $FoundWhere machine
    ${ElseIf} $FoundFolder != ""
        StrCpy $FoundWhere user
    ${EndIf}
FunctionEnd

; $R9: why $INSTDIR cannot take Pelorin, or empty when it holds the three libraries.
Function ExplainUnfitFolder
    StrCpy $R9 ""
    ${If} $INSTDIR == ""
        StrCpy $R9 "$(FolderNoSoftware)"
        Return
    ${EndIf}
    StrCpy $R8 $INSTDIR
    Call MissingLibraries
    ${If} $R9 != ""
        StrCpy $R9 "$(FolderLacks)"
        ${If} $FoundFolder != ""
        ${AndIf} $FoundFolder != $INSTDIR
            StrCpy $R9 "$R9$\r$\n$(FolderRegisteredIs)"
        ${EndIf}
    ${EndIf}
FunctionEnd

; ---- The folder page: what was found and why, the folder, and a Browse that
; offers no "Make New Folder" (a new folder can never hold the libraries).

Function FolderPageShow
    !insertmacro MUI_HEADER_TEXT "$(FolderTitle)" "$(FolderSubtitle)"
    nsDialogs::Create 1018
    Pop $0
    ${If} $0 == error
        Abort
    ${EndIf}
    ${If} $FoundWhere == user
        StrCpy $1 "$(FolderFoundForUser)"
    ${ElseIf} $FoundWhere == machine
        StrCpy $1 "$(FolderFoundForMachine)"
    ${ElseIf} $AnotherAccount == yes
        StrCpy $1 "$(FolderEmptyAnotherAccount)"
    ${Else}
        StrCpy $1 "$(FolderEmpty)"
    ${EndIf}
    ; The text 8 units a line, the folder's group 6 below it (in English 64 and 70).
    IntOp $2 $(FolderTextLines) * 8
    IntOp $3 $2 + 6
    ${NSD_CreateLabel} 0 0 100% $2u "$(FolderIntro)$1$\r$\n$\r$\n$(FolderHowToFind)"
    Pop $FolderPage.Text
    ${NSD_CreateGroupBox} 0 $3u 100% 34u "$(FolderGroup)"
    Pop $0
    IntOp $2 $3 + 14
    ${NSD_CreateText} 8u $2u -72u 12u "$INSTDIR"
    Pop $FolderPage.Field
    ${NSD_OnChange} $FolderPage.Field FolderPageChanged
    IntOp $2 $3 + 13
    ${NSD_CreateBrowseButton} -60u $2u 52u 14u "$(FolderBrowse)"
    Pop $0
    ${NSD_OnClick} $0 FolderPageBrowse
    Push $FolderPage.Field
    Call FolderPageChanged
    nsDialogs::Show
FunctionEnd

; Next only with a folder named.
Function FolderPageChanged
    Pop $0
    ${NSD_GetText} $FolderPage.Field $0
    GetDlgItem $1 $HWNDPARENT 1
    ${If} $0 == ""
        EnableWindow $1 0
    ${Else}
        EnableWindow $1 1
    ${EndIf}
FunctionEnd

!define BIF_RETURNONLYFSDIRS 0x0001
!define BIF_NEWDIALOGSTYLE 0x0040
!define BIF_NONEWFOLDERBUTTON 0x0200
Function FolderPageBrowse
    Pop $0
    System::Alloc 520
    Pop $2
    ; The title through a register: a text is never parsed as part of the call.
    StrCpy $6 "$(FolderBrowseTitle)"
    System::Call '*(p $HWNDPARENT, p 0, p r2, w r6, i ${BIF_RETURNONLYFSDIRS}|${BIF_NEWDIALOGSTYLE}|${BIF_NONEWFOLDERBUTTON}, p 0, p 0, i 0) p .r1'
    System::Call 'shell32::SHBrowseForFolderW(p r1) p .r3'
    ${If} $3 != 0
        System::Call 'shell32::SHGetPathFromIDListW(p r3, w .r4) i .r5'
        System::Call 'ole32::CoTaskMemFree(p r3)'
        ${If} $5 != 0
            ${NSD_SetText} $FolderPage.Field $4
        ${EndIf}
    ${EndIf}
    System::Free $1
    System::Free $2
FunctionEnd

Function FolderPageLeave
    ${NSD_GetText} $FolderPage.Field $INSTDIR
    StrCpy $R8 $INSTDIR
    Call TrimFolder
    StrCpy $INSTDIR $R8
    Call ExplainUnfitFolder
    ${If} $R9 != ""
        MessageBox MB_OK|MB_ICONEXCLAMATION "$R9"
        ${If} $FoundFolder != ""
            ${NSD_SetText} $FolderPage.Field $FoundFolder
        ${EndIf}
        Abort
    ${EndIf}
    Call WaitUntilPelorinIsClosed
    ${If} $R9 != yes
        Abort
    ${EndIf}
FunctionEnd
