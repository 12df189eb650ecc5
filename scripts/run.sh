#!/usr/bin/env bash
# Installs what is missing, builds, and starts the studio from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec ./"${BUILD_DIR:-build}"/bin/VantrelStudio "$@"
