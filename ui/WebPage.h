// The program's web page, which the install dialog's link button and the Help key open.
#pragma once

// Opens PELORIN_WEB_PAGE in the user's browser, through the shell.
void OpenWebPage();
