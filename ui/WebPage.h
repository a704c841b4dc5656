// The program's web page, which the install dialog's link button and the Help key open.
#pragma once

// Opens PELORIN_WEB_PAGE in the user's browser, through the shell's start the rest of
// the program uses (registry/ShellStart.h), which shows no error box of its own.
namespace webpage {

void Open();

}  // namespace webpage
