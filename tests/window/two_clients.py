"""Two real programs side by side: a referral from one user to the other, and a file saved from an attachment.

Usage: two_clients.py SERVER CLIENT [PICTURES]

Starts a display of its own, the stand-in server and two clients, each with a private home, the first signed in as
Sara Ahmadi on the left and the second as Reza Karimi on the right. Sara refers the first letter of her in-tray to
Reza; at his next refresh, his desk and his drawer button must both show the new count. Sara then saves the letter's
table from its attachments into her home folder, where the file must be found. With PICTURES, a folder, the screen is
saved there at every step.
"""

import os
import subprocess
import tempfile
import time

import first_letter
from first_letter import (
    GROUND,
    ClientTime,
    PATIENCE,
    TINT,
    WHOLE_SCREEN,
    Failure,
    desk_shown,
    form_shown,
    in_tray_shown,
    near,
    positions_shown,
)

WIDTH, HEIGHT = 600, 800
REFRESH = 30
SAVED = "جدول برآورد.csv"


class Client:
    """One program in its own window, which stands at that x on the display."""

    def __init__(self, pair, name, left):
        self.pair = pair
        self.name = name
        self.left = left
        self.home = tempfile.mkdtemp(prefix=f"orvanta-{name}-")
        runtime = os.path.join(self.home, "runtime")
        os.mkdir(runtime, 0o700)
        self.environment = dict(pair.environment, HOME=self.home, XDG_RUNTIME_DIR=runtime)
        known = set(pair.windows())
        self.process = pair.start([pair.client, "--size", f"{WIDTH}x{HEIGHT}"], env=self.environment)
        patience = ClientTime([self.process])
        while not set(pair.windows()) - known:
            if self.process.poll() is not None or patience.elapsed() > PATIENCE:
                raise Failure(f"no window appeared for {name}")
            time.sleep(0.1)
        self.window = (set(pair.windows()) - known).pop()
        pair.xdotool("windowmove", self.window, str(left), "0")

    def click(self, x, y):
        """Window pixels."""
        self.pair.xdotool("mousemove", "--window", self.window, str(x), str(y), "click", "1")

    def wheel_down(self, x, y, notches):
        self.pair.xdotool("mousemove", "--window", self.window, str(x), str(y), "click", "--repeat", str(notches), "5")

    def key(self, name):
        self.pair.xdotool("key", "--window", self.window, name)

    def part(self, picture, box):
        """The box of window pixels, cut from a picture of the whole display."""
        left, top, right, bottom = box
        return picture.crop((self.left + left, top, self.left + right, bottom))

    def alone(self, picture):
        """The window alone, cut from a picture of the whole display, for the checks that read window pixels."""
        return self.part(picture, (0, 0, WIDTH, HEIGHT))


class Pair(first_letter.Session):
    def __init__(self, server, client, pictures):
        self.client = client
        super().__init__(server, None, pictures)

    screen_size = (2 * WIDTH, HEIGHT)

    def start_all(self, server, _client):
        self.display = self.start_display()
        self.environment = self.client_environment()
        self.start_server(server)
        self.sara = Client(self, "sara", 0)
        self.reza = Client(self, "reza", WIDTH)

    def clients(self):
        return [self.sara.process, self.reza.process]

    def wait_for(self, what, test, still=(0, 0, WIDTH, HEIGHT)):
        """Unless told otherwise, only Sara's window must stand still: the steps happen there, while the slides of
        Reza's desk move on."""
        super().wait_for(what, test, still)

    def windows(self):
        return subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "اروانتا"],
            env=self.environment,
            capture_output=True,
            text=True,
        ).stdout.split()

    def close(self):
        super().close()
        for person in ("sara", "reza"):
            if hasattr(self, person):
                subprocess.run(["rm", "-rf", getattr(self, person).home], check=False)


# Window pixels of a 600 by 800 window.
DESK_UNREAD = (20, 262, 80, 300)
# Display pixels: both windows below their bars, where the desks' announcements do not move.
BELOW_BARS = (0, 70, 2 * WIDTH, 520)
POSITION_ROW = (0, 140, WIDTH, 225)
BADGE = (540, 4, 580, 28)


def sign_in(pair, person, user):
    for y, text in ((333, user), (417, "demo"), (501, pair.address)):
        person.click(300, y)
        pair.type(text)
    pair.key("Return")


