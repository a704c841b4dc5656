#include "ui/WebPage.h"

#include "registry/ShellStart.h"
#include "res/ProductInfo.h"

namespace webpage {

void Open() {
    // Where no browser starts, nothing is said: the dialog stays as it was.
    shell::Open(PELORIN_WEB_PAGE);
}

}  // namespace webpage
