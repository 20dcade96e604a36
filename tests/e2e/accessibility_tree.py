"""Reads the real program's accessibility tree through AT-SPI, as a screen reader does, and drives
the program the way a person does: buttons through their AT-SPI press action, the picture's
objects and the topic titles (labels, which have no action) with X pointer clicks where AT-SPI says
they are, and keys as X key events. It checks what a screen reader would say on the index, on the
kitchen page in each of its five modes, and in every dialog on the way: the language chooser, the
Help window, the Sentences dialog, the quiz, writing and test dialogs with their result screens,
the test review, the name box and the yes/no prompt.

Arguments: the program's process id, then the folder for the list of names it found.
Prints one "ok: ..." or "FAIL: ..." line per check and exits non-zero when a check failed.
"""
import re
import subprocess
import sys
import time

import warnings

import gi

# The bindings of Debian 12's AT-SPI call some of the calls used here deprecated; they work.
warnings.filterwarnings("ignore", category=DeprecationWarning)
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

PID = int(sys.argv[1])
OUT = sys.argv[2]
passed = failed = 0
names_seen = []


def check(what, ok):
    global passed, failed
    if ok:
        passed += 1
        print(f"ok: {what}", flush=True)
    else:
        failed += 1
        print(f"FAIL: {what}", flush=True)
    return ok


# ---- reading the tree

def safe(call, default=None):
    try:
        return call()
    except Exception:  # an object that went away while it was read
        return default


def showing(acc):
    states = safe(acc.get_state_set)
    return bool(states) and states.contains(Atspi.StateType.SHOWING)


def walk(acc, depth=0):
    """Every showing object under acc, acc included."""
    if acc is None or depth > 30 or not showing(acc):
        return
    yield acc
    for i in range(safe(acc.get_child_count, 0)):
        yield from walk(safe(lambda: acc.get_child_at_index(i)), depth + 1)


def role(acc):
    return safe(acc.get_role_name, "")


def name(acc):
    return safe(acc.get_name, "") or ""


def description(acc):
    return safe(acc.get_description, "") or ""


def application():
    for _ in range(200):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = safe(lambda: desktop.get_child_at_index(i))
            if app is not None and safe(app.get_process_id) == PID:
                return app
        time.sleep(0.1)
    return None


APP = None


def windows():
    out = []
    for i in range(safe(APP.get_child_count, 0)):
        w = safe(lambda: APP.get_child_at_index(i))
        if w is not None and showing(w):
            out.append(w)
    return out


def controls(window, wanted_role=None):
    return [a for a in walk(window) if wanted_role is None or role(a) == wanted_role]


def names_of(window, wanted_role):
    return [name(a) for a in controls(window, wanted_role)]


def wait_for(find, seconds):
    """Calls find() until it gives something, for up to `seconds`; returns it or None."""
    end = time.time() + seconds
    while True:
        found = safe(find)
        if found:
            return found
        if time.time() > end:
            return None
        time.sleep(0.1)


def window_with_button(caption):
    """The showing dialog (a window without a title) that holds a showing push button of that
    caption; the index and the pages, titled, are not searched."""
    for w in windows():
        if name(w).startswith("Parlavista"):
            continue
        if caption in names_of(w, "push button"):
            return w
    return None


def window_named(title):
    for w in windows():
        if name(w) == title:
            return w
    return None


def button(window, caption):
    for a in controls(window, "push button"):
        if name(a) == caption:
            return a
    return None


def press(window, caption):
    """Presses a push button through its AT-SPI action, as a screen reader user does."""
    b = button(window, caption)
    if b is None:
        return False
    for i in range(b.get_n_actions()):
        if b.get_action_name(i).lower() in ("press", "click"):
            return b.do_action(i)
    return b.do_action(0)


_still = {}
spot_set = []  # the objects of the picture, which do not move


def extents(acc, still=False):
    """Where acc is on the screen; `still`: an object that does not move, asked once."""
    if still and id(acc) in _still:
        return _still[id(acc)]
    r = acc.get_extents(Atspi.CoordType.SCREEN)
    box = r.x, r.y, r.width, r.height
    if still:
        _still[id(acc)] = box
    return box


def click_at(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)


