#!/usr/bin/env bash
# Makes the template prefix at $1 that every Windows test copies (wine-run.sh,
# package/lib.sh): Wine set up once (several seconds), as scripts/common.sh
# sets up each of our prefixes, with the stand-ins for the system's association
# classes registered (the library given second), and with no server left running.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
# No menu entries made on the Linux desktop for what a test installs.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINESERVER
export WINEPREFIX="$1"
stop_wine "$WINEPREFIX"
make_wine_prefix
bash "$(dirname "${BASH_SOURCE[0]}")/register-stand-ins.sh" "$2"
wineserver -w
