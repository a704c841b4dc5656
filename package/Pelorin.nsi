; The setup of Pelorin: puts Pelorin.exe beside the HotSync libraries, offers it
; machine-wide as a candidate opener of the three file types, adds a Start-menu
; entry, an optional Send To entry and an Add/Remove Programs entry. Its
; uninstaller hands the types back itself, with registry writes alone, and
; leaves the PC as the setup found it. Nothing from the HotSync software's
; folder is ever started by the setup or the uninstaller: they run elevated, and
; software of that age often lives in a folder every user may write.
;
; Beside it: SyncFolder.nsh finds the HotSync software's folder and shows the
; folder page; Locator.nsh finds the standard installer as Pelorin does; Texts.nsh
; holds the texts in every language.
;
; Built by package/make-dist.sh, which defines:
;   VERSION   the project's version (four numbers)
;   PUBLISHER, COPYRIGHT_YEAR  the project's publisher and copyright year
;   PROGRAM   the Pelorin.exe to install
;   PROGRAM_SIZE  its size in bytes
;   LICENSE   the licence as a Windows text file
;   OUTFILE   the setup to write
;   ENTRIES   the include made from the program's own layout and entries
;             (package/NsisEntries.cpp): the keys Pelorin reads and writes that the
;             scripts name, ${SETTINGS_KEY} and the rest, and the entries' macros
;   SIGN      (when signing) the command that signs a file in place: the setup and
;             the uninstaller it carries are signed as makensis writes them
;
; Exit codes (README.txt): 0, 1 and 2 are NSIS's own (done, cancelled, aborted:
; a failed write of a silent run among them). The setup's own outcomes are 10
; and up, the uninstaller's 20 and up, its numbers the setup's plus ten for the
; same cause, so that no code means two things to a deployment tool.

Unicode true
SetCompressor /SOLID lzma
; No build-time file dates in the setup: two builds give the same bytes.
SetDateSave off

!include MUI2.nsh
!include LogicLib.nsh
!include nsDialogs.nsh
!include WinMessages.nsh
!include FileFunc.nsh
!include x64.nsh
!include Sections.nsh

!define PRODUCT "Pelorin"
!define UNINSTALLER "Uninstall Pelorin.exe"
!define ARP_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelorin"
; The Start-menu entry that makes Pelorin the opener ($(OpenerLinkName), in the
; user's language): "/ask" asks even where "Do not ask again" was ticked.
!define OPENER_SWITCH "/ask"
; The entry of earlier versions, which opened the standard installer.
!define EARLIER_LINK "Pelorin.lnk"

; SHChangeNotify's event and flag (shlobj.h), as Pelorin sends them after its writes.
!define SHCNE_ASSOCCHANGED 0x08000000
!define SHCNF_IDLIST 0

!define SETUP_EXIT_NO_FOLDER 10
!define SETUP_EXIT_PELORIN_OPEN 11
!define SETUP_EXIT_NOT_ADMINISTRATOR 12
!define UNINSTALL_EXIT_PELORIN_OPEN 21
!define UNINSTALL_EXIT_NOT_ADMINISTRATOR 22

!ifdef SIGN
    !finalize 'bash "${SIGN}" "%1"' = 0
    !uninstfinalize 'bash "${SIGN}" "%1"' = 0
!endif

Name "${PRODUCT} ${VERSION}"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
; The sync software's folder is shared by every user of the PC. Vista and later
; ask for consent or an administrator's password; XP has no elevation, and the
; setup runs with the rights of whoever starts it (.onInit refuses all but an
; administrator).
RequestExecutionLevel admin
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 ProductName "${PRODUCT}"
VIAddVersionKey /LANG=1033 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 FileVersion "${VERSION}"
VIAddVersionKey /LANG=1033 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=1033 FileDescription "${PRODUCT} setup"
VIAddVersionKey /LANG=1033 LegalCopyright "Copyright (c) ${COPYRIGHT_YEAR} ${PUBLISHER}, MIT licence"

!define MUI_ICON "${__FILEDIR__}\..\res\icons\program.ico"
!define MUI_UNICON "${__FILEDIR__}\..\res\icons\program.ico"
!define MUI_ABORTWARNING

Var SetupAccount      ; the account this setup runs as
Var DesktopAccount    ; the account of the desktop it shows on
Var AnotherAccount    ; "yes" when the two differ
Var AccountPhrase     ; "your account (name)", or the administrator's where this runs as another account
Var EarlierVersion    ; the version of the Pelorin this setup replaces, or empty
Var InstalledSize     ; the installed files, Pelorin.exe and its uninstaller, in KiB
Var FinishText

; The licence asks for no consent: it is shown, and Next goes on.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenseBottom)"
; The first page: over an earlier Pelorin it says so in its header.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW NoteEarlierVersion
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
Page custom FolderPageShow FolderPageLeave
!insertmacro MUI_PAGE_INSTFILES
; No offer to start Pelorin: it would run elevated, from the sync software's folder.
!define MUI_FINISHPAGE_TITLE "$(FinishTitle)"
!define MUI_FINISHPAGE_TEXT "$FinishText"
!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_PAGE_CUSTOMFUNCTION_PRE ComposeFinishText
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(UninstallConfirm)"
!define MUI_UNCONFIRMPAGE_TEXT_LOCATION "$(UninstallFrom)"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE un.RefuseWhilePelorinIsOpen
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "$(UninstallFinishTitle)"
!define MUI_FINISHPAGE_TEXT "$FinishText"
!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_PAGE_CUSTOMFUNCTION_PRE un.ComposeFinishText
!insertmacro MUI_UNPAGE_FINISH

