; Pelorin's own texts in its setup and uninstaller, in English. Each language's
; file beside this one holds the same texts under the same names, in the same
; order, one LangString a text; NSIS's own texts come from its language files.
; README.md beside them shows every text in all six languages side by side
; (made by table.sh). A text the script appends to another starts with its own
; joint: a blank in the languages that put one between sentences.

; The Start-menu entry that makes Pelorin the opener, as its file is named: the
; uninstaller removes each language's.
!define OPENER_LINK_English "Make Pelorin the opener of handheld files"
LangString OpenerLinkName ${LANG_ENGLISH} "${OPENER_LINK_English}"
LangString OpenerLinkComment ${LANG_ENGLISH} "Asks whether Pelorin should open .prc, .pdb and .pqa files when you double-click one"

; Shared by the setup and the uninstaller.
LangString PelorinOpen ${LANG_ENGLISH} "Pelorin is open: close its window and press Retry."
LangString AccountYours ${LANG_ENGLISH} "your account"
LangString AccountYoursNamed ${LANG_ENGLISH} "your account ($SetupAccount)"
LangString AccountAdministrator ${LANG_ENGLISH} "the administrator's account ($SetupAccount)"
LangString NotAdministrator ${LANG_ENGLISH} "Pelorin's setup and uninstaller need an administrator: Pelorin.exe lives in the HotSync software's folder, which every user of this PC shares. Start it again as an administrator (on Windows Vista and later: right-click it, Run as administrator)."

; The setup's first pages and its components.
LangString LicenseBottom ${LANG_ENGLISH} "Pelorin is free software under this licence. Press Next to continue."
LangString UpgradeHeader ${LANG_ENGLISH} "Pelorin $EarlierVersion is installed: this setup replaces it with Pelorin ${VERSION} and keeps every user's settings."
LangString ProgramDescription ${LANG_ENGLISH} "Pelorin.exe, offered in Open with for handheld files, a Start-menu entry that makes it their opener, and its uninstaller."
LangString SendToSection ${LANG_ENGLISH} "Send To entry"
LangString SendToSectionNotMade ${LANG_ENGLISH} "Send To entry (not made: this setup runs as another account)"
LangString SendToDescription ${LANG_ENGLISH} "A $\"Pelorin$\" entry in your Send To menu, which opens handheld files as a double-click does. Not made when this setup runs as another account than the desktop's."

; The folder page.
LangString FolderTitle ${LANG_ENGLISH} "HotSync software's folder"
LangString FolderSubtitle ${LANG_ENGLISH} "Pelorin goes beside the HotSync libraries."
LangString FolderIntro ${LANG_ENGLISH} "Pelorin works beside the HotSync libraries (INSTAIDE.dll, CONDMGR.dll and UserData.dll), so it goes into the HotSync software's folder."
LangString FolderFoundForUser ${LANG_ENGLISH} " The HotSync software registered $\"$FoundFolder$\" for $AccountPhrase."
LangString FolderFoundForMachine ${LANG_ENGLISH} " The HotSync software's installer is registered for every user of this PC in $\"$FoundFolder$\"."
LangString FolderEmptyAnotherAccount ${LANG_ENGLISH} " The field is empty: this setup runs as $SetupAccount, not as $DesktopAccount who uses this desktop, and no HotSync software is registered for $SetupAccount or for every user. Choose the folder yourself."
LangString FolderEmpty ${LANG_ENGLISH} " The field is empty: no HotSync software is registered for $AccountPhrase or for every user of this PC. Choose its folder yourself, or install the HotSync software first."
LangString FolderHowToFind ${LANG_ENGLISH} "To find the folder: right-click the HotSync Manager's shortcut and choose Open file location (Find Target on older Windows)."
LangString FolderGroup ${LANG_ENGLISH} "HotSync software's folder (the one holding INSTAIDE.dll)"
LangString FolderBrowse ${LANG_ENGLISH} "B&rowse..."
LangString FolderBrowseTitle ${LANG_ENGLISH} "Choose the folder that holds INSTAIDE.dll, the HotSync software's folder:"
LangString FolderNoSoftware ${LANG_ENGLISH} "No HotSync software is registered on this PC for $AccountPhrase (${DESKTOP_CORE_KEY}, Path), nor for every user. Install the HotSync software first, or choose its folder."
; $R9: the missing libraries, each on a line of its own.
LangString FolderLacks ${LANG_ENGLISH} "The folder $\"$INSTDIR$\" is not the HotSync software's folder: it lacks$R9$\r$\nPelorin needs these libraries beside it."
LangString FolderRegisteredIs ${LANG_ENGLISH} "The HotSync software's folder registered on this PC is $\"$FoundFolder$\": the field shows it again."

; The setup's finish page.
LangString FinishTitle ${LANG_ENGLISH} "Pelorin is ready"
LangString FinishWhere ${LANG_ENGLISH} "Pelorin is in $INSTDIR, and Windows offers it for handheld files (.prc, .pdb, .pqa)."
LangString FinishOpenWith ${LANG_ENGLISH} "To install such a file: right-click it and choose Open with, Pelorin."
LangString FinishOpenWithSendTo ${LANG_ENGLISH} "To install such a file: right-click it and choose Open with, Pelorin, or Send To, Pelorin."
LangString FinishOpenerAlready ${LANG_ENGLISH} " A double-click opens them with Pelorin already."
LangString FinishOpenerOffer ${LANG_ENGLISH} " To have a double-click open them with Pelorin, choose $\"${OPENER_LINK_English}$\" in the Start menu."
LangString FinishAnotherAccount ${LANG_ENGLISH} "This setup ran as $SetupAccount, not as $DesktopAccount, so it made no Send To entry. For one, $DesktopAccount presses Win+R, types shell:sendto, and in the folder that opens makes a shortcut named Pelorin to $INSTDIR\Pelorin.exe."

; The uninstaller.
LangString UninstallConfirm ${LANG_ENGLISH} "Pelorin is removed from this PC. From the HotSync software's folder only Pelorin's two files go, Pelorin.exe and $\"${UNINSTALLER}$\": the HotSync software, its libraries and every file queued for a HotSync stay."
; The button that starts it: NSIS's own Japanese one is in half-width katakana.
LangString UninstallButton ${LANG_ENGLISH} "&Uninstall"
LangString UninstallFrom ${LANG_ENGLISH} "From:"
LangString UninstallFinishTitle ${LANG_ENGLISH} "Pelorin is removed"
LangString UninstallFinish ${LANG_ENGLISH} "Pelorin is removed from this PC, with its entries for every user and those of $AccountPhrase. The HotSync software and the files queued for a HotSync stay."
LangString UninstallFinishAnotherAccount ${LANG_ENGLISH} "This uninstaller ran as $SetupAccount, not as $DesktopAccount, who uses this desktop: $DesktopAccount's own Pelorin entries stay (the settings, the Send To entry, and any file type made Pelorin's in that account's own classes). README.txt lists them, with a command that removes each."
