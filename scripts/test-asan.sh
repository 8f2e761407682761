#!/usr/bin/env bash
# Runs the whole test suite on a build with AddressSanitizer and UndefinedBehaviorSanitizer:
# scripts/test-asan.sh BUILD_DIR. The first report ends the process that made it, so its test
# fails. Leaks inside the system's libraries (the web engine, fonts) are not ours to mend and
# are listed in tests/sanitizers/lsan.supp.
#
# The web engine frees some of its own objects with a sized delete of a smaller type, which
# AddressSanitizer reports as new-delete-type-mismatch from inside libQt6WebEngineCore; the
# suites labelled "webengine" run without that one check, every other check stays on.
#
# Under an X server Qt probes GLX, and Mesa's libGLX_mesa loads its driver (swrast_dri.so and its
# hard links iris_dri.so, radeonsi_dri.so, ...) and unloads it again when the display closes,
# before the leak check at exit. The driver's own allocations then look leaked and come from an
# "<unknown module>" that no suppression can name. Preloading the driver keeps it mapped to the
# end: what it still holds stays reachable from its data and is no leak, and anything that does
# leak is reported with a name. Every other library, and our own code, is checked as before.
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
options="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$source_dir/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
ASAN_OPTIONS=$options "$source_dir/scripts/test.sh" "$build" -LE 'webengine|repro' || status=1
preload=${LD_PRELOAD:-}
for driver in /usr/lib/*/dri/swrast_dri.so; do
    if [[ -f $driver ]]; then preload="${preload:+$preload:}$driver"; fi
done
LD_PRELOAD=$preload ASAN_OPTIONS=$options:new_delete_type_mismatch=0 \
    "$source_dir/scripts/test.sh" "$build" -L webengine || status=1
exit $status