def point_in(acc, avoid=()):
    """A point of acc that none of `avoid` (smaller objects, the word label) covers, or None."""
    x, y, w, h = extents(acc, still=True)
    # The objects of the picture stay where they are; the word label moves with each question.
    boxes = [extents(a, still=a in spot_set) for a in avoid if a is not acc]
    for fy in (50, 30, 70, 20, 80, 10, 90):
        for fx in (50, 30, 70, 20, 80, 10, 90):
            px, py = x + w * fx // 100, y + h * fy // 100
            if not any(bx <= px < bx + bw and by <= py < by + bh and bw * bh <= w * h for bx, by, bw, bh in boxes):
                return px, py
    return None


def click(acc, avoid=()):
    point = point_in(acc, avoid)
    if point is not None:
        click_at(*point)
    return point is not None


# ---- what every window must offer a screen reader

OBJECT_NAME = re.compile(r"^(Command\d|Com[A-Z]\w*|Label\d|Picture\d|Image\d|Text\d|Buttons|PageSelector|ClickFrame|Shape\d|Arrow|Invisible|NextPolish)")


def general_checks(window, title):
    buttons = controls(window, "push button")
    texts = controls(window, "text")
    named = [a for a in walk(window) if name(a)]
    names_seen.extend(f"{title}\t{role(a)}\t{name(a)}" for a in named)
    check(f"{title}: every button has a name", buttons and all(name(b) for b in buttons))
    check(f"{title}: every text box has a name", all(name(t) for t in texts))
    check(f"{title}: no control is named by its program name",
          not [name(a) for a in named if OBJECT_NAME.match(name(a))])


def has_all(window, wanted_role, wanted):
    present = set(names_of(window, wanted_role))
    missing = [w for w in wanted if w not in present]
    if missing:
        print(f"   missing {wanted_role}s: {missing}; present: {sorted(present)}", flush=True)
    return not missing


# ---- the run

