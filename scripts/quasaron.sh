#!/usr/bin/env bash
# Set-up, build, start and test on Debian 12. Installs what is missing, then works.
#   scripts/quasaron.sh run    build and start the program
#   scripts/quasaron.sh test   build and run every test (also under sanitizers and Xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."

PAKETE=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev
        libbenchmark-dev xvfb xauth clang libclang-rt-14-dev fonts-noto-mono fonts-urw-base35)
# The icon's SVG support; checking the desktop entry, the AppStream metadata and building
# the Debian package.
PAKETE+=(libqt6svg6 desktop-file-utils appstream dpkg-dev)
# Command-line arguments (CLI11) and JSON (nlohmann-json) of the command-line programs;
# groff checks their manual pages.
PAKETE+=(libcli11-dev nlohmann-json3-dev groff-base)
JOBS=${JOBS:-$(nproc)}

installieren() {
    local fehlend=()
    for p in "${PAKETE[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installiere: ${fehlend[*]}"
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
}

bauen() { # dir, cmake options...
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$JOBS"
}

case "${1:-}" in
run)
    installieren
    bauen build/release -DCMAKE_BUILD_TYPE=Release -DQUASARON_TESTS=OFF
    exec build/release/src/quasaron
    ;;
test)
    installieren
    echo "== Build and tests (offscreen)"
    bauen build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUASARON_BENCH=ON
    (cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS")
    echo "== Installation into a staging folder (DESTDIR), desktop entry, Debian package"
    bash scripts/installation-pruefen.sh build/test
    echo "== Window tests under a real X server (Xvfb)"
    (cd build/test && QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --output-on-failure -L ui)
    echo "== Core tests with AddressSanitizer and UndefinedBehaviorSanitizer"
    bauen build/asan -DCMAKE_BUILD_TYPE=Debug -DQUASARON_UI=OFF -DQUASARON_SANITIZE=ON
    (cd build/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --output-on-failure -j "$JOBS")
    if grep -q add_executable fuzz/CMakeLists.txt; then
        echo "== Fuzz targets on their regression inputs (clang, sanitizers)"
        CXX=clang++ bauen build/fuzz -DCMAKE_BUILD_TYPE=Debug -DQUASARON_UI=OFF -DQUASARON_TESTS=OFF \
            -DQUASARON_FUZZ=ON
        (cd build/fuzz && ctest --output-on-failure -j "$JOBS")
    fi
    ;;
*)
    echo "Aufruf: $0 run|test" >&2
    exit 2
    ;;
esac
