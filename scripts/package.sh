#!/usr/bin/env bash
# Builds Brightwick and makes its Debian package, build/brightwick_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --packaging
scripts/build.sh
# An older version's package would otherwise match build/brightwick_*.deb too.
rm -f build/brightwick_*.deb
(cd build && cpack -G DEB)
ls build/brightwick_*.deb
