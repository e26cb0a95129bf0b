#!/usr/bin/env bash
# What `make windows` needs beyond scripts/deps.sh: Debian's source packages (a
# deb-src entry for the same archive as the deb entry, for qt6-base's source),
# Ninja for Qt's build, NSIS and zip for the installer and the portable zip, Xvfb
# for the window's tests under Wine with xwd and netpbm for their screenshots and
# xwininfo for its windows, Python for the icon, and
# dpkg-dev for `apt-get source`.
set -euo pipefail
packages=(ninja-build nsis zip xvfb xauth dpkg-dev xz-utils x11-apps x11-utils netpbm python3)
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
# The source entry: the URIs, suites and key of the Debian deb entry, as deb-src.
sources=/etc/apt/sources.list.d/fundolo-debian-src.sources
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
  origin=/etc/apt/sources.list.d/debian.sources
  if [ -f "$origin" ] && grep -q '^Types:.*deb' "$origin"; then
    # The first stanza of the deb822 file, with Types: deb-src.
    awk 'BEGIN{RS=""; ORS="\n\n"} NR==1{sub(/Types:[^\n]*/, "Types: deb-src"); print}' \
      "$origin" | $SUDO tee "$sources" >/dev/null
  else
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$codename" | $SUDO tee "$sources" >/dev/null
  fi
  echo "Added the Debian source entry $sources"
  $SUDO apt-get update
fi
bash "$(dirname "$0")/../deps.sh" "${packages[@]}"
