#!/usr/bin/env bash
# Installs what is missing, builds, and opens the installer.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
exec build/bundle/bin/kestrune-installer "$@"
