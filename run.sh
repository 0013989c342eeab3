#!/usr/bin/env bash
# Builds VELDORAN and starts one of its programs here: ./run.sh [VDN|SETUPVDN|UPGRDVDN] [arguments]
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/scripts/common.sh"

program=VDN
case "${1-}" in VDN | SETUPVDN | UPGRDVDN) program=$1 && shift ;; esac

need_packages "${build_packages[@]}"
build "$root/build"
exec "$root/build/bin/$program" "$@"