; The program's keys and entries, then the standard installer's locator, which reads them.
!include "${ENTRIES}"
!include "${__FILEDIR__}\Locator.nsh"

; The setup speaks the user's language: Windows' UI language, as NSIS picks it
; (GetUserDefaultUILanguage; that language, else the first of the same primary
; language, so that de-AT is German and es-MX Spanish), English where it has
; none of the user's. NSIS's own texts come from its language files, ours from
; Texts.nsh, every language side by side.
; English first: the language for every other.
!insertmacro MUI_LANGUAGE English
!insertmacro MUI_LANGUAGE German
!insertmacro MUI_LANGUAGE French
; Spanish with the modern sort (es-ES, 3082), whose texts say "carpeta" as Windows does.
!insertmacro MUI_LANGUAGE SpanishInternational
!insertmacro MUI_LANGUAGE Italian
!insertmacro MUI_LANGUAGE Japanese
!include /CHARSET=UTF8 "${__FILEDIR__}\Texts.nsh"
; The HotSync software's folder: where it is found, why one cannot take Pelorin, its page.
!include "${__FILEDIR__}\SyncFolder.nsh"
UninstallButtonText "$(UninstallButton)"

; The Start-menu entry as a setup of any language made it, and the one of earlier versions.
!macro DeleteOpenerLinks
    Delete "$SMPROGRAMS\${OPENER_LINK_English}.lnk"
    Delete "$SMPROGRAMS\${OPENER_LINK_German}.lnk"
    Delete "$SMPROGRAMS\${OPENER_LINK_French}.lnk"
    Delete "$SMPROGRAMS\${OPENER_LINK_Spanish}.lnk"
    Delete "$SMPROGRAMS\${OPENER_LINK_Italian}.lnk"
    Delete "$SMPROGRAMS\${OPENER_LINK_Japanese}.lnk"
    Delete "$SMPROGRAMS\${EARLIER_LINK}"
!macroend

!insertmacro LocatorProgramFromCommand ""
!insertmacro LocatorProgramFromCommand "un."
!insertmacro LocatorFindStandardInstaller "un."

; ---- What the setup and the uninstaller share.

; UN: "" for the setup, "un." for the uninstaller; NOT_ADMINISTRATOR: its exit code for that refusal.
!macro SharedFunctions UN NOT_ADMINISTRATOR

