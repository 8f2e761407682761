#!/usr/bin/env bash
# Starts the built program. On a machine without a display it runs under a virtual one.
set -euo pipefail
program=$1
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting under xvfb-run (the window is not visible)." >&2
    exec xvfb-run -a -s "-screen 0 1400x900x24" "$program"
fi
exec "$program"
