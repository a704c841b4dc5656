; The setup of Pelorin: puts Pelorin.exe beside the HotSync libraries, with a
; Start-menu shortcut, an optional Send To entry and an Add/Remove Programs
; entry; its uninstaller hands the file types back and leaves the PC as the
; setup found it. Built by package/make-dist.sh, which defines:
;   VERSION  the project's version (four numbers)
;   PUBLISHER, COPYRIGHT_YEAR  the project's publisher and copyright year
;   PROGRAM  the Pelorin.exe to install
;   LICENSE  the licence as a Windows text file
;   OUTFILE  the setup to write

Unicode true
SetCompressor /SOLID lzma
; No build-time file dates in the setup: two builds give the same bytes.
SetDateSave off

!include MUI2.nsh
!include LogicLib.nsh

!define PRODUCT "Pelorin"
!define UNINSTALLER "Uninstall Pelorin.exe"
!define ARP_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelorin"
; Where the HotSync software's setup records its folder (Pelorin reads it too).
!define CORE_KEY "Software\U.S. Robotics\Pilot Desktop\Core"

Name "${PRODUCT} ${VERSION}"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
; The sync software's folder is shared by every user of the PC. Vista and later
; ask for consent or an administrator's password; XP has no elevation, and the
; setup runs with the rights of whoever starts it.
RequestExecutionLevel admin
InstallDirRegKey HKCU "${CORE_KEY}" "Path"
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

; The licence asks for no consent: it is shown, and Next goes on.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Pelorin is free software under this licence. Press Next to continue."
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_DIRECTORYPAGE_TEXT_TOP "Pelorin works beside the HotSync libraries (INSTAIDE.dll, CONDMGR.dll and UserData.dll), so it goes into the HotSync software's folder: the one the HotSync software registered for you, unless you choose another."
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "HotSync software's folder"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE RefuseFolderWithoutLibraries
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; Pelorin asks its own question about the file types; it runs elevated from here.
!define MUI_FINISHPAGE_RUN "$INSTDIR\Pelorin.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "/i"
!define MUI_FINISHPAGE_RUN_TEXT "Ask now whether Pelorin should open handheld files"
!define MUI_FINISHPAGE_RUN_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; ---- The folder check.

!macro NoteMissingLibrary name
    ${IfNot} ${FileExists} "$INSTDIR\${name}"
        StrCpy $R9 "$R9$\r$\n    ${name}"
    ${EndIf}
!macroend

; $R9: why $INSTDIR cannot take Pelorin, or empty when it holds the three libraries.
Function ExplainUnfitFolder
    StrCpy $R9 ""
    ${If} $INSTDIR == ""
        StrCpy $R9 "No HotSync software is registered for this user (${CORE_KEY}, Path). Install the HotSync software first, or choose its folder."
        Return
    ${EndIf}
    !insertmacro NoteMissingLibrary INSTAIDE.dll
    !insertmacro NoteMissingLibrary CONDMGR.dll
    !insertmacro NoteMissingLibrary UserData.dll
    ${If} $R9 != ""
        StrCpy $R9 "The folder $\"$INSTDIR$\" is not the HotSync software's folder: it lacks$R9$\r$\nPelorin needs these libraries beside it."
    ${EndIf}
FunctionEnd

Function RefuseFolderWithoutLibraries
    Call ExplainUnfitFolder
    ${If} $R9 != ""
        MessageBox MB_OK|MB_ICONEXCLAMATION "$R9"
        Abort
    ${EndIf}
FunctionEnd

Function .onInit
    ; A silent setup has no folder page: it refuses here, before writing anything.
    ${If} ${Silent}
        Call ExplainUnfitFolder
        ${If} $R9 != ""
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${EndIf}
FunctionEnd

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
    SetOutPath "$INSTDIR"
    ; Over an earlier version: the program is replaced; the user's settings are not touched.
    File "${PROGRAM}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    SetShellVarContext all
    CreateShortcut "$SMPROGRAMS\Pelorin.lnk" "$INSTDIR\Pelorin.exe" "" "$INSTDIR\Pelorin.exe" 0 \
        SW_SHOWNORMAL "" "Readies every user's next HotSync and opens the standard installer"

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
    StrCpy $R0 0
    !insertmacro AddFileSize "$INSTDIR\Pelorin.exe"
    !insertmacro AddFileSize "$INSTDIR\${UNINSTALLER}"
    IntOp $R0 $R0 + 1023
    IntOp $R0 $R0 / 1024
    WriteRegDWORD HKLM "${ARP_KEY}" "EstimatedSize" $R0
