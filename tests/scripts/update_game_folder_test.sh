#!/usr/bin/env bash
# An update replaces and removes only files that the player has left alone.
set -euo pipefail
update=$(realpath "$(dirname "$0")/../../scripts/update-game-folder")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

expect() { [ "$(cat "home/dat/$1" 2>/dev/null || echo gone)" = "$2" ] || { echo "dat/$1 should be: $2" && exit 1; }; }

mkdir -p built/dat/art
for name in "art/left alone" art/changed art/deleted retired; do echo old >"built/dat/$name"; done
"$update" built home
expect "art/left alone" old

echo mine >home/dat/art/changed
echo mine >home/dat/save/game.sav
echo mine >home/dat/added
rm home/dat/art/deleted built/dat/retired
for name in "art/left alone" art/changed added; do echo new >"built/dat/$name"; done
for _ in first second; do
  "$update" built home
  expect "art/left alone" new
  expect art/changed mine
  expect added mine
  expect save/game.sav mine
  expect art/deleted old
  expect retired gone
done
