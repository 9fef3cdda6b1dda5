#!/usr/bin/env bash
# Installs what is missing, checks formatting and the folder layering, builds the ci preset (the dev
# preset's ASan + UBSan, compiled in batches: a one-shot build takes half the time) and runs every
# test, runs the threaded tests again under ThreadSanitizer, then builds the fuzz targets with clang
# and gives each a short fixed-seed run.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
bash scripts/check-format.sh
bash scripts/check-layers.sh

cmake --preset ci
cmake --build --preset ci
ctest --preset ci

cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan

cmake --preset fuzz
cmake --build --preset fuzz
bash scripts/fuzz-smoke.sh build/fuzz
