#!/bin/sh
# Installs the Debian packages listed in packages.txt that this machine lacks.
# As root it uses apt-get directly, otherwise sudo when available; failing both
# it prints the exact command to run and stops.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
wanted=$(grep -v '^[[:space:]]*\(#\|$\)' "$here/packages.txt")

missing=""
for pkg in $wanted; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $pkg"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

echo "Lexicor setup: installing$missing"
install_cmd="apt-get install -y --no-install-recommends$missing"
if [ "$(id -u)" -eq 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive $install_cmd
elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update
    sudo DEBIAN_FRONTEND=noninteractive $install_cmd
else
    echo "Lexicor setup: these packages are missing and neither root nor sudo is available." >&2
    echo "Run as root:  apt-get update && $install_cmd" >&2
    exit 1
fi
