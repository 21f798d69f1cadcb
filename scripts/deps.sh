#!/usr/bin/env bash
# Installs the Debian 12 packages Quelto needs to build, test and run; installs only
# what is missing, so a second run does nothing.
set -euo pipefail

PACOTES=(
  build-essential cmake ninja-build pkg-config ccache
  libwxgtk3.2-dev libnewmat10-dev libssl-dev libcairo2-dev libx11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox xdotool xclip x11-utils imagemagick gettext poppler-utils fonts-liberation
  python3-olefile python3-xlrd libreoffice-calc-nogui
  libreoffice-writer-nogui poppler-utils
)

faltam=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  echo "Instalando: ${faltam[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${faltam[@]}"
fi
