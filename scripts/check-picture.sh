#!/usr/bin/env bash
# Checks that a picture of one of the programs' windows, as scripts/win-e2e.sh takes them from the
# display, shows the whole window:
#
#   scripts/check-picture.sh PICTURE [WIDTHxHEIGHT]
#
#   - its size: at least WIDTHxHEIGHT pixels (32x32 unless given), and no larger than the display
#     the runs use (1024x768);
#   - not blank: at least three colours, and not nearly one colour all over;
#   - not cut: each of its four edges is a line of the window's frame, not of what the window
#     holds or of another window in front of it: at most two colours along each edge, and the
#     right and bottom edges (the frame's shadow line) one and the same colour.
#
# Prints what is wrong; exit code 0 when the picture is whole, 1 when it is not, 2 for wrong
# arguments. Needs imagemagick (identify, convert).
set -euo pipefail

[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 PICTURE [WIDTHxHEIGHT]" >&2; exit 2; }
picture=$1
least=${2:-32x32}
[[ $least =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "usage: $0 PICTURE [WIDTHxHEIGHT]" >&2; exit 2; }
least_width=${BASH_REMATCH[1]}
least_height=${BASH_REMATCH[2]}

wrong() {
  echo "$picture: $1" >&2
  exit 1
}

[ -s "$picture" ] || wrong "no picture"
size=$(identify -format '%w %h' "$picture" 2>/dev/null) || wrong "not a picture imagemagick can read"
read -r width height <<<"$size"
((width >= least_width && height >= least_height)) || wrong "${width}x$height, smaller than $least"
((width <= 1024 && height <= 768)) || wrong "${width}x$height, larger than the display"

colours=$(convert "$picture" -format '%k' info:)
((colours >= 3)) || wrong "blank: $colours colours"
convert "$picture" -colorspace Gray -format '%[fx:standard_deviation >= 0.03 ? 1 : 0]' info: | grep -qx 1 ||
  wrong "blank: nearly one colour all over"

# The colours along one edge, one a line.
edge() { convert "$picture" -crop "$1" +repage -unique-colors txt:- | tail -n +2 | awk '{print $3}'; }
left=$(edge "1x$height+0+0")
top=$(edge "${width}x1+0+0")
right=$(edge "1x$height+$((width - 1))+0")
bottom=$(edge "${width}x1+0+$((height - 1))")
for side in left top right bottom; do
  (($(wc -l <<<"${!side}") <= 2)) || wrong "cut: its $side edge is not the window's frame"
done
[ "$(wc -l <<<"$right")" -eq 1 ] && [ "$right" = "$bottom" ] ||
  wrong "cut: its right and bottom edges are not the frame's shadow line"
exit 0
