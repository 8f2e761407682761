#!/usr/bin/env bash
# Runs the whole test suite; under a virtual X display when none is present.
# scripts/test.sh BUILD_DIR [CTEST_ARGUMENTS...]
set -euo pipefail
build=$1
shift
cd "$build"
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1400x900x24" ctest --output-on-failure "$@"
fi
exec ctest --output-on-failure "$@"
