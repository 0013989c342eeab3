#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them: ./bench.sh [--benchmark_filter=REGEX] [other benchmark options]
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/common.sh"

need_packages "${build_packages[@]}" libbenchmark-dev
build "$root/build/bench" -DVDN_BENCHMARKS=ON
"$root/build/bench/bench/benchmarks" "$@"