def run(pair):
    sara, reza = pair.sara, pair.reza
    # Each step waits for what a person would see in both windows, standing still: a click on a list that is still
    # fading in may be lost.
    pair.wait_for("two sign-in forms", lambda p: all(form_shown(c.alone(p)) for c in (sara, reza)), WHOLE_SCREEN)
    sign_in(pair, sara, "demo")
    sign_in(pair, reza, "demo2")
    pair.wait_for("two position lists", lambda p: all(positions_shown(c.alone(p)) for c in (sara, reza)), WHOLE_SCREEN)
    sara.click(300, 309)
    reza.click(300, 309)
    pair.wait_for(
        "two desks",
        lambda p: pair.calls().count("GetAnnouncement") >= 2 and all(desk_shown(c.alone(p)) for c in (sara, reza)),
        still=BELOW_BARS,
    )
    before = pair.screen()

    # Sara opens her first letter and refers it to Reza.
    sara.click(566, 35)
    pair.wait_for("drawer", lambda p: near(p.getpixel((300, 60)), TINT), still=(260, 0, WIDTH, HEIGHT))
    sara.click(508, 207)
    pair.wait_for("in-tray", lambda p: "GetInboxByFolder" in pair.calls() and in_tray_shown(sara.alone(p)))
    sara.click(362, 121)
    pair.wait_for("opened letter", lambda p: "GetLetterBodyRequestStatus" in pair.calls())
    sara.click(150, 100)
    pair.wait_for("referral page", lambda p: "GetLetterReferSendType" in pair.calls())
    sara.click(440, 163)
    pair.wait_for("receiver picker", lambda p: "GetReferReceiverContact" in pair.calls())
    sara.wheel_down(300, 600, 3)
    pair.wait_for("receiver picker scrolled", lambda p: True)
    sara.click(460, 588)
    # The picker has closed: the margin of the page is no longer dimmed.
    pair.wait_for("receiver chosen", lambda p: near(p.getpixel((10, 400)), GROUND))
    sara.click(492, 763)
    pair.wait_for("referral sent", lambda p: "SendLetterRefer" in pair.calls(), still=None)
    sent = len(pair.calls())

    # At Reza's next refresh, both his desk and his badge show the letter.
    def both_changed(picture):
        fresh = pair.calls()[sent:].count("GetDashboard") >= 2
        return (
            fresh
            and reza.part(picture, DESK_UNREAD) != reza.part(before, DESK_UNREAD)
            and reza.part(picture, BADGE) != reza.part(before, BADGE)
        )

    patience = pair.patience()
    while not both_changed(pair.screen()):
        if patience.elapsed() > REFRESH + PATIENCE:
            pair.save(pair.screen(), "failed")
            raise Failure("the desk and the badge did not both show the referred letter after the refresh")
        time.sleep(0.5)
    pair.step += 1
    pair.save(pair.screen(), "desk-and-badge-after-referral")

    # The open drawer takes Escape; the desk stays.
    reza.click(566, 35)
    def drawer_open(picture):
        return near(reza.part(picture, (300, 60, 301, 61)).getpixel((0, 0)), TINT)

    pair.wait_for("drawer", drawer_open, still=(WIDTH + 260, 0, 2 * WIDTH, HEIGHT))
    open_drawer = pair.screen()
    reza.key("Escape")
    pair.wait_for("drawer closed", lambda p: not drawer_open(p), still=(WIDTH, 0, 2 * WIDTH, 250))
    after = pair.screen()
    if reza.part(after, (0, 80, WIDTH, HEIGHT)) == reza.part(open_drawer, (0, 80, WIDTH, HEIGHT)):
        raise Failure("Escape left the drawer open")
    if reza.part(after, POSITION_ROW) != reza.part(before, POSITION_ROW):
        raise Failure("Escape left the desk")
    pair.step += 1
    pair.save(after, "escape-closed-the-drawer")

    # Sara closes the message by its button, the half at the right, opens the letter's attachments and saves the
    # table into her home folder.
    sara.click(435, 446)
    pair.wait_for("message closed", lambda p: True)
    sara.click(450, 100)
    pair.wait_for("attachments", lambda p: "GetLetterAttach" in pair.calls())
    sara.click(400, 424)
    pair.wait_for("file browser in the home folder", lambda p: True)
    sara.click(164, 295)
    saved = os.path.join(sara.home, SAVED)
    patience = pair.patience()
    while not os.path.isfile(saved):
        if patience.elapsed() > PATIENCE:
            pair.save(pair.screen(), "failed")
            raise Failure(f"{SAVED} was not saved into the home folder")
        time.sleep(0.2)
    pair.wait_for("file saved", lambda p: True)
    with open(saved, encoding="utf-8") as table:
        if not table.read().strip():
            raise Failure(f"{SAVED} is empty")


def done(seconds):
    return f"the desk and the badge agreed after a referral, and a file was saved at home, in {seconds:.1f} s"


if __name__ == "__main__":
    first_letter.main(__doc__, Pair, run, done)