; $R9: "yes" when Pelorin.exe in $INSTDIR can be replaced or removed (it is not
; there, or opens for writing), after the user, asked, closed it; otherwise
; empty. A silent run asks nothing.
Function ${UN}WaitUntilPelorinIsClosed
    ${Do}
        StrCpy $R9 yes
        ${IfNot} ${FileExists} "$INSTDIR\Pelorin.exe"
            Return
        ${EndIf}
        ClearErrors
        FileOpen $R8 "$INSTDIR\Pelorin.exe" a
        ${IfNot} ${Errors}
            FileClose $R8
            Return
        ${EndIf}
        StrCpy $R9 ""
        ${If} ${Silent}
            Return
        ${EndIf}
        ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(PelorinOpen)" IDCANCEL`
            Return
        ${EndIf}
    ${Loop}
FunctionEnd

; The account this runs as, the account of the desktop's session, and whether
; they differ: an administrator's password typed for a standard user runs the
; setup as the administrator, with the administrator's HKCU and Send To menu.
Function ${UN}CompareAccounts
    StrCpy $AnotherAccount ""
    StrCpy $SetupAccount ""
    StrCpy $DesktopAccount ""
    System::Call 'advapi32::GetUserNameW(w .r0, *i ${NSIS_MAX_STRLEN}) i .r1'
    ${If} $1 == 0
        Return
    ${EndIf}
    StrCpy $SetupAccount $0
    ; WTSUserName (5) of the current session (-1).
    System::Call 'wtsapi32::WTSQuerySessionInformationW(p 0, i -1, i 5, *p .r2, *i .r3) i .r1'
    ${If} $1 == 0
    ${OrIf} $1 == error
        Return
    ${EndIf}
    System::Call 'kernel32::lstrcpynW(w .r0, p r2, i ${NSIS_MAX_STRLEN})'
    System::Call 'wtsapi32::WTSFreeMemory(p r2)'
    StrCpy $DesktopAccount $0
    ; Account names are compared without regard to letter case, as Windows does.
    ${If} $DesktopAccount != $SetupAccount
        StrCpy $AnotherAccount yes
    ${EndIf}
FunctionEnd

; $AccountPhrase: the account this runs as, as the texts name it.
Function ${UN}NameAccount
    ${If} $SetupAccount == ""
        StrCpy $AccountPhrase "$(AccountYours)"
    ${ElseIf} $AnotherAccount == yes
        StrCpy $AccountPhrase "$(AccountAdministrator)"
    ${Else}
        StrCpy $AccountPhrase "$(AccountYoursNamed)"
    ${EndIf}
FunctionEnd

; Refuses every account but an administrator's: the folder and HKLM need one.
Function ${UN}RefuseNonAdministrator
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 == "Admin"
        Return
    ${EndIf}
    ${IfNot} ${Silent}
        MessageBox MB_OK|MB_ICONSTOP "$(NotAdministrator)"
    ${EndIf}
    SetErrorLevel ${NOT_ADMINISTRATOR}
    Quit
FunctionEnd

!macroend
!insertmacro SharedFunctions "" ${SETUP_EXIT_NOT_ADMINISTRATOR}
!insertmacro SharedFunctions "un." ${UNINSTALL_EXIT_NOT_ADMINISTRATOR}

; ---- Installing.

; $R0 += the size of a file in bytes.
!macro AddFileSize file
    FileOpen $R1 "${file}" r
    FileSeek $R1 0 END $R2
    FileClose $R1
    IntOp $R0 $R0 + $R2
!macroend

