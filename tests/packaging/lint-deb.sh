#!/bin/sh
# Checks the Debian package with lintian's default profile; any error or
# warning fails. Informational tags are shown but do not fail.
# Usage: lint-deb.sh [PACKAGE.deb]   (default: build-pkg/vellaro_*.deb)
set -eu
cd "$(dirname "$0")/../.."
scripts/deps lintian
[ $# -gt 0 ] || set -- build-pkg/vellaro_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "FAIL: expected exactly one package, got: $*" >&2
    exit 1
fi
# lintian warns that root should not run it; CI runs everything as root.
lintian --display-info --fail-on error,warning "$1"
echo "lintian found no errors and no warnings in $1"
