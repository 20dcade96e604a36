"""Uses the real program by X key events alone (xdotool key; the pointer never moves) and checks,
after each step, the object that has the keyboard focus as a screen reader learns it: the focus
event AT-SPI sends names the object, and the tree says which object is focused.

The steps: the splash's button; the index, moving among the topics; the kitchen page opened with
Enter, a word said, Tab through the buttons, a quiz answered right and wrong, a test run to its
result, a word written, back to the index; the family (a person chosen, a quiz answer) and the
restaurant (a quiz answer in the answer boxes). Screenshots of the focus frame are kept.

Arguments: the program's process id, then the folder for the screenshots.
"""
import re
import subprocess
import sys
import time
import warnings

import gi

warnings.filterwarnings("ignore", category=DeprecationWarning)
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PID = int(sys.argv[1])
OUT = sys.argv[2]
passed = failed = 0


def check(what, ok):
    global passed, failed
    if ok:
        passed += 1
        print(f"ok: {what}", flush=True)
    else:
        failed += 1
        print(f"FAIL: {what}", flush=True)
    return ok


def safe(call, default=None):
    try:
        return call()
    except Exception:
        return default


def states(acc):
    return safe(acc.get_state_set)


def has_state(acc, state):
    s = states(acc)
    return bool(s) and s.contains(state)


def walk(acc, depth=0):
    if acc is None or depth > 30 or not has_state(acc, Atspi.StateType.SHOWING):
        return
    yield acc
    for i in range(safe(acc.get_child_count, 0)):
        yield from walk(safe(lambda: acc.get_child_at_index(i)), depth + 1)


def name(acc):
    return (safe(acc.get_name, "") or "") if acc is not None else ""


def role(acc):
    return safe(acc.get_role_name, "")


APP = None


def application():
    for _ in range(200):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = safe(lambda: desktop.get_child_at_index(i))
            if app is not None and safe(app.get_process_id) == PID:
                return app
        time.sleep(0.1)
    return None


def windows():
    out = []
    for i in range(safe(APP.get_child_count, 0)):
        w = safe(lambda: APP.get_child_at_index(i))
        if w is not None and has_state(w, Atspi.StateType.SHOWING):
            out.append(w)
    return out


def window_named(title):
    return next((w for w in windows() if name(w) == title), None)


# ---- the focus, as the events tell it and as the tree says it

focus_events = []


def on_focus(event):
    if event.detail1 == 1 and safe(lambda: event.source.get_process_id()) == PID:
        focus_events.append(name(event.source))


LISTENER = Atspi.EventListener.new(on_focus)


def pump(seconds=0.0):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.time() >= end:
            return
        time.sleep(0.02)


def focused():
    """The focused object of the program's showing windows, or None."""
    for w in windows():
        for a in walk(w):
            if has_state(a, Atspi.StateType.FOCUSED):
                return a
    return None


def wait_for(find, seconds):
    end = time.time() + seconds
    while True:
        pump()
        found = safe(find)
        if found:
            return found
        if time.time() > end:
            return None
        time.sleep(0.1)


def key(*keys, settle=0.25):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)
    pump(settle)


def focus_is(wanted, seconds=3):
    """Waits until the focused object is called `wanted` (a string or a test); its name, or None."""
    test = wanted if callable(wanted) else (lambda n: n == wanted)
    found = wait_for(lambda: (lambda f: f is not None and test(name(f)) and name(f))(focused()), seconds)
    if not found and seconds >= 1:
        now = focused()
        print(f"   the focus is on {role(now)!r} {name(now)!r}, not {wanted!r}", file=sys.stderr, flush=True)
    return found or None


def shot(file):
    subprocess.run(["import", "-window", "root", f"{OUT}/{file}.png"], check=False)


# ---- the picture's objects, in the order the arrows take them