Section "Pelorin" SecProgram
    SectionIn RO
    ; Pelorin may have been opened since the folder page; nothing is written yet.
    Call WaitUntilPelorinIsClosed
    ${If} $R9 != yes
        SetErrorLevel ${SETUP_EXIT_PELORIN_OPEN}
        Quit
    ${EndIf}
    SetOutPath "$INSTDIR"
    ; Over an earlier version: the program is replaced; the user's settings are not touched.
    File "${PROGRAM}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    SetShellVarContext all
    ; One entry, in this setup's language, over that of any earlier setup.
    !insertmacro DeleteOpenerLinks
    CreateShortcut "$SMPROGRAMS\$(OpenerLinkName).lnk" "$INSTDIR\Pelorin.exe" "${OPENER_SWITCH}" "$INSTDIR\Pelorin.exe" 0 \
        SW_SHOWNORMAL "" "$(OpenerLinkComment)"

    ; Offered for every user at once, as each start of Pelorin offers it for its user.
    ; On 64-bit Windows into the 64-bit view, where the system's Default Programs
    ; and Settings (64-bit programs) read the capabilities RegisteredApplications
    ; names; that key itself, and the classes from Windows 7 on, are shared by
    ; both views.
    ${If} ${RunningX64}
        SetRegView 64
    ${EndIf}
    !insertmacro WriteCandidateEntries
    SetRegView default
    ; "Open with" lists learn of Pelorin.
    System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i ${SHCNF_IDLIST}, p 0, p 0)'

    ; On 64-bit Windows this 32-bit setup's entry lands in the 32-bit view
    ; (WOW6432Node), which Add/Remove Programs lists too.
    WriteRegStr HKLM "${ARP_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${ARP_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${ARP_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${ARP_KEY}" "DisplayIcon" "$INSTDIR\Pelorin.exe,0"
    WriteRegStr HKLM "${ARP_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${ARP_KEY}" "UninstallString" "$\"$INSTDIR\${UNINSTALLER}$\""
    WriteRegStr HKLM "${ARP_KEY}" "QuietUninstallString" "$\"$INSTDIR\${UNINSTALLER}$\" /S"
    WriteRegDWORD HKLM "${ARP_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${ARP_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${ARP_KEY}" "EstimatedSize" $InstalledSize
SectionEnd

Section "$(SendToSection)" SecSendTo
    ; The installing user's own Send To menu; the uninstaller finds it by the path noted here.
    SetShellVarContext current
    CreateShortcut "$SENDTO\Pelorin.lnk" "$INSTDIR\Pelorin.exe"
    WriteRegStr HKLM "${ARP_KEY}" "SendToShortcut" "$SENDTO\Pelorin.lnk"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "$(ProgramDescription)"
    !insertmacro MUI_DESCRIPTION_TEXT ${SecSendTo} "$(SendToDescription)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
    Call RefuseNonAdministrator
    Call CompareAccounts
    Call NameAccount
    Call FindSyncFolder
    ; /D= names the folder itself; otherwise the one found.
    ${If} $INSTDIR == ""
        StrCpy $INSTDIR $FoundFolder
    ${EndIf}
    ${If} $AnotherAccount == yes
        ; The Send To menu would be this account's, not the desktop user's.
        SectionSetFlags ${SecSendTo} ${SF_RO}
        SectionSetText ${SecSendTo} "$(SendToSectionNotMade)"
    ${EndIf}
    ; A silent setup has no pages: it refuses here, before writing anything.
    ${If} ${Silent}
        Call ExplainUnfitFolder
        ${If} $R9 != ""
            SetErrorLevel ${SETUP_EXIT_NO_FOLDER}
            Quit
        ${EndIf}
        Call WaitUntilPelorinIsClosed
        ${If} $R9 != yes
            SetErrorLevel ${SETUP_EXIT_PELORIN_OPEN}
            Quit
        ${EndIf}
    ${EndIf}
    Call FindEarlierVersion
    Call MeasureInstalledFiles
FunctionEnd

; $InstalledSize, for the components page and Add/Remove Programs alike: the
; program's size and the uninstaller's, written here as it will be beside it.
Function MeasureInstalledFiles
    InitPluginsDir
    WriteUninstaller "$PLUGINSDIR\${UNINSTALLER}"
    StrCpy $R0 ${PROGRAM_SIZE}
    !insertmacro AddFileSize "$PLUGINSDIR\${UNINSTALLER}"
    Delete "$PLUGINSDIR\${UNINSTALLER}"
    IntOp $R0 $R0 + 1023
    IntOp $InstalledSize $R0 / 1024
    SectionSetSize ${SecProgram} $InstalledSize
