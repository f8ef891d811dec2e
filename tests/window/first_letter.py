"""The real program in a real window: sign in and open the first letter of the in-tray.

Usage: first_letter.py SERVER CLIENT [PICTURES]

Starts a display of its own, the stand-in server and the client with a private home, then works the client with the
mouse and the keyboard as a person would. Each step waits until the screen shows what it should; the server's
record of calls tells what the client asked for. With PICTURES, a folder, the screen is saved there at every step.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from PIL import ImageGrab

WIDTH, HEIGHT = 600, 800
STAGE_WIDTH = 1024
PRIMARY = (0x16, 0x32, 0x4F)
ACCENT = (0xF4, 0x6E, 0x31)
SURFACE = (0xFF, 0xFF, 0xFF)
GROUND = (0xF3, 0xF5, 0xF8)
TINT = (0xE3, 0xEB, 0xF5)
PATIENCE = 20
# For wait_for: the whole display must have stopped moving.
WHOLE_SCREEN = "whole screen"
# How long the clients must have been free to move while the screen stood still.
STILL = 0.15


class Failure(Exception):
    pass


def waited(process):
    """The seconds that the program's main thread has spent ready to run, waiting for a processor."""
    try:
        with open(f"/proc/{process.pid}/task/{process.pid}/schedstat") as numbers:
            return int(numbers.read().split()[1]) / 1e9
    except OSError:
        # It has ended, which the waits notice by themselves.
        return 0.0


class ClientTime:
    """Time as the clients live it, from now on: what any of them spends waiting for a processor does not count. On a
    loaded machine a client may show the same picture twice only because it was not let run in between, and its
    steps take longer; measured in its own time, a screen stands still and a wait runs out as on an idle machine."""

    def __init__(self, processes):
        self.processes = processes
        self.start = self.readings()

    def readings(self):
        now = time.monotonic()
        return [now - waited(process) for process in self.processes]

    def elapsed(self):
        return min(now - then for then, now in zip(self.start, self.readings()))


def near(colour, expected, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(colour[:3], expected))


def count(picture, colour, left, top, right, bottom, tolerance=30):
    """The pixels of about that colour in the box, in window pixels."""
    box = picture.crop((left, top, right, bottom))
    return sum(1 for pixel in box.getdata() if near(pixel, colour, tolerance))


class Session:
    def __init__(self, server, client, pictures):
        self.pictures = pictures
        self.step = 0
        self.home = tempfile.mkdtemp(prefix="orvanta-window-")
        self.processes = []
        self.call_log = []
        try:
            self.start_all(server, client)
        except BaseException:
            self.close()
            raise

    # The display's size, in pixels.
    screen_size = (WIDTH, HEIGHT)

    def start_all(self, server, client):
        self.display = self.start_display()
        self.environment = self.client_environment()
        self.start_server(server)
        self.client = self.start([client, "--size", f"{WIDTH}x{HEIGHT}"], env=self.environment)
        self.window = self.find_window()

    def start_server(self, server):
        self.server = self.start(
            [server, "--port", "0", "--calls"], stdout=subprocess.PIPE, text=True, env=self.environment
        )
        greeting = self.server.stdout.readline().split()
        if not greeting or not greeting[-1].startswith("127.0.0.1:"):
            raise Failure("the server did not start")
        self.address = greeting[-1]
        threading.Thread(target=self.record_calls, daemon=True).start()

    def start(self, command, **options):
        process = subprocess.Popen(command, **options)
        self.processes.append(process)
        return process

    def start_display(self):
        # An X server that is left by its last program starts over, and drops a program that connects meanwhile:
        # the searches for the window and the screen grabs come and go while the client starts, which then could not
        # reach the display and ended at once.
        reading, writing = os.pipe()
        width, height = self.screen_size
        screen = ["-screen", "0", f"{width}x{height}x24"]
        self.start(
            ["Xvfb", "-displayfd", str(writing), *screen, "-nolisten", "tcp", "-noreset"],
            pass_fds=[writing],
            stderr=subprocess.DEVNULL,
        )
        os.close(writing)
        with os.fdopen(reading) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        return ":" + number

    def client_environment(self):
        environment = {
            key: value
            for key, value in os.environ.items()
            if not key.startswith(("XDG_", "DBUS_", "QT_", "WAYLAND_", "GNOME_KEYRING"))
        }
        runtime = os.path.join(self.home, "runtime")
        os.mkdir(runtime, 0o700)
        environment.update(
            {
                "HOME": self.home,
                "XDG_RUNTIME_DIR": runtime,
                "DISPLAY": self.display,
                "QT_QPA_PLATFORM": "xcb",
                # Secrets go to the sealed file in the private home, never to a keyring of the desktop.
                "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            }
        )
        return environment

    def xdotool(self, *arguments):
        return subprocess.run(
            ["xdotool", *arguments], env=self.environment, check=True, capture_output=True, text=True
        ).stdout

    def find_window(self):
        patience = ClientTime([self.client])
        while patience.elapsed() < PATIENCE:
            if self.client.poll() is not None:
                raise Failure(f"the client ended with status {self.client.returncode}")
            found = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", "اروانتا"],
                env=self.environment,
                capture_output=True,
                text=True,
            ).stdout.split()
            if found:
                return found[0]
            time.sleep(0.1)
        raise Failure("no window appeared")

    def screen(self):
        return ImageGrab.grab(xdisplay=self.display).convert("RGB")

    def at(self, x, y):
        """Stage units, from the top left, in the window."""
        scale = WIDTH / STAGE_WIDTH
        return str(round(x * scale)), str(round(y * scale))

    def click(self, x, y):
        self.xdotool("mousemove", "--window", self.window, *self.at(x, y), "click", "1")

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)

    def key(self, name):
        self.xdotool("key", name)

    def clients(self):
        """The programs whose end fails the test."""
        return [self.client]

    def patience(self):
        """A clock of the clients' own time, for a wait that gives up."""
        return ClientTime(self.clients())

    def wait_for(self, what, test, still=WHOLE_SCREEN):
        """Until the screen passes the test and the box "still" (display pixels, the whole display, or None) has
        stopped moving while the clients were free to move it: what a person waits for before acting, since a click
        on a screen still on its way in may be lost."""
        patience = self.patience()
        earlier = None
        while True:
            picture = self.screen()
            box = (0, 0, *picture.size) if still == WHOLE_SCREEN else still
            if test(picture):
                if box is None:
                    break
                if earlier is not None and picture.crop(box) == earlier.crop(box):
                    if unchanged.elapsed() >= STILL:
                        break
                else:
                    earlier, unchanged = picture, self.patience()
            else:
                earlier = None
            for client in self.clients():
                if client.poll() is not None:
                    raise Failure(f"a client ended with status {client.returncode} while waiting for {what}")
            if patience.elapsed() > PATIENCE:
                self.save(picture, "failed")
                raise Failure(f"the screen never showed {what}")
            time.sleep(0.15)
        self.step += 1
        self.save(picture, what.replace(" ", "-"))

    def save(self, picture, name):
        if self.pictures:
            os.makedirs(self.pictures, exist_ok=True)
            picture.save(os.path.join(self.pictures, f"{self.step:02}-{name}.png"))

    def record_calls(self):
        for line in self.server.stdout:
            if line.startswith("call "):
                self.call_log.append(line.split()[1])

    def calls(self):
        """The operations that the client has called so far, in order."""
        return list(self.call_log)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.home, ignore_errors=True)


