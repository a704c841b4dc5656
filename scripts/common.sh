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

stop_wine() { WINEPREFIX="$1" wineserver -k 2>/dev/null || true; }

# A new prefix: no registry state left from an earlier run.
fresh_wine_prefix() {
    local prefix="$1"
    stop_wine "$prefix"
    rm -rf "$prefix"
    export WINEPREFIX="$prefix"
    wineboot -i </dev/null >/dev/null 2>&1
    # Wine's own fonts (Debian's fonts-wine) in the prefix's font folder: only from there does Wine
    # pick its own "MS Sans Serif" and "Marlett" for the dialogs and caption buttons, as Windows
    # draws them, rather than a wider substitute and a letter for the close box.
    cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
    # Without a window manager Wine waits about 2 s whenever a window hides.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
    wineserver -w
    # One server for the whole run, started apart from our streams: a server
    # started by a test would hold the test runner's output pipe open.
    wineserver -p </dev/null >/dev/null 2>&1
    trap 'stop_wine "$WINEPREFIX"; [ -n "${virtual_display_pid:-}" ] && kill "$virtual_display_pid" 2>/dev/null; true' EXIT
}

# Starts a virtual display for the rest of this script and points DISPLAY at it.
start_virtual_display() {
    local n=90
    while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
    virtual_display_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
}

# Runs a command on a virtual display of its own.
run_on_virtual_display() { xvfb-run -a -s "-screen 0 1024x768x24" "$@"; }
