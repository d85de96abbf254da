#!/usr/bin/env python3
"""A host program conversing with the UART example on nwsim, as a test harness would: it waits for
the banner, sends five bytes, reads them back, and does it again, with the connection kept open
between the exchanges.
   serial_host.py pipe NWSIM IMAGE
     pipe  through nwsim's standard input and output: the banner comes before standard input is
           closed; once it is closed, nothing can wake the core (status 4)"""
import os
import select
import subprocess
import sys
import time

BANNER = b"uart demo: every 5 bytes received on UART0 are sent back\n"


def fail(message):
    sys.exit(f"FAIL: {message}")


class Reader:
    """Collects what a file descriptor delivers, waiting for an expected text."""

    def __init__(self, fd):
        self.fd = fd
        self.seen = b""

    def until(self, text, seconds=10):
        end = time.monotonic() + seconds
        while text not in self.seen and time.monotonic() < end:
            if select.select([self.fd], [], [], 0.1)[0]:
                chunk = os.read(self.fd, 4096)
                if not chunk:
                    break
                self.seen += chunk
        if text not in self.seen:
            fail(f"no {text!r} from the firmware; got {self.seen!r}")


def converse(reader, send):
    reader.until(BANNER)
    for word in (b"hello", b"12345"):
        send(word)
        reader.until(BANNER + (b"hello" if word == b"hello" else b"hello12345"))


def pipe(nwsim, image):
    run = subprocess.Popen([nwsim, "run", "--max-ms", "600000", image], stdin=subprocess.PIPE,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        reader = Reader(run.stdout.fileno())

        def send(data):
            run.stdin.write(data)
            run.stdin.flush()

        converse(reader, send)
        run.stdin.close()
        status = run.wait(timeout=10)
    finally:
        run.kill()
    if status != 4:
        fail(f"nwsim ended with status {status} once its input was closed, not 4: "
             f"{run.stderr.read()!r}")


what, nwsim, image = sys.argv[1:4]
{"pipe": pipe}[what](nwsim, image)
print(f"serial host {what}: ok")
