# Shared by the project's scripts: the build and the Wine prefix they run in.
root_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${PELORIN_BUILD_DIR:-$root_dir/build}"

export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer prompts when a prefix is made.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Wine takes each process's ANSI code page from its locale, not from the prefix:
# C.UTF-8 gives US English in code page 1252 and ships with Debian's libc itself.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

build_windows() {
    # CMake keeps the compilers a build folder was first configured with: one made with others than the
    # toolchain file names now is configured afresh.
    local toolchain="$root_dir/cmake/toolchain-mingw-i686.cmake" compiler
    compiler="$(sed -n 's/^set(CMAKE_CXX_COMPILER \(.*\))$/\1/p' "$toolchain")"
    if [ -f "$build_dir/CMakeCache.txt" ] &&
        ! grep -qs "CMAKE_CXX_COMPILER \".*/$compiler\"" "$build_dir"/CMakeFiles/*/CMakeCXXCompiler.cmake; then
        rm -rf "$build_dir/CMakeCache.txt" "$build_dir/CMakeFiles"
    fi
    cmake -S "$root_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=ON \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" >/dev/null
    # The product's facts as the project states them: PELORIN_CAPTION, PELORIN_VERSION and the rest.
    source "$build_dir/product.env"
    cmake --build "$build_dir" -j "$(nproc)"
}

# Builds the plain text rules natively with clang (native/: their sanitizer tests and fuzzers) in
# build/native, whose path it leaves in native_build_dir.
native_build_dir="$build_dir/native"
build_native() {
    cmake -S "$root_dir/native" -B "$native_build_dir" -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build "$native_build_dir" -j "$(nproc)"
}

# The sync software's folder: the stand-ins and their sample store, with the given programs beside them.
make_sync_folder() {
    local folder="$1"
    shift
    mkdir -p "$folder"
    for f in INSTAIDE.dll CONDMGR.dll UserData.dll "$@"; do cp "$build_dir/bin/$f" "$folder/"; done
    cp "$root_dir/standins/sample-store/sync-store.ini" "$folder/"
}

# The stand-in sync software installed in the current prefix's C:\Program Files\<name>, with the
# given programs beside it, and registered where Pelorin looks for it. Prints the folder.
install_sync_software() {
    local name="$1"
    shift
    local folder="$WINEPREFIX/drive_c/Program Files/$name"
    make_sync_folder "$folder" "$@"
    wine reg add 'HKCU\Software\U.S. Robotics\Pilot Desktop\Core' /v Path /d "C:\\Program Files\\$name" /f \
        </dev/null >/dev/null 2>&1
    echo "$folder"
}

# The driver, to answer Pelorin's dialogs from outside as a user would (tests/driver/PelorinDriver.cpp).
driver() { wine "$build_dir/bin/PelorinDriver.exe" "$@" </dev/null 2>/dev/null | tr -d '\r'; }

# Saves a picture of the window with this caption, once it is up, as a PNG file.
screenshot_window() {
    local left top width height
    read -r left top width height < <(driver wait "$1")
    import -window root -crop "${width}x${height}+${left}+${top}" +repage "$2"
}

stop_wine() { WINEPREFIX="$1" wineserver -k 2>/dev/null && WINEPREFIX="$1" wineserver -w 2>/dev/null || true; }

# A new prefix at WINEPREFIX, set up as every prefix of ours is, with no server left running.
make_wine_prefix() {
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot -i </dev/null >/dev/null 2>&1
    # Wine's own fonts (Debian's fonts-wine) in the prefix's font folder: only from there does Wine
    # pick its own "MS Sans Serif" and "Marlett" for the dialogs and caption buttons, as Windows
    # draws them, rather than a wider substitute and a letter for the close box.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    # The Japanese dialogs' "MS UI Gothic", which Wine lacks, drawn in the proportional IPA Gothic
    # (Debian's fonts-ipafont-gothic), the nearest in shape and width.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "MS UI Gothic" /d "IPAPGothic" /f </dev/null >/dev/null 2>&1
    # Without a window manager Wine waits about 2 s whenever a window hides.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    wineserver -w
}

# A copy of the prefix $1 at $2. Wine's own libraries in it (whole copies under the Windows
# folder, over 500 MB) are never written once the prefix is made, so the copy shares them with
# the original by hard links; everything else, which Wine writes in place (its registry files,
# its INI files), is copied.
copy_wine_prefix() {
    local shared=(drive_c/windows/system32 drive_c/windows/winsxs) folder
    rm -rf "$2"
    mkdir -p "$2"
    tar -C "$1" "${shared[@]/#/--exclude=./}" -cf - . | tar -C "$2" -xf -
    for folder in "${shared[@]}"; do cp -al "$1/$folder" "$2/$folder"; done
}

# A new prefix: no registry state left from an earlier run.
fresh_wine_prefix() {
    local prefix="$1"
    stop_wine "$prefix"
    export WINEPREFIX="$prefix"
    make_wine_prefix
    # One server for the whole run, started apart from our streams: a server
    # started by a test would hold the test runner's output pipe open.
    wineserver -p </dev/null >/dev/null 2>&1
    trap 'stop_wine "$WINEPREFIX"; stop_virtual_display' EXIT
}

# Starts a virtual display for the rest of this script and points DISPLAY at it. Xvfb picks a
# free display number itself and writes it once it takes connections, so that displays started
# side by side (the tests') never race for one number.
start_virtual_display() {
    local fifo number=""
    fifo="$(mktemp -u)"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" </dev/null >/dev/null 2>&1 &
    virtual_display_pid=$!
    read -r -t 30 number <"$fifo" || true
    rm -f "$fifo"
    [ -n "$number" ] || { echo "no virtual display: Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$number"
}

stop_virtual_display() {
    [ -n "${virtual_display_pid:-}" ] || return 0
    kill "$virtual_display_pid" 2>/dev/null || true
    wait "$virtual_display_pid" 2>/dev/null || true
    virtual_display_pid=""
}

# How many tests CTest runs at once: a Windows test spends most of its time waiting for Wine and
# for the windows it drives, so more of them than processors keep the processors busy.
test_jobs() { echo $(($(nproc) * 2)); }
