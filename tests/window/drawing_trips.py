"""The real program in a real window: a drawing taken to the full-screen pad again and again keeps its size and place.

Usage: drawing_trips.py SERVER CLIENT [PICTURES]

Signs in as first_letter.py does, checks that the unread badge sits on the drawer button, and draws twice: on a
hand-written letter, whose pad shows a template, and on a referral's note, whose pad shows none. Each drawing then
goes to the full-screen pad and back five times without a stroke, and the screen must show it exactly as before each
time. A note pad confirmed without a stroke must leave the note empty.
"""

import time

from PIL import ImageChops

from first_letter import (
    ACCENT,
    PRIMARY,
    SURFACE,
    WIDTH,
    Failure,
    Session,
    count,
    in_tray_shown,
    main,
    near,
    positions_shown,
    sign_in,
)

TRIPS = 5
# Window pixels of the letter's pad and of a referral's note box, at 600 x 800.
LETTER_PAD = (20, 330, 580, 780)
NOTE_BOX = (33, 502, 567, 650)
# Stage units.
CONFIRM = (512, 1306)
LETTER_PAD_CENTRE = (512, 939)
NOTE_BOX_CENTRE = (512, 990)


class Drawing(Session):
    def drag(self, points):
        first, *rest = points
        self.xdotool("mousemove", "--window", self.window, *self.at(*first), "mousedown", "1")
        for index, (x, y) in enumerate(rest):
            for step in range(1, 11):
                start = points[index]
                self.xdotool(
                    "mousemove",
                    "--window",
                    self.window,
                    *self.at(start[0] + (x - start[0]) * step / 10, start[1] + (y - start[1]) * step / 10),
                )
                time.sleep(0.02)
        time.sleep(0.3)
        self.xdotool("mouseup", "1")

    def overlay(self):
        # The pad's own menu covers the top bar.
        self.wait_for("full-screen pad", lambda p: not near(p.getpixel((8, 8)), PRIMARY), still=(0, 0, WIDTH, 60))

    def trip(self, pad, box, strokes=()):
        """Through the full-screen pad and back; what the box shows afterwards."""
        self.click(*pad)
        self.overlay()
        for stroke in strokes:
            self.drag(stroke)
        self.click(*CONFIRM)
        self.wait_for("pad again", lambda p: near(p.getpixel((8, 8)), PRIMARY), still=box)
        return self.screen().crop(box)


def strokes():
    return [[(256, 427), (683, 597)], [(300, 700), (420, 640), (500, 660)]]


def same_each_time(session, what, pad, box, first):
    for trip in range(TRIPS):
        again = session.trip(pad, box)
        if ImageChops.difference(first, again).getbbox() is not None:
            raise Failure(f"{what} changed on trip {trip + 1}")


def run(session):
    sign_in(session)
    session.wait_for("positions", lambda p: "SignIn" in session.calls() and positions_shown(p))
    session.click(511, 527)

    # The unread badge lies on the drawer button, in the accent.
    session.wait_for(
        "desk with its badge",
        lambda p: "GetDashboard" in session.calls() and count(p, ACCENT, 530, 4, 590, 36) > 300,
        still=(0, 0, WIDTH, 60),
    )

    # A hand-written letter: its pad shows the template, a blank page, on the body's card.
    session.click(150, 60)
    # The chooser of kinds, over the desk that it dims: the desk's own white card is no sign of it.
    session.wait_for(
        "letter kinds", lambda p: near(p.getpixel((160, 200)), SURFACE, 3) and not near(p.getpixel((100, 475)), SURFACE)
    )
    session.click(341, 341)
    session.wait_for(
        "hand-written letter",
        lambda p: "GetLetterTemplateFile" in session.calls() and near(p.getpixel((300, 550)), SURFACE),
        still=LETTER_PAD,
    )
    drawn = session.trip(LETTER_PAD_CENTRE, LETTER_PAD, strokes())
    if count(drawn, (0, 0, 0), 0, 0, *drawn.size, tolerance=60) < 100:
        raise Failure("the letter's pad does not show the drawing")
    same_each_time(session, "the letter's drawing", LETTER_PAD_CENTRE, LETTER_PAD, drawn)

    # A referral's note, on white and over no template.
    session.click(967, 59)
    session.wait_for("drawer", lambda p: count(p, SURFACE, 300, 100, 580, 700) > 0.5 * 280 * 600)
    session.click(867, 354)
    # The rows must be there, not only asked for, before one is clicked.
    session.wait_for(
        "in-tray", lambda p: "GetInboxByFolder" in session.calls() and in_tray_shown(p), still=(0, 60, WIDTH, 300)
    )
    session.click(619, 207)
    session.wait_for("opened letter", lambda p: "RequestLetterBody" in session.calls(), still=(0, 0, WIDTH, 60))
    session.click(432, 60)
    # The note box itself, white: the empty ground of a page still on its way is nearly so.
    session.wait_for(
        "referral",
        lambda p: "GetLetterReferSendType" in session.calls() and near(p.getpixel((300, 530)), SURFACE, 3),
        still=NOTE_BOX,
    )
    empty = session.screen().crop(NOTE_BOX)
    if ImageChops.difference(empty, session.trip(NOTE_BOX_CENTRE, NOTE_BOX)).getbbox() is not None:
        raise Failure("a note pad confirmed without a stroke changed the note")
    drawn = session.trip(NOTE_BOX_CENTRE, NOTE_BOX, strokes())
    if ImageChops.difference(empty, drawn).getbbox() is None:
        raise Failure("the note box does not show the drawing")
    same_each_time(session, "the referral's note", NOTE_BOX_CENTRE, NOTE_BOX, drawn)


if __name__ == "__main__":
    main(__doc__, Drawing, run, lambda seconds: f"two drawings went {TRIPS} times to the full screen in {seconds:.0f}s")