def form_shown(picture):
    """The sign-in form, in window pixels: the band at the top is the primary colour, and the card below it white."""
    return near(picture.getpixel((8, 8)), PRIMARY) and near(picture.getpixel((120, 660)), SURFACE)


def positions_shown(picture):
    """The positions, in window pixels: the band has shrunk and the card holds the primary button."""
    return near(picture.getpixel((20, 300)), GROUND) and count(picture, PRIMARY, 100, 290, 500, 330) > 0.9 * 400 * 40


def desk_shown(picture):
    """In window pixels: the bar with the drawer button's badge over the white card of the desk's counters."""
    return (
        near(picture.getpixel((8, 8)), PRIMARY)
        and count(picture, ACCENT, 530, 4, 590, 36) > 300
        and count(picture, SURFACE, 20, 255, 580, 510, tolerance=3) > 0.8 * 560 * 255
    )


def in_tray_shown(picture):
    """In window pixels: the first row of the in-tray is an unread letter, with the accent on its icon."""
    return count(picture, ACCENT, 520, 90, 570, 140) >= 50


def sign_in(session):
    session.wait_for("sign-in", form_shown)
    for y, text in ((570, "demo"), (714, "demo"), (858, session.address)):
        session.click(511, y)
        session.type(text)
    session.key("Return")


def run(session):
    sign_in(session)

    # The positions, once a ticket has been handed out.
    session.wait_for(
        "positions",
        lambda p: "SignIn" in session.calls() and positions_shown(p),
    )
    desk_calls = len(session.calls())
    session.click(511, 527)

    # The desk asks for its announcements; its slides move, but its top bar stands still.
    session.wait_for(
        "desk", lambda p: "GetAnnouncement" in session.calls()[desk_calls:] and desk_shown(p), still=(0, 0, WIDTH, 60)
    )
    session.click(967, 59)
    session.wait_for("drawer", lambda p: near(p.getpixel((300, 60)), TINT), still=(260, 0, WIDTH, HEIGHT))
    session.click(867, 354)

    session.wait_for("in-tray", lambda p: "GetInboxByFolder" in session.calls() and in_tray_shown(p))
    letter_calls = len(session.calls())
    session.click(619, 207)

    # The opened letter: the accent under the current tab, and the body asked for and shown on white paper, which
    # the ground around it is not.
    def opened(picture):
        return (
            count(picture, ACCENT, WIDTH // 2, 110, WIDTH, 130) >= 100
            and "RequestLetterBody" in session.calls()[letter_calls:]
            and count(picture, SURFACE, 100, 300, 500, 700, tolerance=3) > 0.8 * 400 * 400
        )

    session.wait_for("opened letter", opened, still=None)


def opened_the_letter(seconds):
    return f"signed in and opened the first letter in {seconds:.1f} s"


def main(usage=__doc__, kind=Session, steps=run, done=opened_the_letter):
    """Runs the steps in a session of that kind and reports how it went."""
    if len(sys.argv) not in (3, 4):
        sys.exit(usage)
    started = time.monotonic()
    try:
        session = kind(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else None)
    except Failure as failure:
        sys.exit(f"FAILED: {failure}")
    try:
        steps(session)
    except Failure as failure:
        print("calls:", " ".join(session.calls()))
        sys.exit(f"FAILED: {failure}")
    finally:
        session.close()
    print(done(time.monotonic() - started))


if __name__ == "__main__":
    main()
