#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UBSan and runs the tests: ./test.sh [ctest options]
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/common.sh"

need_packages "${build_packages[@]}" libgtest-dev libgmock-dev \
    xvfb xdotool ghostscript python3-ezdxf netpbm sox
build "$root/build/tests" -DCMAKE_BUILD_TYPE=Debug -DVDN_TESTS=ON -DVDN_SANITIZE=ON
ctest --test-dir "$root/build/tests" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
