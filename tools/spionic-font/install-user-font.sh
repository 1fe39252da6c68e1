#!/bin/sh
# Install the SPIonic stand-in font for this user, unless some font of family
# SPIonic (the real one or ours) is already known to fontconfig.
# Usage: install-user-font.sh FONTFILE
set -eu

font=${1:?usage: install-user-font.sh FONTFILE}
dir="$HOME/.local/share/fonts"
target="$dir/SPIonic-Mnemora.ttf"

if [ ! -f "$font" ]; then
    echo "SPIonic font not installed: $font does not exist" >&2
    exit 1
fi
if ! command -v fc-list >/dev/null 2>&1; then
    echo "SPIonic font not installed: fontconfig (fc-list) is missing"
    exit 0
fi
# A font may list several family names separated by commas.
if fc-list : family | tr ',' '\n' | grep -qix '[[:space:]]*spionic[[:space:]]*'; then
    echo "SPIonic font already installed; nothing to do"
    exit 0
fi

mkdir -p "$dir"
cp "$font" "$target"
fc-cache -f "$dir" >/dev/null
echo "Installed the SPIonic stand-in font as $target"
