; Writes the standard installer's path, as the uninstaller's locator
; (package/Locator.nsh) finds it, into the file named on its command line
; (UTF-16LE), for the package test that holds it to Pelorin's own. ENTRIES: the
; setup's include made from the program's layout, whose keys the locator reads.
Unicode true
OutFile "${OUTFILE}"
RequestExecutionLevel user
SilentInstall silent
SetDateSave off

!include FileFunc.nsh
!include "${ENTRIES}"
!include "${__FILEDIR__}\..\..\package\Locator.nsh"
!insertmacro LocatorProgramFromCommand ""
!insertmacro LocatorFindStandardInstaller ""

Section
    ${GetParameters} $0
    Call FindStandardInstaller
    FileOpen $1 "$0" w
    FileWriteUTF16LE $1 "$StandardInstaller"
    FileClose $1
SectionEnd