def main():
    global APP
    APP = application()
    if not check("the program is on the accessibility bus", APP is not None):
        return

    # The splash: the button comes last.
    splash = wait_for(lambda: window_with_button("Commencer"), 15)
    check("the splash offers Commencer", splash is not None)
    if splash is None:
        return
    general_checks(splash, "splash")
    check("splash: the title parts are read", has_all(splash, "label", ["PARLA", "VIS", "TA"]))
    press(splash, "Commencer")

    index = wait_for(lambda: window_named("Parlavista"), 10)
    if not check("the index is the window Parlavista", index is not None):
        return
    time.sleep(0.5)
    general_checks(index, "index")
    check("index: the headings and topic titles are read by their captions",
          has_all(index, "label", ["La maison et la famille", "L'éducation et les loisirs", "On sort",
                                    "La cuisine", "La salle de bains", "Le restaurant", "Où aller?",
                                    "L'alphabet", "Le zoo"]))
    check("index: 36 topic titles and 3 headings", len([n for n in names_of(index, "label") if n]) >= 39)
    check("index: the four buttons by their captions",
          has_all(index, "push button", ["Musique", "Notes", "Bulletin", "Sortir"]))

    # Help: with no language chosen yet, the chooser comes first.
    press(index, "Notes")
    chooser = wait_for(lambda: window_with_button("Cancel"), 5)
    if check("Notes asks for a language first", chooser is not None):
        general_checks(chooser, "language chooser")
        check("language chooser: the flags by what they show",
              has_all(chooser, "push button", ["flag of the United Kingdom", "flag of France", "flag of Germany",
                                               "flag of Spain", "flag of Poland"]))
        check("language chooser: the language names",
              has_all(chooser, "label", ["English", "Français", "Deutsch", "Español", "Polski"]))
        press(chooser, "flag of the United Kingdom")
    help_window = wait_for(lambda: window_with_button("Close"), 5)
    if check("the Help window comes up", help_window is not None):
        time.sleep(0.3)
        general_checks(help_window, "Help")
        check("Help: Back, Next and Close", has_all(help_window, "push button", ["Back", "Next", "Close"]))
        check("Help: the page title is read", "Parlavista" in names_of(help_window, "label"))
        key("Escape")
        check("Help: Escape closes it", wait_for(lambda: window_with_button("Close") is None, 3))

    # The kitchen page.
    title = next((a for a in controls(index, "label") if name(a) == "La cuisine"), None)
    click(title)
    page = wait_for(lambda: window_named("Parlavista - La cuisine"), 10)
    if not check("the kitchen page opens", page is not None):
        return
    time.sleep(0.8)
    general_checks(page, "kitchen, Mots")
    check("kitchen: the mode buttons by their captions",
          has_all(page, "push button", ["Menu", "Mots", "Phrases", "Quiz", "Ecrire", "Test"]))
    picture = next((a for a in walk(page) if name(a) == "La cuisine"), None)
    check("kitchen: the page picture is named by its topic", picture is not None)
    check("kitchen: and described by what it shows",
          picture is not None and description(picture).startswith('page picture of "La cuisine"'))
    label_names = names_of(page, "label")
    # The objects: named labels other than the picture and the word label (whose caption has
    # spaces around it).
    hotspots = [a for a in controls(page, "label") if name(a) and name(a) == name(a).strip()]
    check("kitchen: the objects in the picture are named by their French words",
          all(w in label_names for w in ["le frigo", "la table", "la cuisinière", "une machine à laver"]))
    spots = {name(a): a for a in hotspots if name(a) not in ("La cuisine",)}
    spot_set.extend(spots.values())

    # Words: resting the pointer on an object shows its word.
    x, y = point_in(spots["le frigo"], spots.values())
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    # The word label joins the object itself among the labels read.
    check("Mots: the word shown is read",
          wait_for(lambda: len([n for n in names_of(page, "label") if "frigo" in n]) >= 2, 3))

    # Sentences.
    press(page, "Phrases")
    sentences = wait_for(lambda: window_with_button("Répéter"), 10)
    if check("Phrases: the Sentences dialog comes up", sentences is not None):
        general_checks(sentences, "Sentences")
        check("Sentences: Suivant, Répéter, Finir",
              has_all(sentences, "push button", ["Suivant", "Répéter", "Finir"]))
        general_checks(page, "kitchen, Phrases")
        key("Escape")
        check("Sentences: Escape ends the run", wait_for(lambda: window_with_button("Répéter") is None, 3))

    def question():
        """The word asked by the label " Trouve le frigo.  ", or None."""
        for n in names_of(page, "label"):
            m = re.match(r"^\s*Trouve\s+(.*?)\.?\s*$", n)
            if m:
                return m.group(1)
        return None

    word_label = lambda: next((a for a in controls(page, "label") if re.match(r"^\s*Trouve", name(a))), None)

    def answer(right):
        asked = wait_for(question, 6)
        if asked is None:
            return None
        target = spots.get(asked) if right else None
        if target is None:
            target = next(a for n, a in spots.items() if n != asked)
        avoid = list(spots.values()) + [x for x in [word_label()] if x is not None]
        click(target, avoid)
        return asked

    # Quiz: ten questions answered right.
    press(page, "Quiz")
    check("Quiz: the question is read", wait_for(question, 6) is not None)
    general_checks(page, "kitchen, Quiz")
    final = None
    # Ten right answers end the run. A click the program did not take as the answer (the pointer
    # still travelling, a word whose object the reader had not yet listed) is tried again, and
    # said on stderr, so that the check is about the final screen.
    for n in range(30):
        asked = answer(True)
        quiz = wait_for(lambda: window_with_button("Finir"), 6)
        if quiz is None:
            print(f"quiz: no answer screen after clicking {asked!r}; trying again", file=sys.stderr)
            spots.update({name(a): a for a in controls(page, "label") if name(a) and name(a) == name(a).strip()
                          and name(a) != "La cuisine"})
            answer(True)
            quiz = wait_for(lambda: window_with_button("Finir"), 6)
            if quiz is None:
                break
        if n == 0:
            general_checks(quiz, "quiz dialog")
            check("quiz dialog: the result and its buttons are read",
                  has_all(quiz, "label", ["Correct !"]) and has_all(quiz, "push button", ["Suivant", "Finir"]))
        if button(quiz, "Encore") and any(x.startswith("Tu as") for x in names_of(quiz, "label")):
            final = quiz
            break
        if not has_all(quiz, "label", ["Correct !"]):
            print(f"quiz: {asked!r} not taken as right: {names_of(quiz, 'label')}", file=sys.stderr)
        press(quiz, "Suivant") if button(quiz, "Suivant") else press(quiz, "Encore")
        wait_for(lambda: window_with_button("Suivant") is None, 3)
    if final is None:
        final = wait_for(lambda: window_with_button("Encore"), 6)
    if check("Quiz: the final screen comes up", final is not None):
        general_checks(final, "quiz final screen")
        check("quiz final screen: the score and Encore, Finir",
              any(x.startswith("Tu as marqué") for x in names_of(final, "label"))
              and has_all(final, "push button", ["Encore", "Finir"]))
        press(final, "Finir")
        wait_for(lambda: window_with_button("Encore") is None, 3)

    # Writing: ten words, each checked wrong three times, then Suivant, all from the keyboard.
    press(page, "Ecrire")
    writer = wait_for(lambda: window_with_button("Aide-moi!"), 6)
    if check("Ecrire: the writing dialog comes up", writer is not None):
        general_checks(writer, "writing dialog")
        check("writing dialog: its buttons and accents",
              has_all(writer, "push button", ["Aide-moi!", "OK", "Finir", "à", "â", "ç", "è", "é", "ê", "ë", "î", "ô",
                                              "ù", "û"]))
        box = controls(writer, "text")
        check("writing dialog: the answer box is named by the sentence start", box and name(box[0]).strip() != "")
        for n in range(10):
            if wait_for(lambda: window_with_button("Aide-moi!"), 5) is None:
                break
            subprocess.run(["xdotool", "type", "--delay", "60", "zz"], check=True)
            key("Return", "Return", "Return")
            time.sleep(0.3)
            if n < 9:
                key("Return")  # "Suivant" has the focus after the third check
                time.sleep(1)
    form = wait_for(lambda: window_with_button("Encore"), 6)
    if check("Ecrire: the result comes up after ten words", form is not None):
        general_checks(form, "writing result")
        check("writing result: the score, Encore and Finir",
              "Tu as marqué 0 sur 30." in names_of(form, "label") and has_all(form, "push button", ["Encore", "Finir"]))
        key("Escape")
        check("writing result: Escape ends", wait_for(lambda: window_with_button("Encore") is None, 3))

    # Test: every answer wrong, then the review.
    press(page, "Test")
    check("Test: the question is read", wait_for(question, 6) is not None)
    general_checks(page, "kitchen, Test")
    result = None
    for _ in range(90):
        answer(False)
        time.sleep(0.15)
        result = window_with_button("Oui")
        if result is not None:
            break
    if check("Test: the result comes up", result is not None):
        general_checks(result, "test result")
        labels = names_of(result, "label")
        check("test result: the score and the offer",
              any(x.startswith("Tu as marqué ") for x in labels) and "Veux-tu voir les erreurs?" in labels
              and has_all(result, "push button", ["Oui", "Non"]))
        press(result, "Oui")
        review = wait_for(lambda: window_with_button("Répéter"), 5)
        if check("the review comes up", review is not None):
            general_checks(review, "test review")
            check("test review: Suivant, Répéter, Finir",
                  has_all(review, "push button", ["Suivant", "Répéter", "Finir"]))
            press(review, "Finir")
            wait_for(lambda: window_with_button("Répéter") is None, 3)

    # Back to the index; the work record's name box, then the exit prompt.
    press(page, "Menu")
    index = wait_for(lambda: window_named("Parlavista"), 5)
    if not check("Menu brings the index back", index is not None):
        return
    press(index, "Bulletin")
    name_box = wait_for(lambda: window_with_button("Cancel"), 5)
    if check("Bulletin asks the name", name_box is not None):
        general_checks(name_box, "name box")
        check("name box: the question, the text box and the buttons",
              "Comment t'appelles-tu?" in names_of(name_box, "label")
              and names_of(name_box, "text") == ["Comment t'appelles-tu?"]
              and has_all(name_box, "push button", ["OK", "Cancel"]))
        key("Escape")
        check("name box: Escape cancels", wait_for(lambda: window_with_button("Cancel") is None, 3))
    press(index, "Sortir")
    prompt = wait_for(lambda: window_with_button("Non"), 5)
    if check("Sortir asks about the record", prompt is not None):
        general_checks(prompt, "yes/no prompt")
        check("yes/no prompt: the question and Oui, Non",
              "Veux-tu imprimer un\nbulletin de ton progrès?" in names_of(prompt, "label")
              and has_all(prompt, "push button", ["Oui", "Non"]))
        press(prompt, "Non")


try:
    main()
except Exception as error:  # a broken tree or a failed call is a failure, not a crash of the test
    check(f"the run went through ({error!r})", False)
with open(f"{OUT}/accessible-names.tsv", "w", encoding="utf-8") as f:
    f.write("\n".join(names_seen) + "\n")
print(f"{passed} passed, {failed} failed", flush=True)
sys.exit(0 if failed == 0 and passed > 0 else 1)
