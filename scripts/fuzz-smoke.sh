#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a fixed number of inputs from a fixed seed, starting from the
# shipped files its fuzz_<Name>.seeds lists: a quick, repeatable check that the targets build, start and
# survive their first inputs. Real fuzzing runs longer (docs/fuzzing.md).
set -euo pipefail
build=$(realpath "${1:-build/fuzz}")
runs=${FUZZ_SMOKE_RUNS:-5000}

shopt -s nullglob
targets=()
for file in "$build"/fuzz/fuzz_*; do
  [[ -x $file && -f $file ]] && targets+=("$file")
done
[ ${#targets[@]} -gt 0 ] || { echo "fuzz-smoke: no fuzz targets under $build/fuzz" >&2; exit 1; }
# The file-reading targets write every input to a temp file: on a tmpfs that costs little.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  name=$(basename "$target")
  # libFuzzer writes what it finds into its first corpus folder: a scratch copy, never the source tree.
  corpus="$work/$name-corpus"
  mkdir -p "$corpus"
  if [ -f "$target.seeds" ]; then
    while IFS= read -r seed; do
      [ -n "$seed" ] && cp -r "$seed" "$corpus/"
    done < "$target.seeds"
  fi
  # Crash files land in the scratch folder, not the source tree.
  if ! (cd "$work" && "$target" -runs="$runs" -seed=1 -print_final_stats=0 "$corpus" > "$work/$name.log" 2>&1); then
    cat "$work/$name.log" >&2
    echo "fuzz-smoke: $name failed" >&2
    exit 1
  fi
  echo "fuzz-smoke: $name: $runs inputs"
done
