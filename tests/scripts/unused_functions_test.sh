#!/usr/bin/env bash
# The unused-function list of a small program, linked as the script links the game: file-local functions of the same
# name in two files, an operator, an inline function that only a test still calls, and each linker's way of telling.
set -euo pipefail
script=$(realpath "$(dirname "$0")/../../scripts/unused-functions")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

mkdir -p src build/CMakeFiles/game.dir/src refs/tests
cat >src/shared.h <<'EOF'
namespace qv {
struct Mark { int value; };
bool operator<(Mark a, Mark b);
inline int Twice(int x) { return 2 * x; }
int DroppedInA(int x);
int DroppedInB(int x);
}
EOF
cat >src/a.cpp <<'EOF'
#include "shared.h"
namespace qv {
namespace { int Helper(int x) { return x * 3 + 1; } }
int DroppedInA(int x) { return Twice(Helper(x)); }
bool operator<(Mark a, Mark b) { return a.value < b.value; }
}
int main() { return 0; }
EOF
cat >src/b.cpp <<'EOF'
#include "shared.h"
namespace qv {
namespace { int Helper(int x) { return x - 7; } }
int DroppedInB(int x) { return Helper(x) * 5; }
}
EOF
cat >refs/tests/uses.cpp <<'EOF'
#include "../../src/shared.h"
int Uses() { return qv::Twice(qv::DroppedInB(1)); }
EOF

flags=(-std=c++20 -O1 -fno-inline -ffunction-sections -fdata-sections -DNDEBUG)
(cd build && for name in a b; do g++ "${flags[@]}" -c "../src/$name.cpp" -o "CMakeFiles/game.dir/src/$name.cpp.o"; done)
g++ -std=c++20 -c refs/tests/uses.cpp -o refs/tests/uses.cpp.o

expected=$(printf '%s\t%s\t%s\n' \
  src/a.cpp "qv::(anonymous namespace)::Helper(int)" "from qv::DroppedInA" \
  src/a.cpp "qv::DroppedInA(int)" "" \
  src/a.cpp "qv::Twice(int)" "inline, tests, from qv::DroppedInA" \
  src/a.cpp "qv::operator<(qv::Mark, qv::Mark)" "" \
  src/b.cpp "qv::(anonymous namespace)::Helper(int)" "from qv::DroppedInB" \
  src/b.cpp "qv::DroppedInB(int)" "tests")

linkers=(bfd)
command -v mold >/dev/null && linkers+=(mold)
for linker in "${linkers[@]}"; do
  (cd build && g++ -fuse-ld="$linker" CMakeFiles/game.dir/src/{a,b}.cpp.o -o quorvane \
    -Wl,--gc-sections -Wl,--print-gc-sections >../link.log 2>&1)
  listed=$("$script" --log link.log --build build --refs refs --inline)
  [ "$listed" = "$expected" ] || { printf 'With %s the list is:\n%s\n' "$linker" "$listed" && exit 1; }
done

# A link that names no removed section of the game's own is a failure, not an empty list.
: >empty.log
if "$script" --log empty.log --build build 2>/dev/null; then echo "An empty link log passed" && exit 1; fi
