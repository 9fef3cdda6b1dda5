#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a fixed number of inputs from a fixed seed: a quick,
# repeatable check that the targets build, start and survive their first inputs. Real fuzzing runs
# longer (docs/fuzzing.md).
set -euo pipefail
build=$(realpath "${1:-build/fuzz}")
runs=${FUZZ_SMOKE_RUNS:-5000}

shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
[ ${#targets[@]} -gt 0 ] || { echo "fuzz-smoke: no fuzz targets under $build/fuzz" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  name=$(basename "$target")
  # Crash files land in the scratch folder, not the source tree.
  if ! (cd "$work" && "$target" -runs="$runs" -seed=1 -print_final_stats=0 > "$work/$name.log" 2>&1); then
    cat "$work/$name.log" >&2
    echo "fuzz-smoke: $name failed" >&2
    exit 1
  fi
  echo "fuzz-smoke: $name: $runs inputs"
done
