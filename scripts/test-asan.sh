#!/usr/bin/env bash
# Runs the whole test suite on a build with AddressSanitizer and UndefinedBehaviorSanitizer:
# scripts/test-asan.sh BUILD_DIR. The first report ends the process that made it, so the test
# fails. Leaks inside the system's libraries (the web engine, fonts, graphics) are not ours to
# mend and are listed in tests/sanitizers/lsan.supp.
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$source_dir/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec "$source_dir/scripts/test.sh" "$build"
