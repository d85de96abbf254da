#!/usr/bin/env python3
"""Ctrl-C on the terminal of a demo run: nwsim stops, and the script that ran it goes on with
status 0 (the normal way out), its terminal restored.
   terminal_ctrl_c.py TERMINAL_RUN_SH NWSIM IMAGE"""
import os
import pty
import select
import sys
import time

lib, nwsim, image = sys.argv[1:4]
script = f'set -e; source "{lib}"; nw_run_on_terminal "{nwsim}" "{image}"; echo "script went on"'
pid, fd = pty.fork()
if pid == 0:
    os.execvp("bash", ["bash", "-c", script])

out = b""


def read_until(text, seconds):
    global out
    end = time.monotonic() + seconds
    while text not in out and time.monotonic() < end:
        if select.select([fd], [], [], 0.1)[0]:
            try:
                out += os.read(fd, 4096)
            except OSError:
                break
    return text in out


if not read_until(b"__START__", 20):
    sys.exit(f"FAIL: no banner from the example: {out!r}")
os.write(fd, b"\x03")
read_until(b"script went on", 10)
_, status = os.waitpid(pid, 0)
if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
    sys.exit(f"FAIL: the script ended with {status:#x} after Ctrl-C: {out!r}")
if b"script went on" not in out:
    sys.exit(f"FAIL: the script stopped at Ctrl-C: {out!r}")
print("Ctrl-C: ok")
