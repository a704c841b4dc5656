// Resource and control identifiers, shared by the resource script and the code.
#pragma once

// Install dialog.
#define IDD_INSTALL 102
// Its size in dialog units; the benchmark's baseline shows an empty dialog of the same size.
#define INSTALL_DIALOG_WIDTH 145
#define INSTALL_DIALOG_HEIGHT 228
#define IDC_SHOW_LIST 3
#define IDC_INSTALL 1001
#define IDC_USER_COMBO 1008
#define IDC_WEB_LINK 1014
#define IDC_FILE_SUMMARY 1015
#define IDC_FILE_LIST 1016

// The program's icon.
#define IDR_MAINFRAME 128

// Default-installer prompt.
#define IDD_MAKE_DEFAULT 130
#define IDI_PROMPT 131
#define IDC_PROMPT_NO 1010
#define IDC_PROMPT_YES 1011
#define IDC_DONT_ASK 1012
