#!/usr/bin/env bash
# screenshot.sh PROGRAM OUT.png
# Photographs the program's window on a private virtual display (1400x900): starts PROGRAM, waits
# for its main window, selects an entry of the book tree so that a page shows, saves the window
# alone as OUT.png and ends the program. Works without any desktop; needs the Debian packages
# xvfb, x11-utils, xdotool and imagemagick (scripts/setup-deps.sh installs them).
#   SCREENSHOT_ROW=N    select the N-th visible row of the tree, counting from 0 (default 0)
#   SCREENSHOT_WAIT=S   seconds for the page to render before the picture (default 3)
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 PROGRAM OUT.png" >&2
    exit 2
fi
program=$1
out=$2
row=${SCREENSHOT_ROW:-0}
settle=${SCREENSHOT_WAIT:-3}
title="Qivanto Student"

missing=()
for tool in Xvfb xdpyinfo xwininfo xdotool import; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "$0: missing ${missing[*]}; run scripts/setup-deps.sh" >&2
    exit 1
fi
[ -x "$program" ] || { echo "$0: $program is not an executable program" >&2; exit 1; }

work=$(mktemp -d)
chmod 700 "$work"
xvfb_pid=
program_pid=
finish() {
    if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap finish EXIT

# Xvfb picks a free display itself and reports its number on the given descriptor.
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "$0: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# No GPU on a virtual display: the web engine renders in software from the start.
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu \
    QT_LOGGING_RULES=qt.webenginecontext.info=false "$program" >"$work/program.log" 2>&1 &
program_pid=$!

# The program's windows carry its name as their X class; the main window also as its title.
class_pattern="^$title\$"
windows=
for _ in $(seq 300); do
    windows=$(xdotool search --onlyvisible --class "$class_pattern" 2>/dev/null || true)
    [ -n "$windows" ] && break
    if ! kill -0 "$program_pid" 2>/dev/null; then
        cat "$work/program.log" >&2
        echo "$0: the program ended before its window appeared" >&2
        exit 1
    fi
    sleep 0.1
done
if [ -z "$windows" ]; then
    cat "$work/program.log" >&2
    echo "$0: no window of '$title' after 30 seconds" >&2
    exit 1
fi
sleep 1
windows=$(xdotool search --onlyvisible --class "$class_pattern" 2>/dev/null || true)
window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1 || true)
# When the program cannot read its library it shows its error dialog instead of the main window.
if [ -z "$window" ] || [ "$(echo "$windows" | wc -l)" -ne 1 ]; then
    cat "$work/program.log" >&2
    echo "$0: the program shows a dialog instead of its main window (is the library missing?); no picture taken" >&2
    exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$window")"

# A click into the tree's lower half gives it the keyboard; Home then selects the first row,
# and each Down the next, so which entry shows does not depend on where the rows are drawn.
xdotool mousemove --sync --window "$window" 100 $((HEIGHT * 3 / 4)) click 1
sleep 0.5
xdotool key Home
for _ in $(seq "$row"); do xdotool key Down; done
# Park the pointer off the window, so no hover highlight ends up in the picture.
xdotool mousemove --sync 1399 899
sleep "$settle"

if ! kill -0 "$program_pid" 2>/dev/null; then
    cat "$work/program.log" >&2
    echo "$0: the program ended while its picture was being taken" >&2
    exit 1
fi
mkdir -p "$(dirname "$out")"
import -silent -window "$window" png:"$work/shot.png"
mv "$work/shot.png" "$out"
echo "saved $out ($(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'))"
