// The product's name, version and maker, once for the code and the resources.
#pragma once

#define PELORIN_VERSION_NUMBERS 1, 0, 5, 0
#define PELORIN_VERSION_TEXT "1.0.5.0"
#define PELORIN_PRODUCT_NAME "Pelorin"
#define PELORIN_CAPTION "Pelorin 1.0.5"

#define PELORIN_MAKER "Pelorin Project"
#define PELORIN_WEB_ADDRESS "pelorin.example.org"
#define PELORIN_WEB_PAGE "https://pelorin.example.org/"
// The link button: the copyright sign (0xA9 in the ANSI code page), the year,
// the maker, eight spaces, the address.
#define PELORIN_LINK_TEXT "\251 2001 " PELORIN_MAKER "        " PELORIN_WEB_ADDRESS
