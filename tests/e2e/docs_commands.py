#!/usr/bin/env python3
"""Runs the commands of the shell blocks of the README and docs/ (those of the kit's programs:
nwsim and the image tools under build/default) as they are written, from a directory
where build/default is this build (with its firmware tree, which a sanitizer build shares with the
default one) and tests/ the source's tests (so the files they write stay
out of the source tree), with nothing on standard input. A command passes when nwsim ends the
way the README says its runs end: 0, the time limit (124) or asleep with nothing to wake it (4).
Not run here: the GDB session (e2e_gdb_readme_session), runs that wait for a host on a pty or TCP
serial port (e2e_serial_host_*), the scripts and the application of one's own
(e2e_own_application_out_of_tree).
   docs_commands.py SOURCE_DIR BUILD_DIR FIRMWARE_DIR"""
import os
import pathlib
import subprocess
import sys
import tempfile

source, build, firmware = (pathlib.Path(arg) for arg in sys.argv[1:4])
commands, fenced, pending = [], False, ""
documents = [source / "README.md"] + sorted((source / "docs").glob("*.md"))
for line in (text for document in documents for text in document.read_text().splitlines()):
    if line.startswith("```"):
        fenced, pending = not fenced, ""
        continue
    if not line.startswith("    ") and not (fenced and line.startswith("build/default/")):
        pending = ""
        continue
    text = pending + line.strip()
    pending = text[:-1] + " " if text.endswith("\\") else ""
    waits = "--gdb" in text or (("=pty" in text or "=tcp:" in text) and ",nowait" not in text)
    if not pending and text.startswith("build/default/") and not waits:
        commands.append(text)
if len(commands) < 10:
    sys.exit(f"FAIL: only {len(commands)} commands found in the docs")

failures = 0
with tempfile.TemporaryDirectory() as work:
    default = pathlib.Path(work) / "build" / "default"
    default.mkdir(parents=True)
    for entry in build.iterdir():
        if entry.name != "firmware":
            os.symlink(entry.resolve(), default / entry.name)
    os.symlink(firmware.resolve(), default / "firmware")
    os.symlink((source / "tests").resolve(), pathlib.Path(work) / "tests")
    for command in commands:
        result = subprocess.run(["bash", "-c", command], cwd=work, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=300)
        if result.returncode not in (0, 4, 124):
            failures += 1
            print(f"FAIL ({result.returncode}): {command}\n{result.stderr[-2000:]}", file=sys.stderr)
print(f"{len(commands) - failures} of {len(commands)} documented commands ran as written")
sys.exit(1 if failures else 0)
