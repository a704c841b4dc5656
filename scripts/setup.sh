#!/usr/bin/env bash
# Installs what the build, the tests and the demo need on Debian 12, when missing:
# the 32-bit MinGW-w64 cross toolchain, CMake, Wine with 32-bit support, a
# virtual display, the GoogleTest sources, zip and NSIS for the release files, osslsigncode
# and openssl to sign them (and to test the signing), and the tools that write the real
# files the handheld-file check is tested on (txt2pdbdoc, libpalm-perl, lld); and the locales the
# languages are tried and pictured in, when not yet generated.
set -euo pipefail

packages=(cmake make python3 g++-mingw-w64-i686-win32 gcc-mingw-w64-i686-win32 binutils-mingw-w64-i686
          mingw-w64-i686-dev googletest wine wine32:i386 xvfb xauth imagemagick clang
          libclang-rt-14-dev clang-format time fonts-wine fonts-ipafont-gothic nsis zip unzip txt2pdbdoc libpalm-perl lld
          osslsigncode openssl)
packages+=(locales)
# Wine takes the user's language from the locale it runs in, and names files on the disk in that
# locale's character set: a locale that is not generated leaves it ASCII, in which a German or
# Japanese file name cannot be written. One of each language Pelorin and its setup speak, another
# of the same primary language for some, and one they lack.
locales=(de_DE de_AT fr_FR fr_CA es_ES es_MX it_IT ja_JP pt_BR)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo dpkg --add-architecture i386
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

generated="$(locale -a)"
for locale in "${locales[@]}"; do
    grep -qx "$locale.utf8" <<<"$generated" || $sudo localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
done
