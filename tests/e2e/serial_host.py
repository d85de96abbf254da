#!/usr/bin/env python3
"""A host program conversing with the UART example on nwsim, as a test harness would: it waits for
the banner, sends five bytes, reads them back, and does it again, with the connection kept open
between the exchanges.
   serial_host.py pipe|tcp|pty NWSIM IMAGE
     pipe  through nwsim's standard input and output: the banner comes before standard input is
           closed; once it is closed, nothing can wake the core (status 4)
     tcp   through --serial 18,19=tcp:0, the port nwsim names on stderr; nwsim waits for the
           connection before the firmware starts, so the banner is not missed
     pty   through --serial 18,19=pty, the pseudo-terminal nwsim names on stderr, likewise; closed
           and opened again, it goes on
   serial_host.py two NWSIM IMAGE
     two ports at once on an image echoing on UART0 (pins 18, 19) and UART1 (pins 20, 21): UART0
     on standard input and output, UART1 on TCP; each hears only its own UART
   serial_host.py script NWSIM IMAGE SCRIPT
     the same image with a scenario as the host of both ports (UART0 on stdio, UART1 on a file):
     SCRIPT must pass, and each port's output holds only its own UART's bytes"""
import os
import re
import select
import signal
import socket
import subprocess
import sys
import time
import tty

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

    def drain(self):
        """Takes in what has come, without waiting."""
        while select.select([self.fd], [], [], 0)[0]:
            chunk = os.read(self.fd, 4096)
            if not chunk:
                break
            self.seen += chunk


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


def start(nwsim, args, stdin=subprocess.DEVNULL):
    """nwsim with the given run arguments, and the address its pty or tcp port is on."""
    run = subprocess.Popen([nwsim, "run", "--max-ms", "600000", *args], stdin=stdin,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    line = run.stderr.readline().decode()
    found = re.fullmatch(r"nwsim: serial (\d+,\d+) on (\S+)\n", line)
    if not found:
        run.kill()
        fail(f"no 'nwsim: serial TX,RX on ...' line first on stderr: {line!r}")
    waiting = run.stderr.readline().decode()
    if not waiting.startswith("nwsim: waiting for a host on " + found[2]):
        run.kill()
        fail(f"nwsim does not say it waits for the host: {waiting!r}")
    time.sleep(0.3)  # a host that takes its time still gets the banner
    return run, found[2]


def end(run):
    """Ends nwsim as a user does, with Ctrl-C; it must end at once with status 130."""
    run.send_signal(signal.SIGINT)
    status = run.wait(timeout=10)
    if status != 130:
        fail(f"nwsim ended with status {status} on Ctrl-C, not 130: {run.stderr.read()!r}")


def connect(address):
    host, port = address.rsplit(":", 1)
    return socket.create_connection((host, int(port)), timeout=10)


def tcp(nwsim, image):
    run, address = start(nwsim, ["--serial", "18,19=tcp:0", image])
    try:
        with connect(address) as client:
            converse(Reader(client.fileno()), client.sendall)
        # A second client is served once the first has gone; it gets the output from then on.
        with connect(address) as client:
            reader = Reader(client.fileno())
            client.sendall(b"again")
            reader.until(b"again")
            if BANNER in reader.seen:
                fail(f"a client that connected later got earlier output: {reader.seen!r}")
        end(run)
        if run.stdout.read():
            fail("the TCP port's output also went to standard output")
    finally:
        run.kill()


def pty(nwsim, image):
    run, path = start(nwsim, ["--serial", "18,19=pty", image])
    try:
        fd = os.open(path, os.O_RDWR | os.O_NOCTTY)
        tty.setraw(fd)
        converse(Reader(fd), lambda data: os.write(fd, data))
        os.close(fd)
        # Opened again by another program, it goes on.
        time.sleep(0.2)
        fd = os.open(path, os.O_RDWR | os.O_NOCTTY)
        tty.setraw(fd)
        os.write(fd, b"again")
        Reader(fd).until(b"again")
        os.close(fd)
        end(run)
    finally:
        run.kill()


def two(nwsim, image):
    run, address = start(nwsim, ["--serial", "18,19=stdio", "--serial", "20,21=tcp:0", image],
                         stdin=subprocess.PIPE)
    try:
        with connect(address) as client:
            uart1 = Reader(client.fileno())
            uart0 = Reader(run.stdout.fileno())
            uart1.until(b"uart1 echo\n")
            uart0.until(b"uart0 echo\n")
            client.sendall(b"to one")
            run.stdin.write(b"to zero")
            run.stdin.flush()
            uart1.until(b"uart1 echo\nto one")
            uart0.until(b"uart0 echo\nto zero")
            time.sleep(0.2)
            uart1.drain()
            uart0.drain()
            if uart0.seen != b"uart0 echo\nto zero" or uart1.seen != b"uart1 echo\nto one":
                fail(f"the ports' bytes crossed: UART0 {uart0.seen!r}, UART1 {uart1.seen!r}")
        end(run)
    finally:
        run.kill()


def script(nwsim, image, path):
    uart1_file = f"{os.environ.get('TMPDIR', '/tmp')}/serial_host_script_{os.getpid()}.out"
    try:
        run = subprocess.run([nwsim, "run", "--serial", "18,19=stdio", "--serial",
                              f"20,21=file:{uart1_file}", "--script", path, image],
                             stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        if run.returncode != 0:
            fail(f"status {run.returncode}: {run.stderr.decode(errors='replace')}")
        with open(uart1_file, "rb") as f:
            uart1 = f.read()
        if run.stdout != b"uart0 echo\nto zero" or uart1 != b"uart1 echo\nto one":
            fail(f"the ports' bytes crossed: UART0 {run.stdout!r}, UART1 {uart1!r}")
    finally:
        if os.path.exists(uart1_file):
            os.remove(uart1_file)


what, nwsim, image = sys.argv[1:4]
if what == "script":
    script(nwsim, image, sys.argv[4])
else:
    {"pipe": pipe, "tcp": tcp, "pty": pty, "two": two}[what](nwsim, image)
print(f"serial host {what}: ok")
