#!/usr/bin/env bash
# Builds Brightwick and starts it on the desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/brightwick "$@"
