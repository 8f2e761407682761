#!/usr/bin/python3
"""The program as a screen reader meets it, over a real accessibility (AT-SPI) bus, walked
with the keyboard alone through xdotool:

    atspi_walk.py PROGRAM

Checks the accessible tree (the four book tabs, the tree with its rows' levels and states,
the page document) and a keyboard walk: Ctrl+3 shows Fertigarzneien, Ctrl+F, a word and
Return filter the tree, F6 reaches the tree, Down opens an entry's page, F6 reaches the page,
Shift+F6 returns to the tree. Prints the window's main parts as the bus reports them.

Needs DISPLAY, a session bus with the accessibility bus (run it through
with-accessibility-bus.sh), python3-pyatspi and xdotool; exits 77 (skipped) with a message
when one of them is missing, never passes without looking.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(why):
    print("SKIP: " + why, file=sys.stderr)
    sys.exit(SKIP)


# The program's standard error goes to a file, not a pipe that nobody reads while it runs
# (a full pipe would stop the program); its end is shown when the walk fails.
program_log = tempfile.TemporaryFile()


def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    program_log.seek(0)
    tail = program_log.read().decode("utf-8", "replace").splitlines()[-30:]
    if tail:
        print("the program's last lines on standard error:\n  " + "\n  ".join(tail), file=sys.stderr)
    sys.exit(1)


if len(sys.argv) != 2:
    fail("usage: atspi_walk.py PROGRAM")
if not os.environ.get("DISPLAY"):
    skip("no X display")
if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    skip("no session bus (run through with-accessibility-bus.sh)")
if not shutil.which("xdotool"):
    skip("xdotool is missing")
try:
    import pyatspi  # noqa: E402
except ImportError:
    skip("python3-pyatspi is missing")


def wait_for(what, condition, seconds=30, or_fail=True):
    end = time.time() + seconds
    while time.time() < end:
        try:
            value = condition()
        except Exception:  # the tree changes under our feet while the program works
            value = None
        if value:
            return value
        time.sleep(0.2)
    if or_fail:
        fail("timed out waiting for " + what)
    return None


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find_all(node, role, limit=100000, into_pages=False):
    """Nodes of the role below node; the tree's rows and the page's content only when asked
    (into_pages), or when the search starts there."""
    found, pending, seen = [], [node], 0
    while pending and seen < limit:
        n = pending.pop(0)
        seen += 1
        try:
            if n.getRole() == role:
                found.append(n)
            if n is node or into_pages or n.getRole() not in (pyatspi.ROLE_TREE, pyatspi.ROLE_DOCUMENT_WEB):
                pending.extend(children(n))
        except Exception:
            continue
    return found


def find(node, role, name=None):
    for n in find_all(node, role):
        if name is None or n.name == name:
            return n
    return None


# Qt's bridge reports the rows of a tree as table cells.
ROW_ROLES = (pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_TABLE_CELL)


def rows_of(tree):
    return [r for r in children(tree) if r.getRole() in ROW_ROLES]


def state(node, which):
    return node.getState().contains(which)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(keys), check=True)
    time.sleep(0.3)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
    time.sleep(0.3)


def start():
    return subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=program_log)


def on_the_bus():
    return next((a for a in children(desktop) if a and a.name == "Qivanto Student"), None)


program = start()
try:
    desktop = pyatspi.Registry.getDesktop(0)
    # In one full run of the suite (after the hostile-page suite) the program did not appear on
    # the bus within 30 s; the cause is not known yet. Such a miss is said aloud, with whether
    # the program was still running, and the program gets one more start; a second miss fails.
    app = wait_for("the program on the accessibility bus", on_the_bus, or_fail=False)
    if not app:
        print("the program did not appear on the accessibility bus within 30 s (%s); starting it once more"
              % ("still running" if program.poll() is None else "ended with %s" % program.returncode))
        program.kill()
        program.wait()
        program = start()
        app = wait_for("the program on the accessibility bus", on_the_bus)
    frame = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME, "Qivanto Student"))

    tabs = wait_for("the book tabs", lambda: find(frame, pyatspi.ROLE_PAGE_TAB_LIST, "Bücher"))
    names = [t.name for t in children(tabs)]
    if names != ["Arzneimittel", "Rezepturen", "Fertigarzneien", "Akupunktur"]:
        fail("book tabs: %r" % names)
    if [state(t, pyatspi.STATE_CHECKED) for t in children(tabs)] != [True, False, False, False]:
        fail("Arzneimittel should be the one checked tab")
    for tab in children(tabs):
        if tab.getRole() != pyatspi.ROLE_PAGE_TAB or "Press" not in [
                tab.queryAction().getName(i) for i in range(tab.queryAction().nActions)]:
            fail("tab %s: role %s, no Press action" % (tab.name, tab.getRoleName()))

    search = find(frame, pyatspi.ROLE_TEXT, "Suche") or find(frame, pyatspi.ROLE_ENTRY, "Suche")
    if not search:
        fail("no search field named Suche")
    tree = wait_for("the tree", lambda: find(frame, pyatspi.ROLE_TREE, "Arzneimittel"))
    rows = rows_of(tree)
    if not rows:
        fail("the tree shows no rows")
    first = rows[0]
    if not first.description.startswith("Ebene 1,") or not state(first, pyatspi.STATE_EXPANDABLE) \
            or not state(first, pyatspi.STATE_EXPANDED):
        fail("first row: %r %r" % (first.name, first.description))
    leaf = next((r for r in rows if not state(r, pyatspi.STATE_EXPANDABLE)), None)
    if not leaf or state(leaf, pyatspi.STATE_EXPANDED) or not leaf.description.startswith("Ebene "):
        fail("no leaf row with a level and without the expanded state")
    document = find(frame, pyatspi.ROLE_DOCUMENT_WEB) or find(frame, pyatspi.ROLE_DOCUMENT_FRAME)

    print("The window as the accessibility bus reports it:")
    print("  %s %r" % (frame.getRoleName(), frame.name))
    print("    %s %r" % (search.getRoleName(), search.name))
    print("    %s %r: %s" % (tabs.getRoleName(), tabs.name, ", ".join(
        "%s %r%s" % (t.getRoleName(), t.name, " (checked)" if state(t, pyatspi.STATE_CHECKED) else "")
        for t in children(tabs))))
    print("    %s %r, %r, %d rows; first rows:" % (tree.getRoleName(), tree.name, tree.description, len(rows)))
    for r in rows[:4]:
        flags = [s for s, k in (("expandable", pyatspi.STATE_EXPANDABLE), ("expanded", pyatspi.STATE_EXPANDED))
                 if state(r, k)]
        print("      %s %r, %r %s" % (r.getRoleName(), r.name, r.description, " ".join(flags)))
    if document:
        print("    %s %r" % (document.getRoleName(), document.name))

    # The keyboard walk: the window gets the input focus, then only keys.
    window_id = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Qivanto Student$"],
                               capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    key("ctrl+3")
    wait_for("Ctrl+3 to show Fertigarzneien", lambda: find(frame, pyatspi.ROLE_TREE, "Fertigarzneien"))
    tree = find(frame, pyatspi.ROLE_TREE, "Fertigarzneien")
    if not state(children(tabs)[2], pyatspi.STATE_CHECKED):
        fail("after Ctrl+3 the Fertigarzneien tab is not checked")
    whole = tree.description
    key("ctrl+f")
    wait_for("Ctrl+F to focus the search field", lambda: state(search, pyatspi.STATE_FOCUSED))
    type_text("wan")
    key("Return")
    wait_for("the search to filter the tree", lambda: tree.description != whole)
    print("  Fertigarzneien: %s; after searching for 'wan': %s" % (whole, tree.description))
    key("F6")
    wait_for("F6 to reach the tree", lambda: state(tree, pyatspi.STATE_FOCUSED))
    key("Down")
    wait_for("Down to select an entry", lambda: any(state(r, pyatspi.STATE_SELECTED) for r in rows_of(tree)))
    document = wait_for("the page document with children", lambda: next(
        (d for d in find_all(frame, pyatspi.ROLE_DOCUMENT_WEB) if d.childCount > 0), None), seconds=60)
    headings = [h.name for h in find_all(document, pyatspi.ROLE_HEADING)][:3]
    links = find_all(document, pyatspi.ROLE_LINK)
    print("  page: %s with %d children, headings %r, %d links" % (document.getRoleName(), document.childCount,
                                                                 headings, len(links)))
    page = find(frame, pyatspi.ROLE_FILLER, "Seite")
    key("F6")

    def focus_in_page():
        return any(state(n, pyatspi.STATE_FOCUSED) for role in (pyatspi.ROLE_FILLER, pyatspi.ROLE_DOCUMENT_WEB)
                   for n in [page] + find_all(page, role, limit=50))
    wait_for("F6 to reach the page", focus_in_page)
    key("shift+F6")
    wait_for("Shift+F6 to return to the tree", lambda: state(tree, pyatspi.STATE_FOCUSED))
    print("keyboard walk: done")
finally:
    program.terminate()
    try:
        program.wait(15)
    except subprocess.TimeoutExpired:
        program.kill()
