#!/usr/bin/env bash
# Installs what is missing, builds the dev preset (ASan + UBSan) and runs every test,
# then runs the threaded tests again under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh

cmake --preset dev
cmake --build --preset dev
ctest --preset dev

cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan
