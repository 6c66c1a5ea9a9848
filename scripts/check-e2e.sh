#!/usr/bin/env bash
# Checks what an end-to-end run under Wine left in its folder against the expectations of its
# scenario:
#
#   scripts/check-e2e.sh EXPECT OUTDIR [NAME]
#
# EXPECT (examples/SCENARIO.expect, beside the scenario's script) holds one expectation a line,
# in three fields parted by " | ": the kind, the expectation in words, and the fragment of a
# transcript line it needs (compared as it is written, not as a pattern; the last field runs to
# the line's end, so it may hold "|" itself). Blank lines and lines starting with "#" are comments.
#
#   seen | WORDS | FRAGMENT              a line holds FRAGMENT
#   once | WORDS | FRAGMENT              exactly one line holds FRAGMENT
#   absent | WORDS | FRAGMENT            no line holds FRAGMENT
#   distinct | WORDS | FRAGMENT          no two lines holding FRAGMENT are the same but for their time
#   mark NAME | WORDS | FRAGMENT         a line holds FRAGMENT; the first one's time is called NAME
#   between FROM UNTIL | WORDS | FRAGMENT
#                                        the first line holding FRAGMENT is later than FROM and
#                                        earlier than UNTIL: each a number of seconds of the run or
#                                        the NAME of a mark above
#   picture | WORDS | FILE [WxH]         OUTDIR/FILE is a picture of a whole window, at least W by H
#                                        pixels when given (scripts/check-picture.sh)
#
# The lines searched are those of OUTDIR/transcript.jsonl; a kind followed by "in FILE" searches
# OUTDIR/FILE instead. Prints each expectation met, as "NAME: WORDS", and each one not met; exit
# code 0 when all are met, 1 when one is not, 2 for a malformed EXPECT.
set -euo pipefail

[ $# -ge 2 ] && [ $# -le 3 ] || { echo "usage: $0 EXPECT OUTDIR [NAME]" >&2; exit 2; }
expect=$1
outdir=$2
name=${3:-$(basename "$expect" .expect)}
[ -f "$expect" ] || { echo "error: no expectations file $expect" >&2; exit 2; }

declare -A marks
unmet=0
number=0
detail=

# The time of the first line of FILE holding FRAGMENT, in seconds; nothing when none holds it.
first_time() {
  { grep -F -- "$2" "$1" 2>/dev/null || true; } | head -n 1 | sed -n 's/^{"t":\([0-9.]*\),.*/\1/p'
}

malformed() {
  echo "error: $expect line $number: $1" >&2
  exit 2
}

# Sets the variable $1 to a bound of "between": seconds as written, or the time of a mark; returns
# 1 when the mark was not met.
bound() {
  if [[ $2 =~ ^[0-9]+(\.[0-9]+)?$ ]]; then
    printf -v "$1" %s "$2"
  elif [ -n "${marks[$2]:-}" ]; then
    printf -v "$1" %s "${marks[$2]}"
  elif [ -n "${marks[$2]+set}" ]; then
    detail="the mark $2 was not met"
    return 1
  else
    malformed "no mark named $2 above this line"
  fi
}

# Checks one expectation (KIND FILE FRAGMENT ARG...); returns 1 when it is not met. Either way it
# leaves in $detail what it found, when there is more to say than the words.
check() {
  local kind=$1 file=$2 fragment=$3
  shift 3
  local at count twice from until
  detail=
  case "$kind" in
    seen)
      grep -qF -- "$fragment" "$file" 2>/dev/null || { detail="no line holds $fragment"; return 1; } ;;
    absent)
      ! grep -qF -- "$fragment" "$file" 2>/dev/null || { detail="a line holds $fragment"; return 1; } ;;
    once)
      count=$(grep -cF -- "$fragment" "$file" 2>/dev/null || true)
      [ "${count:-0}" -eq 1 ] || { detail="${count:-0} lines hold $fragment, not one"; return 1; } ;;
    distinct)
      twice=$({ grep -F -- "$fragment" "$file" 2>/dev/null || true; } | sed 's/^{"t":[0-9.]*,//' | LC_ALL=C sort | uniq -d)
      [ -z "$twice" ] || { detail="more than once: $twice"; return 1; } ;;
    mark)
      marks[$1]=
      at=$(first_time "$file" "$fragment")
      [ -n "$at" ] || { detail="no line holds $fragment"; return 1; }
      marks[$1]=$at
      detail="at $at s" ;;
    between)
      bound from "$1" || return 1
      bound until "$2" || return 1
      at=$(first_time "$file" "$fragment")
      [ -n "$at" ] || { detail="no line holds $fragment"; return 1; }
      detail="at $at s, between $from s and $until s"
      awk -v at="$at" -v from="$from" -v until="$until" 'BEGIN { exit !(at > from && at < until) }' ||
        { detail="at $at s, not between $from s and $until s"; return 1; } ;;
    picture)
      local picture least
      read -r picture least <<<"$fragment"
      detail=$(bash "$(dirname "${BASH_SOURCE[0]}")/check-picture.sh" "$outdir/$picture" ${least:+"$least"} 2>&1) ||
        return 1
      detail= ;;
    *)
      malformed "no kind $kind" ;;
  esac
}

while IFS= read -r line || [ -n "$line" ]; do
  number=$((number + 1))
  [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
  [[ $line == *" | "*" | "* ]] || malformed "not three fields parted by \" | \""
  head=${line%% | *}
  rest=${line#* | }
  words=${rest%% | *}
  fragment=${rest#* | }
  read -r -a fields <<<"$head"
  file=$outdir/transcript.jsonl
  if [ ${#fields[@]} -ge 3 ] && [ "${fields[-2]}" = in ]; then
    file=$outdir/${fields[-1]}
    fields=("${fields[@]:0:${#fields[@]}-2}")
  fi
  case "${fields[0]}" in
    mark) [ ${#fields[@]} -eq 2 ] || malformed "a mark takes a name" ;;
    between) [ ${#fields[@]} -eq 3 ] || malformed "between takes FROM and UNTIL" ;;
    *) [ ${#fields[@]} -eq 1 ] || malformed "${fields[0]} takes nothing more" ;;
  esac
  # The check runs in this shell, not in a subshell, so that its marks stay for the lines below.
  if check "${fields[0]}" "$file" "$fragment" "${fields[@]:1}"; then
    echo "$name: $words${detail:+ ($detail)}"
  else
    echo "$name: FAILED: $words: $detail"
    unmet=1
  fi
done <"$expect"
exit "$unmet"