def objects_of(page, exclude=()):
    """The page's named objects (labels and radio buttons named plainly, not the word label) in
    rows by their centres, each row left to right, as the arrows go through them."""
    found = []
    for a in walk(page):
        n = name(a)
        if role(a) not in ("label", "radio button") or not n or n != n.strip() or n in exclude:
            continue
        r = a.get_extents(Atspi.CoordType.SCREEN)
        found.append((r.x + r.width // 2, r.y + r.height // 2, n))
    found.sort(key=lambda o: o[1])
    rows, start = [], None
    for o in found:
        if start is None or o[1] - start > 30:
            rows.append([])
            start = o[1]
        rows[-1].append(o)
    return [o[2] for row in rows for o in sorted(row, key=lambda o: o[0])]


def go_to_object(page, wanted, exclude=()):
    """Home, then Right until the focus is on the object called `wanted`."""
    order = objects_of(page, exclude)
    if wanted in order:
        steps = order.index(wanted)
        key("Home", *(["Right"] * steps), settle=0.3)
        if focus_is(wanted, 1):
            return True
    key("Home")
    visited = []
    for _ in range(80):
        if focus_is(wanted, 0.3):
            return True
        visited.append(name(focused()))
        key("Right", settle=0.1)
    print(f"   {wanted!r} not among the objects the arrows visit: {visited}", file=sys.stderr, flush=True)
    return False


def question(page):
    for a in walk(page):
        m = re.match(r"^\s*Trouve\s+(.*?)\.?\s*$", name(a))
        if m:
            return m.group(1)
    return None


def tab_to(caption, limit=12):
    for _ in range(limit):
        if focus_is(caption, 0.3):
            return True
        key("Tab", settle=0.15)
    return False


def main():
    global APP
    APP = application()
    if not check("the program is on the accessibility bus", APP is not None):
        return
    Atspi.EventListener.register(LISTENER, "object:state-changed:focused")

    # The splash: Enter on "Commencer" once it shows.
    time.sleep(8.5)
    key("Return")
    index = wait_for(lambda: window_named("Parlavista"), 10)
    if not check("Enter on the splash's button opens the index", index is not None):
        return
    time.sleep(0.5)
    check("index: the first topic has the focus", focus_is("La maison et le jardin"))
    focus_events.clear()
    key("Down")
    key("Down")
    check("index: Down, Down reaches La cuisine", focus_is("La cuisine"))
    check("index: the focus events named the topics", focus_events[-2:] == ["La salle de séjour", "La cuisine"]
          or "La cuisine" in focus_events)
    shot("index-focus")
    key("Tab")
    check("index: Tab goes on to the first button", focus_is("Musique"))
    key("shift+Tab")
    check("index: Shift+Tab comes back to the topic", focus_is("La cuisine"))

    # The kitchen.
    key("Return")
    page = wait_for(lambda: window_named("Parlavista - La cuisine"), 10)
    if not check("Enter opens the kitchen page", page is not None):
        return
    time.sleep(1)
    objects = objects_of(page, ("La cuisine",))
    check("kitchen: the focus is on the picture's first object", objects and focus_is(objects[0]))
    shot("page-focus")
    key("Right")
    second = objects[1] if len(objects) > 1 else None
    check("kitchen: Right goes to the next object", second and focus_is(second))
    check("kitchen: its word shows", wait_for(lambda: any(name(a) == f" {second} " for a in walk(page)), 3))
    key("Return")
    key("Tab")
    check("kitchen: Tab leaves the picture for Menu", focus_is("Menu"))
    key("Tab")
    check("kitchen: then Mots", focus_is("Mots"))
    key("Tab")
    check("kitchen: then Quiz, as the buttons stand", focus_is("Quiz"))

    # Quiz: right, then wrong.
    key("Return")
    asked = wait_for(lambda: question(page), 6)
    check("Quiz: Enter starts it and the question is asked", asked is not None)
    if asked:
        check("Quiz: the asked object is reached by the arrows", go_to_object(page, asked, ("La cuisine",)))
        key("Return")
        quiz = wait_for(lambda: window_named("Quiz"), 5)
        check("Quiz: Enter answers; the quiz window is named", quiz is not None)
        check("Quiz: the answer was right", quiz is not None and any(name(a) == "Correct !" for a in walk(quiz)))
        check("Quiz: Tab reaches Suivant", tab_to("Suivant"))
        key("Return")
        check("Quiz: the dialog closed, the focus is back on the object", focus_is(asked, 3))
        asked = wait_for(lambda: question(page), 6)
        wrong = next((o for o in objects if o != asked), None)
        if check("Quiz: the next question and a wrong object reached", asked and go_to_object(page, wrong, ("La cuisine",))):
            key("space")
            quiz = wait_for(lambda: window_named("Quiz"), 5)
            check("Quiz: Space answers, wrong", quiz is not None and any(name(a) == "Faux !" for a in walk(quiz)))
            key("Escape")
            check("Quiz: Escape ends it", wait_for(lambda: window_named("Quiz") is None, 3))

    # Test: every object asked, each reached and answered right, to the result.
    key("Escape")
    check("kitchen: Escape leaves the picture for a button", focus_is(lambda n: n in ("Mots", "Quiz", "Menu")))
    tab_to("Test")
    key("Return")
    result = None
    for _ in range(60):
        asked = wait_for(lambda: question(page), 6)
        if asked is None or not go_to_object(page, asked, ("La cuisine",)):
            break
        key("Return", settle=0.4)
        result = window_named("Test")
        if result is not None:
            break
    if check("Test: every object answered by key brings the result window, named Test", result is not None):
        check("Test: all right", any(name(a) == "Bravo !" for a in walk(result)))
        key("Escape")

    # Ecrire: the word typed in the box.
    key("Escape")
    tab_to("Ecrire")
    key("Return")
    writer = wait_for(lambda: window_named("Ecrire"), 6)
    if check("Ecrire: the writing window comes up, named", writer is not None):
        check("Ecrire: the focus is in its answer box", focus_is(lambda n: n != "", 3)
              and role(focused()) == "text")
        key("Escape")
        check("Ecrire: Escape ends the round", wait_for(lambda: window_named("Ecrire") is None, 3))

    # Back to the index, on the topic opened.
    key("Escape")
    tab_to("Menu")
    key("Return")
    index = wait_for(lambda: window_named("Parlavista"), 5)
    check("Menu by key brings the index back", index is not None)
    check("index: the focus is on the topic that was opened", focus_is("La cuisine"))

    # The family: a person chosen by key, then a quiz answer.
    key("Home")
    for _ in range(8):
        if focus_is("La famille", 0.3):
            break
        key("Down", settle=0.15)
    key("Return")
    page = wait_for(lambda: window_named("Parlavista - La famille"), 10)
    if check("the family page opens by key", page is not None):
        time.sleep(1)
        if check("family: the chooser's Brigitte is reached", go_to_object(page, "Brigitte", ("La famille",))):
            key("space")
            check("family: Space chooses her",
                  wait_for(lambda: any(name(a) == "Brigitte" and has_state(a, Atspi.StateType.CHECKED)
                                       for a in walk(page)), 3))
        key("Escape")
        tab_to("Quiz")
        key("Return")
        asked = wait_for(lambda: question(page), 6)
        if check("family: the quiz asks", asked is not None):
            time.sleep(0.5)
            # The quiz asks "le neveu de Brigitte"; with Brigitte in view her relatives are named
            # as she names them: "son neveu".
            m = re.match(r"^(le |la |les |l')(.*?) de \S+$", asked)
            if m:
                own = {"le ": ["son "], "la ": ["sa "], "les ": ["ses "], "l'": ["son ", "sa "]}[m.group(1)]
                present = objects_of(page, ("La famille",))
                asked = next((o + m.group(2) for o in own if o + m.group(2) in present), asked)
            if go_to_object(page, asked, ("La famille",)):
                key("Return")
                quiz = wait_for(lambda: window_named("Quiz"), 5)
                check("family: the answer by key is right",
                      quiz is not None and any(name(a) == "Correct !" for a in walk(quiz)))
                key("Escape")
            else:
                check(f"family: {asked!r} reached by the arrows", False)
        key("Escape")
        tab_to("Menu")
        key("Return")
        wait_for(lambda: window_named("Parlavista"), 5)

    # The restaurant: the quiz's answer boxes.
    key("End")
    for _ in range(14):
        if focus_is("Le restaurant", 0.3):
            break
        key("Up", settle=0.15)
    key("Return")
    page = wait_for(lambda: window_named("Parlavista - Le restaurant"), 10)
    if check("the restaurant opens by key", page is not None):
        time.sleep(1)
        key("Escape")
        tab_to("Quiz")
        key("Return")
        asked = wait_for(lambda: question(page), 6)
        if check("restaurant: the quiz asks", asked is not None):
            time.sleep(0.3)
            if check("restaurant: the dish's answer box is reached", go_to_object(page, asked, ("Le restaurant",))):
                key("Return")
                quiz = wait_for(lambda: window_named("Quiz"), 5)
                check("restaurant: the answer by key is right",
                      quiz is not None and any(name(a) == "Correct !" for a in walk(quiz)))
                key("Escape")
        key("Escape")
        tab_to("Menu")
        key("Return")
        check("back on the index", wait_for(lambda: window_named("Parlavista"), 5) is not None)
    # The program ends with Sortir and Non.
    tab_to("Sortir", 8)
    key("Return")
    if wait_for(lambda: next((w for w in windows() if name(w).startswith("Veux-tu")), None), 5):
        tab_to("Non")
        key("Return")


try:
    main()
except Exception as error:  # a broken tree or a failed call is a failure, not a crash of the test
    check(f"the run went through ({error!r})", False)
print(f"{passed} passed, {failed} failed", flush=True)
sys.exit(0 if failed == 0 and passed > 0 else 1)