SectionEnd

Section "Send To entry" SecSendTo
    ; The installing user's own Send To menu; the uninstaller finds it by the path noted here.
    SetShellVarContext current
    CreateShortcut "$SENDTO\Pelorin.lnk" "$INSTDIR\Pelorin.exe"
    WriteRegStr HKLM "${ARP_KEY}" "SendToShortcut" "$SENDTO\Pelorin.lnk"
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "Pelorin.exe, its Start-menu shortcut and its uninstaller."
    !insertmacro MUI_DESCRIPTION_TEXT ${SecSendTo} "A $\"Pelorin$\" entry in your Send To menu, which opens a handheld file as a double-click does."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; ---- Uninstalling.

; A candidate-opener entry of one class layer: the ProgID's value under the
; extension's OpenWithProgids. A key left with no value and no subkey held
; only Pelorin's entries (/ifempty checks both), and goes too.
!macro RemoveOpenWithProgId root classes extension progId
    DeleteRegValue ${root} "${classes}\${extension}\OpenWithProgids" "${progId}"
    DeleteRegKey /ifempty ${root} "${classes}\${extension}\OpenWithProgids"
    DeleteRegKey /ifempty ${root} "${classes}\${extension}"
!macroend

!macro RemoveClassEntries root classes
    DeleteRegKey ${root} "${classes}\Applications\Pelorin.exe"
    DeleteRegKey /ifempty ${root} "${classes}\Applications"
    !insertmacro RemoveOpenWithProgId ${root} "${classes}" .pdb pdbFile
    !insertmacro RemoveOpenWithProgId ${root} "${classes}" .pqa pqaFile
    !insertmacro RemoveOpenWithProgId ${root} "${classes}" .prc prcFile
    ; Pelorin's own classes, which name only Pelorin, and the offers naming them.
    DeleteRegKey ${root} "${classes}\Pelorin.pdb"
    DeleteRegKey ${root} "${classes}\Pelorin.pqa"
    DeleteRegKey ${root} "${classes}\Pelorin.prc"
    !insertmacro RemoveOpenWithProgId ${root} "${classes}" .pdb Pelorin.pdb
    !insertmacro RemoveOpenWithProgId ${root} "${classes}" .pqa Pelorin.pqa
    !insertmacro RemoveOpenWithProgId ${root} "${classes}" .prc Pelorin.prc
!macroend

Section "Uninstall"
    ; Pelorin hands the types back to the standard installer while it is still there.
    ExecWait '"$INSTDIR\Pelorin.exe" /u'

    ReadRegStr $R0 HKLM "${ARP_KEY}" "SendToShortcut"
    ${If} $R0 != ""
        Delete "$R0"
    ${EndIf}
    SetShellVarContext all
    Delete "$SMPROGRAMS\Pelorin.lnk"
    ; Only Pelorin's own files: the folder is the HotSync software's.
    Delete "$INSTDIR\Pelorin.exe"
    Delete "$INSTDIR\${UNINSTALLER}"

    ; Pelorin.exe and this uninstaller are both 32-bit: they see the same
    ; classes on 64-bit Windows (shared since 7, redirected and reflected on XP
    ; x64 and Vista).
    !insertmacro RemoveClassEntries HKLM "Software\Classes"
    !insertmacro RemoveClassEntries HKCU "Software\Classes"
    DeleteRegValue HKCU "Software\RegisteredApplications" "Pelorin"
    DeleteRegKey /ifempty HKCU "Software\RegisteredApplications"
    DeleteRegKey HKCU "Software\Pelorin"
    DeleteRegKey HKLM "${ARP_KEY}"
    ; SHCNE_ASSOCCHANGED: "Open with" lists forget Pelorin.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
