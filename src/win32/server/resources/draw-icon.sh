#!/usr/bin/env bash
# Draws the program's icon (an envelope on a blue tile, with a gold "T" seal) and writes
# torvin-server.ico beside this script at the sizes Windows asks for: 16, 24, 32 and 48 pixels.
# Needs ImageMagick. The icon is kept in the repository; run this only to change it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert -size 256x256 xc:none \
  -fill '#1f5f8b' -draw 'roundrectangle 8,8 247,247 40,40' \
  -fill white -stroke '#0d3350' -strokewidth 6 -draw 'rectangle 40,72 216,192' \
  -fill none -stroke '#0d3350' -strokewidth 8 -draw 'polyline 44,76 128,146 212,76' \
  -stroke none -fill '#f2b630' -draw 'circle 196,188 232,188' \
  -fill '#0d3350' -draw 'rectangle 180,170 212,178' -draw 'rectangle 192,170 200,208' \
  "$work/256.png"
sizes=(16 24 32 48)
for size in "${sizes[@]}"; do
  convert "$work/256.png" -filter Lanczos -resize "${size}x${size}" -unsharp 0x0.6 -depth 8 "$work/$size.png"
done
(cd "$work" && convert "${sizes[@]/%/.png}" "$here/torvin-server.ico")
