#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, and only those that are missing.
set -euo pipefail

packages=(
  g++ clang libclang-rt-dev clang-format cmake ninja-build pkg-config ccache git
  libbullet-dev libsdl2-dev libegl-dev libgl-dev libopengl-dev libgl1-mesa-dri
  nlohmann-json3-dev libstb-dev fonts-dejavu-core fonts-vlgothic libfmt-dev libcli11-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
