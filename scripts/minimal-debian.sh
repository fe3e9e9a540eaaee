#!/usr/bin/env bash
# Runs ./test.sh the way a new user on a minimal Debian 12 would: a fresh
# `debootstrap --variant=minbase bookworm` root, a clean clone of this
# checkout's HEAD, and an environment holding only PATH and HOME (no LANG,
# no LC_*). Needs root and the network to a Debian mirror; not part of CI.
#
#   scripts/minimal-debian.sh [folder]     (default: build-minimal/)
#
# MIRROR chooses the Debian mirror (default http://deb.debian.org/debian).
# The root is kept for a second run, which only clones and tests again.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakker.sh

if [ "$(id -u)" -ne 0 ]; then
  echo "scripts/minimal-debian.sh needs root (debootstrap and chroot)." >&2
  exit 1
fi
installer debootstrap git

mappe=$(realpath -m "${1:-build-minimal}")
rod="$mappe/rod"
spejl="${MIRROR:-http://deb.debian.org/debian}"

if [ ! -x "$rod/usr/bin/apt-get" ]; then
  mkdir -p "$mappe"
  debootstrap --variant=minbase bookworm "$rod" "$spejl"
fi
cp /etc/resolv.conf "$rod/etc/resolv.conf"

rm -rf "$rod/root/celvaria"
git clone -q --no-hardlinks "$PWD" "$rod/root/celvaria"

monteret=()
monter() {
  mkdir -p "$2"
  mount "${@:3}" "$1" "$2"
  monteret=("$2" "${monteret[@]}")
}
afmonter() {
  local punkt
  for punkt in "${monteret[@]}"; do umount -l "$punkt" 2>/dev/null || true; done
}
trap afmonter EXIT
monter proc "$rod/proc" -t proc
monter /dev "$rod/dev" --bind
monter devpts "$rod/dev/pts" -t devpts
monter tmpfs "$rod/dev/shm" -t tmpfs
monter tmpfs "$rod/tmp" -t tmpfs

chroot "$rod" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
  /bin/bash -c 'cd /root/celvaria && ./test.sh'
echo "All tests passed on a minimal Debian 12 without a locale."
