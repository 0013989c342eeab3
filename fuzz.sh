#!/usr/bin/env bash
# Builds the fuzzer of the file readers and runs it: ./fuzz.sh [SECONDS [PROCESSES]] [other libFuzzer options]
# The corpus grows in build/fuzz/corpus, and whatever it finds is left in build/fuzz/findings. With several processes
# the run goes on after a finding.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/common.sh"

seconds=${1:-60}
processes=${2:-1}
shift $(($# < 2 ? $# : 2))

need_packages "${build_packages[@]}" clang libclang-rt-14-dev
directory=$root/build/fuzz
CXX=clang++ build "$directory" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVDN_SANITIZE=ON -DVDN_FUZZ=ON

# The seeds are the examples and the shipped files, each behind the byte that picks its reader.
rm -rf "$directory/seeds"
"$directory/fuzz/readers_fuzz" --seeds="$directory/seeds"
mkdir -p "$directory/corpus" "$directory/findings"
parallel=()
[ "$processes" -le 1 ] || parallel=(-fork="$processes" -ignore_crashes=1)
"$directory/fuzz/readers_fuzz" -max_total_time="$seconds" -timeout=10 -dict="$root/fuzz/readers.dict" \
    -artifact_prefix="$directory/findings/" "${parallel[@]}" "$@" "$directory/corpus" "$directory/seeds"