FunctionEnd

; $EarlierVersion: the version the Add/Remove Programs entry of an earlier setup
; names, else that of a Pelorin.exe copied by hand into the folder found.
Function FindEarlierVersion
    ReadRegStr $EarlierVersion HKLM "${ARP_KEY}" "DisplayVersion"
    ${If} $EarlierVersion == ""
    ${AndIf} $INSTDIR != ""
    ${AndIf} ${FileExists} "$INSTDIR\Pelorin.exe"
        ${GetFileVersion} "$INSTDIR\Pelorin.exe" $EarlierVersion
    ${EndIf}
FunctionEnd

Function NoteEarlierVersion
    ${If} $EarlierVersion != ""
        GetDlgItem $0 $HWNDPARENT 1038
        SendMessage $0 ${WM_SETTEXT} 0 "STR:$(UpgradeHeader)"
    ${EndIf}
FunctionEnd

; $R9 "yes" where Windows opens the type ${EXT} for this account with this
; Pelorin.exe (its own answer, the user's choice included), else unchanged.
!macro NoteOpener EXT
    System::Call 'shlwapi::AssocQueryStringW(i 0, i ${ASSOCSTR_COMMAND}, w "${EXT}", w "open", w .r0, *i ${NSIS_MAX_STRLEN}) i .r1'
    ${If} $1 != 0
        StrCpy $0 ""
    ${EndIf}
    ; The command names it quoted, as every start writes it, or bare, as earlier versions did.
    StrLen $2 "$\"$INSTDIR\Pelorin.exe$\""
    StrCpy $3 $0 $2
    StrLen $2 "$INSTDIR\Pelorin.exe "
    StrCpy $4 $0 $2
    ${If} $3 != "$\"$INSTDIR\Pelorin.exe$\""
    ${AndIf} $4 != "$INSTDIR\Pelorin.exe "
        StrCpy $R9 ""
    ${EndIf}
!macroend

; $R9 "yes" where a double-click on each of the three types starts this
; Pelorin.exe already (an earlier install made it their opener), else empty. Not
; known for the desktop's user where this setup runs as another account.
!define ASSOCSTR_COMMAND 1
Function PelorinOpensEveryType
    StrCpy $R9 ""
    ${If} $AnotherAccount == yes
        Return
    ${EndIf}
    StrCpy $R9 yes
    !insertmacro ForEachFileType NoteOpener
FunctionEnd

Function ComposeFinishText
    ${If} ${SectionIsSelected} ${SecSendTo}
        StrCpy $FinishText "$(FinishWhere)$\r$\n$\r$\n$(FinishOpenWithSendTo)"
    ${Else}
        StrCpy $FinishText "$(FinishWhere)$\r$\n$\r$\n$(FinishOpenWith)"
    ${EndIf}
    Call PelorinOpensEveryType
    ${If} $R9 == yes
        StrCpy $FinishText "$FinishText$(FinishOpenerAlready)"
    ${Else}
        StrCpy $FinishText "$FinishText$(FinishOpenerOffer)"
    ${EndIf}
    ${If} $AnotherAccount == yes
        StrCpy $FinishText "$FinishText$\r$\n$\r$\n$(FinishAnotherAccount)"
    ${EndIf}
FunctionEnd

; ---- Uninstalling.

Function un.onInit
    Call un.RefuseNonAdministrator
    Call un.CompareAccounts
    Call un.NameAccount
    ${If} ${Silent}
        Call un.WaitUntilPelorinIsClosed
        ${If} $R9 != yes
            SetErrorLevel ${UNINSTALL_EXIT_PELORIN_OPEN}
            Quit
        ${EndIf}
    ${EndIf}
FunctionEnd

Function un.RefuseWhilePelorinIsOpen
    Call un.WaitUntilPelorinIsClosed
    ${If} $R9 != yes
        Abort
    ${EndIf}
FunctionEnd

Function un.ComposeFinishText
    StrCpy $FinishText "$(UninstallFinish)"
    ${If} $AnotherAccount == yes
        StrCpy $FinishText "$FinishText$\r$\n$\r$\n$(UninstallFinishAnotherAccount)"
    ${EndIf}
FunctionEnd

; One class value of a type handed back (HandBackTypes, from the generated
; include): with an installer found ($R0), what "/u" writes; without one,
; Pelorin's value taken out, so the type opens no deleted program.
!macro HandBackClassValue ROOT KEY NAME OURS THEIRS
    ${If} $R0 != ""
        WriteRegStr ${ROOT} "${KEY}" "${NAME}" "${THEIRS}"
    ${Else}
        ReadRegStr $R2 ${ROOT} "${KEY}" "${NAME}"
        ${If} $R2 == "${OURS}"
        ${OrIf} $R2 == $R3
            DeleteRegValue ${ROOT} "${KEY}" "${NAME}"
            DeleteRegKey /ifempty ${ROOT} "${KEY}"
        ${EndIf}
    ${EndIf}
!macroend

; $R1 "yes" when a type's open command in one layer starts this Pelorin.exe: as
; every start writes it, or bare as earlier versions did; $R3 the command.
!macro PelorinOpens ROOT KEY OURS
    StrCpy $R1 ""
    ReadRegStr $R3 ${ROOT} "${KEY}" ""
    ${If} $R3 == "${OURS}"
    ${OrIf} $R3 == "$INSTDIR\Pelorin.exe %1"
        StrCpy $R1 yes
    ${EndIf}
!macroend

; The program chosen for a type under the user's FileExts, where it is Pelorin.
!macro HandBackChoice KEY NAME OURS THEIRS
    ReadRegStr $R2 HKCU "${KEY}" "${NAME}"
    ${If} $R2 S== "${OURS}"
        ${If} $R0 != ""
            WriteRegStr HKCU "${KEY}" "${NAME}" "${THEIRS}"
        ${Else}
            DeleteRegValue HKCU "${KEY}" "${NAME}"
            DeleteRegKey /ifempty HKCU "${KEY}"
        ${EndIf}
    ${EndIf}
!macroend

Section "Uninstall"
    Call un.WaitUntilPelorinIsClosed
    ${If} $R9 != yes
        SetErrorLevel ${UNINSTALL_EXIT_PELORIN_OPEN}
        Quit
    ${EndIf}

    ; The types back to the standard installer, as "Pelorin.exe /u" would, but
    ; without starting anything from the install folder: this runs elevated.
    ; An installer path that names no file counts as none found.
    Call un.FindStandardInstaller
    StrCpy $R0 $StandardInstaller
    ${IfNot} ${FileExists} "$R0"
        StrCpy $R0 ""
    ${EndIf}
    !insertmacro HandBackTypes HKLM
    !insertmacro HandBackTypes HKCU
    !insertmacro HandBackChoices

    ReadRegStr $R4 HKLM "${ARP_KEY}" "SendToShortcut"
    ${If} $R4 != ""
        Delete "$R4"
    ${EndIf}
    SetShellVarContext all
    !insertmacro DeleteOpenerLinks
    ; Only Pelorin's own files: the folder is the HotSync software's.
    Delete "$INSTDIR\Pelorin.exe"
    Delete "$INSTDIR\${UNINSTALLER}"

    ; Pelorin's own entries: machine-wide in both views on 64-bit Windows (the
    ; setup's, and those a 32-bit Pelorin wrote itself), and this account's.
    ${If} ${RunningX64}
        SetRegView 64
        !insertmacro RemoveCandidateEntries HKLM
        SetRegView default
    ${EndIf}
    !insertmacro RemoveCandidateEntries HKLM
    !insertmacro RemoveCandidateEntries HKCU
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    DeleteRegKey HKLM "${ARP_KEY}"
    ; "Open with" lists forget Pelorin.
    System::Call 'shell32::SHChangeNotify(i ${SHCNE_ASSOCCHANGED}, i ${SHCNF_IDLIST}, p 0, p 0)'
SectionEnd
