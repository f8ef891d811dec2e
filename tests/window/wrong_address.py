"""The real program in a real window: addresses that lead nowhere, one copied from a browser, and a server that stops.

Usage: wrong_address.py SERVER CLIENT [PICTURES]

A new user signs in to a port where nothing listens, then to a web server that is no office server: each time the
form says why, under the address, and keeps what was typed. The address as a browser shows it, with "http://" and a
trailing slash, signs in. After signing out, the server stops answering without closing its port, as a hung one does:
the form says so once the client has given up waiting, and signs in as soon as the server answers again.
"""

import http.server
import os
import signal
import socket
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from first_letter import GROUND, PRIMARY, SURFACE, Failure, count, main, near  # noqa: E402

ERROR = (0xD9, 0x2C, 0x5C)
# Stage units: the fields and the buttons; window pixels: the message under the fields.
FIELDS = (570, 714, 858)
SIGN_IN = (511, 1070)
SIGN_OUT = (334, 647)
MESSAGE = (60, 540, 540, 600)
# Longer than the client waits for an answer that does not begin.
HUNG_PATIENCE = 45


def closed_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def web_server():
    """A web server that knows of no service: every path is a 404."""
    class Quiet(http.server.BaseHTTPRequestHandler):
        def log_message(self, *arguments):
            pass

    server = http.server.HTTPServer(("127.0.0.1", 0), Quiet)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def message_shown(picture):
    return count(picture, ERROR, *MESSAGE) > 100


def form_shown(picture):
    return near(picture.getpixel((8, 8)), PRIMARY) and near(picture.getpixel((120, 660)), SURFACE)


def positions_shown(picture):
    return near(picture.getpixel((20, 300)), GROUND) and count(picture, PRIMARY, 100, 290, 500, 330) > 0.9 * 400 * 40


def replace(session, field, text):
    session.click(511, FIELDS[field])
    session.key("ctrl+a")
    session.type(text)


def sign_in(session, address):
    replace(session, 2, address)
    session.key("Return")


def wait_for_message(session, what, patience):
    waiting = session.patience()
    while not message_shown(session.screen()):
        if waiting.elapsed() > patience:
            session.save(session.screen(), "failed")
            raise Failure(f"the form never said why for {what}")
        time.sleep(0.3)
    session.wait_for(what, lambda p: message_shown(p) and form_shown(p))


def run(session):
    session.wait_for("sign-in", form_shown)
    replace(session, 0, "demo")
    replace(session, 1, "demo")

    sign_in(session, f"127.0.0.1:{closed_port()}")
    wait_for_message(session, "nothing listens", 20)

    other = web_server()
    sign_in(session, f"127.0.0.1:{other.server_address[1]}")
    session.wait_for("no message while trying", lambda p: not message_shown(p), still=None)
    wait_for_message(session, "no such service", 20)
    other.shutdown()

    sign_in(session, f"http://{session.address}/")
    session.wait_for("positions", lambda p: "SignIn" in session.calls() and positions_shown(p))
    session.click(*SIGN_OUT)
    session.wait_for("signed out", lambda p: form_shown(p) and not message_shown(p))

    os.kill(session.server.pid, signal.SIGSTOP)
    try:
        session.click(*SIGN_IN)
        wait_for_message(session, "a hung server", HUNG_PATIENCE)
    finally:
        os.kill(session.server.pid, signal.SIGCONT)
    session.click(*SIGN_IN)
    session.wait_for("positions again", positions_shown)


if __name__ == "__main__":
    main(__doc__, steps=run, done=lambda seconds: f"each wrong address said why, and the right ones signed in, in {seconds:.1f} s")
