#!/usr/bin/env bash
# Registers the stand-ins for the system's association classes
# (tests/support/AssociationUiRecorder.cpp) in the prefix WINEPREFIX names, in
# place of Wine's own: its answer to which class opens a type reads only the
# machine's classes, and it has no Set Associations dialog. Every test prefix
# gets them, so no test leans on Wine's answer.
set -euo pipefail
library="$(winepath -w "$1" </dev/null 2>/dev/null)"
for class in '{591209C7-767B-42B2-9FBA-44EE4615F2C7}' '{1968106D-F3B5-44CF-890E-116FCB9ECEF1}'; do
    key="HKLM\\Software\\Classes\\CLSID\\$class\\InprocServer32"
    wine reg add "$key" /ve /d "$library" /f </dev/null >/dev/null 2>&1
    wine reg add "$key" /v ThreadingModel /d Apartment /f </dev/null >/dev/null 2>&1
done
