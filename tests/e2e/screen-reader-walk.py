#!/usr/bin/python3
# A screen reader's walk of a program's windows over AT-SPI, as Orca makes it: the whole tree (names,
# roles, states, extents, children) is read before and after each page switch, every page in turn.
#   screen-reader-walk.py <pid> <rounds> <page,page,...>
# Exit status: 0 walked; 2 the program never showed up on the accessibility bus; 3 a page's sidebar item
# was not found; 4 the program left the bus during the walk; 5 a control the keyboard stops at has no name
# (checked on every page of the first round, so a reader has something to say at each Tab stop).
import subprocess
import sys
import time

import pyatspi

pid, rounds, pages = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3].split(",")
SIDEBAR_ROLES = (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PAGE_TAB,
                 pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_TABLE_CELL)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        try:
            candidate = desktop.getChildAtIndex(i)
            if candidate is not None and candidate.get_process_id() == pid:
                return candidate
        except Exception:
            pass
    return None


def walk(node, depth=0):
    """Reads every object below node; how many were read."""
    read = 1
    try:
        node.name
        node.getRole()
        node.getState().getStates()
        try:
            node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            pass
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None and depth < 80:
                read += walk(child, depth + 1)
    except Exception:
        pass  # objects go while they are read (a page switch): a reader takes the error and goes on
    return read


def unnamed_stops(node, path="", depth=0):
    """The focusable, shown objects below node without a name, each by its role and place."""
    found = []
    try:
        states = node.getState()
        role = node.getRoleName()
        here = path + "/" + role
        if (states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING)
                and not (node.name or "").strip()):
            found.append(here)
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None and depth < 80:
                found += unnamed_stops(child, here + "[%d]" % i, depth + 1)
    except Exception:
        pass
    return found


def find(node, name):
    try:
        if node.name == name and node.getRole() in SIDEBAR_ROLES:
            return node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                found = find(child, name)
                if found is not None:
                    return found
    except Exception:
        pass
    return None


def choose(item):
    try:
        item.queryAction().doAction(0)
    except NotImplementedError:
        e = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(e.x + e.width // 2), str(e.y + e.height // 2),
                        "click", "1"], check=True)


deadline = time.time() + 60
app = None
while app is None and time.time() < deadline:
    app = application()
    if app is None:
        time.sleep(0.2)
if app is None:
    print("the program never showed up on the accessibility bus", flush=True)
    sys.exit(2)
unnamed = {}
for round_ in range(1, rounds + 1):
    for page in pages:
        before = walk(app)
        item = None
        for _ in range(50):  # the sidebar of the page just shown may still be on its way
            item = find(app, page)
            if item is not None:
                break
            time.sleep(0.1)
        if item is None:
            if application() is None:
                print("round", round_, page, ": the program left the accessibility bus", flush=True)
                sys.exit(4)
            print("round", round_, ": no sidebar item", page, flush=True)
            sys.exit(3)
        choose(item)
        time.sleep(0.05)
        after = walk(app)
        if round_ == 1:
            time.sleep(0.5)  # the page's columns are laid out on the turns after the switch
            for stop in unnamed_stops(app):
                unnamed.setdefault(stop, page)
        print("round", round_, page, before, after, flush=True)
print("walked", rounds, "rounds", flush=True)
if unnamed:
    for stop, page in sorted(unnamed.items()):
        print("unnamed Tab stop on", page, ":", stop, flush=True)
    sys.exit(5)
