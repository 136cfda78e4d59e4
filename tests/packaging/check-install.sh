#!/bin/sh
# Installs a build into a scratch root and checks that exactly the two programs,
# their manual pages, the window's desktop files and the documents land there,
# the desktop files tied together by one id and accepted by the desktop and
# AppStream validators, and each versioned file naming the project's version.
# Usage: check-install.sh CMAKE BUILD_DIR VERSION
# Exits 77 (CTest: skipped) when a validator is not installed.
set -eu
cmake=$1
build=$2
version=$3
id=io.github.vellaro.Vellaro

for tool in desktop-file-validate appstreamcli xmllint; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is missing; scripts/test installs it"
        exit 77
    fi
done

root=$(mktemp -d)
# A source install is undone from this manifest, and installing into the
# scratch root would overwrite it with paths under that root.
manifest="$build/install_manifest.txt"
saved="$root.manifest"
if [ -e "$manifest" ]; then cp -p "$manifest" "$saved"; fi
cleanup() {
    if [ -e "$saved" ]; then mv -f "$saved" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$root"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >/dev/null

expected=$(LC_ALL=C sort <<EOF
usr/bin/vellaro
usr/bin/vellaro-table
usr/share/applications/$id.desktop
usr/share/doc/vellaro/README.md
usr/share/doc/vellaro/changelog.gz
usr/share/doc/vellaro/copyright
usr/share/doc/vellaro/docs/chart.png
usr/share/doc/vellaro/docs/fit.png
usr/share/doc/vellaro/docs/hitprobability.png
usr/share/doc/vellaro/docs/loads.png
usr/share/doc/vellaro/docs/manual.md
usr/share/doc/vellaro/docs/pointblank-chart.png
usr/share/doc/vellaro/docs/pointblank.png
usr/share/doc/vellaro/docs/rangecard.png
usr/share/doc/vellaro/docs/screenshot.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/man/man1/vellaro-table.1.gz
usr/share/man/man1/vellaro.1.gz
usr/share/metainfo/$id.metainfo.xml
EOF
)
actual=$(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "installed files differ from the expected ones:
--- expected
$expected
--- installed
$actual"

[ -x "$root/usr/bin/vellaro" ] || fail "usr/bin/vellaro is not executable"
[ -x "$root/usr/bin/vellaro-table" ] || fail "usr/bin/vellaro-table is not executable"

desktop="$root/usr/share/applications/$id.desktop"
icon="$root/usr/share/icons/hicolor/scalable/apps/$id.svg"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"

# Hints count too: the entry is small enough to keep entirely clean.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
[ "$(sed -n 's/^Exec=//p' "$desktop")" = vellaro ] || fail "Exec does not start vellaro"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "Icon does not name the installed icon"

# validate-tree checks the metainfo as `validate` does and also that the
# desktop entry it launches is installed beside it.
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli rejects the install tree"
[ "$(xmllint --xpath 'string(/component/id)' "$metainfo")" = "$id" ] || fail "metainfo id is not $id"
newest=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
[ "$newest" = "$version" ] || fail "metainfo's newest release is $newest, the project is $version"

xmllint --noout "$icon" || fail "the icon is not well-formed XML"
[ "$(xmllint --xpath 'local-name(/*)' "$icon")" = svg ] || fail "the icon is not an SVG document"

doc="$root/usr/share/doc/vellaro"
logged=$(gzip -dc "$doc/changelog.gz" | sed -n '1s/^vellaro (\([^)]*\)) .*/\1/p')
[ "$logged" = "$version" ] || fail "the changelog's newest entry is '$logged', the project is $version"
for page in vellaro vellaro-table; do
    gzip -dc "$root/usr/share/man/man1/$page.1.gz" | grep -q "^\.TH .* \"$page $version\" " \
        || fail "the manual page of $page does not name version $version"
done

# The installed README links into docs/manual.md, and the manual shows its
# pictures from beside it.
for picture in $(sed -n 's/^!\[[^]]*\](\([^)]*\))$/\1/p' "$doc/docs/manual.md"); do
    [ -f "$doc/docs/$picture" ] || fail "the installed manual shows $picture, which is not beside it"
done
grep -q '](docs/manual.md)' "$doc/README.md" || fail "the installed README does not link to docs/manual.md"

# The licence's terms, as Debian's copyright format indents them, are LICENSE's.
licence="$(dirname "$0")/../../LICENSE"
[ "$(head -n 1 "$doc/copyright")" = \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
    || fail "the copyright file is not in Debian's machine-readable format"
terms=$(sed -n '/^License: Expat$/,$p' "$doc/copyright" | sed '1d; s/^ //; s/^\.$//')
[ "$terms" = "$(sed -n '/^Permission is hereby granted/,$p' "$licence")" ] \
    || fail "the copyright file's licence terms differ from LICENSE"

echo "install tree, desktop files and documents are as expected"
