#!/usr/bin/env bash
# Makes the template prefix that each package test copies: Wine set up once
# (several seconds), without the wait for a window manager, with the stand-ins
# for the system's association classes registered (the library given second),
# and with no server left running.
set -euo pipefail
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINESERVER
export WINEPREFIX="$1"
wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
wineboot -i </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
bash "$(dirname "$0")/../register-stand-ins.sh" "$2"
wineserver -w
