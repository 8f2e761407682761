#!/usr/bin/env bash
# Runs the suites that read the library on several threads (the archive, the books, the start of
# the program) on a build with ThreadSanitizer: scripts/test-tsan.sh BUILD_DIR. The first report
# ends the process that made it, so its test fails.
#
# Our threads are std::thread and hand their work over with the standard library; all of that
# code is instrumented, and a race in it is reported (tried with a planted one in the book
# reader: both the catalogue and the start-up suites stop on it). The system's libraries are
# not built with ThreadSanitizer and synchronise in ways it cannot see: Qt hands work to its
# thread pools and waits on futexes of its own, the web engine runs Chromium's threads with
# their own locks. ignore_noninstrumented_modules leaves the calls those libraries make
# unwatched, rather than a suppression list that would match every stack passing through Qt's
# event loop, our own included. The one suppression left, in tests/sanitizers/tsan.supp,
# names the web engine's own threads that it leaves running at the end.
#
# The suites that start children through QProcess (app_faults, app_signals) are left out: this
# ThreadSanitizer (clang 14) stops on a failed check of its own in the clone() that Qt's process
# start uses, before the child runs. The start-up they exercise is the one app_lifecycle runs.
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
options="halt_on_error=1:abort_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1"
export TSAN_OPTIONS="$options:suppressions=$source_dir/tests/sanitizers/tsan.supp"
# After a report QtTest would try to attach a debugger for a stack trace and wait for it.
export QTEST_DISABLE_STACK_DUMP=1
suites='^(catalogue_(archive|bookfile|booktree|textsearch|treeview)|app_window|app_lifecycle_.*)$'
exec "$source_dir/scripts/test.sh" "$build" -R "$suites"
