#!/bin/sh
# Installs the Debian package on this machine the way a user would, checks that
# its Depends brought what the program needs by starting the installed program,
# and removes the package again unless it was installed before. Needs root, and
# changes the machine, so CI runs it after scripts/package instead of CTest.
# Usage: check-deb.sh [PACKAGE.deb]   (default: build-pkg/vellaro_*.deb)
set -eu
cd "$(dirname "$0")/../.."
id=io.github.vellaro.Vellaro

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || fail "must run as root: it installs the package"
# man-db, to read the manual pages as a user would.
scripts/deps man-db
[ $# -gt 0 ] || set -- build-pkg/vellaro_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then fail "expected exactly one package, got: $*"; fi
deb=$(realpath "$1")

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6sql6-sqlite libsqlite3-0 \
    qt6-translations-l10n; do
    echo "$depends" | grep -Eq "(^|, )$lib( |,|$)" || fail "Depends lacks $lib"
done

was_installed=no
if dpkg-query -W -f='${Status}' vellaro 2>/dev/null | grep -q "ok installed"; then
    was_installed=yes
fi
work=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
    if [ "$was_installed" = no ]; then
        apt-get remove -y vellaro >/dev/null
        [ ! -e /usr/bin/vellaro ] || { echo "FAIL: /usr/bin/vellaro survived removal" >&2; exit 1; }
    fi
}
trap cleanup EXIT

# No recommends: what Depends names alone must be enough to start.
DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall --no-install-recommends "$deb"
for file in /usr/bin/vellaro /usr/share/applications/$id.desktop \
    /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/metainfo/$id.metainfo.xml; do
    [ -e "$file" ] || fail "the package did not install $file"
done

for page in vellaro vellaro-table; do
    found=$(man -w "$page") || fail "man finds no page for $page"
    [ "$found" = "/usr/share/man/man1/$page.1.gz" ] || fail "man $page reads $found"
    # Plain text: no pager and no overstriking when the output is a pipe.
    LC_ALL=C man "$page" >"$work/$page.txt" 2>"$work/$page.err" || fail "man $page failed"
    [ ! -s "$work/$page.err" ] || fail "man $page wrote to stderr: $(cat "$work/$page.err")"
    title=$(echo "$page" | tr a-z A-Z)
    head -n 1 "$work/$page.txt" | grep -q "^$title(1) " || fail "man $page shows no page title"
done
grep -q -- '--sight-distance' "$work/vellaro-table.txt" || fail "man vellaro-table lacks the options"
echo "man vellaro and man vellaro-table show the installed pages"

# A clean environment, as a desktop session would give it, so nothing from this
# shell (library or plugin paths) can stand in for a missing dependency.
mkdir -m 700 "$work/runtime"
(cd "$work" && exec env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    /usr/bin/vellaro >"$work/stdout" 2>"$work/stderr") &
pid=$!
sleep 5
if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    pid=""
    fail "/usr/bin/vellaro exited with status $status within 5 s: $(cat "$work/stderr")"
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
# The offscreen platform cannot size windows and says so; a display would not.
errors=$(grep -v '^This plugin does not support propagateSizeHints()$' "$work/stderr" || true)
[ -z "$errors" ] || fail "/usr/bin/vellaro wrote to stderr: $errors"
echo "the installed program started and ran for 5 s without errors"
