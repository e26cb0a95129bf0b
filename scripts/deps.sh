#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# The one list of packages lives here; the Makefile calls this before it builds.
set -euo pipefail
packages=(
  cmake g++ make
  qt6-base-dev qt6-translations-l10n libgl1-mesa-dev
  fonts-ipafont-gothic
  libgtest-dev nlohmann-json3-dev
  poppler-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
