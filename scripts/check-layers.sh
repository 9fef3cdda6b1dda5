#!/usr/bin/env bash
# Checks the folder layering: a folder's sources include project headers only from itself and from the
# libraries its CMakeLists.txt declares with stuntline_library(<name> DEPENDS ...), which point downwards.
set -euo pipefail
cd "$(dirname "$0")/.."

project_folders=$(git ls-files '*/CMakeLists.txt' | grep -v '^tests/' | cut -d/ -f1 | sort -u)
status=0
for file in $(git ls-files '*/CMakeLists.txt' | grep -v '^tests/'); do
  folder=${file%%/*}
  decl=$(tr '\n' ' ' <"$file" | grep -o "stuntline_library([^)]*)" || true)
  [ -n "$decl" ] || continue
  allowed=" $folder $(echo "$decl" | sed -e 's/.*DEPENDS//' -e 's/)//' -e 's/stuntline:://g') "
  while IFS=: read -r src line include; do
    target=$(echo "$include" | sed -E 's/^#include "([^/"]+)\/.*/\1/')
    echo "$project_folders" | grep -qx "$target" || continue
    case "$allowed" in
      *" $target "*) ;;
      *) echo "layering: $src:$line includes $target/, which $folder/ does not depend on"; status=1 ;;
    esac
  done < <(git grep -n -E '^#include "[^/"]+/' -- "$folder/*.cpp" "$folder/*.h" | sed -E 's/^([^:]+):([0-9]+):/\1:\2:/')
done
exit $status
