#!/usr/bin/env python3
"""Fails when code placed in RAM (section ram_code) can reach code outside RAM.

    check_ram_code.py [--objdump TOOL] [--require NAME]... IMAGE.elf...

Functions marked __RAM_CODE must keep working while the program flash cannot be read, so every
branch they make must stay in RAM. The image is disassembled and, for every instruction in RAM:
  - a direct branch or call (b, b<cond>, bl, blx) must target RAM;
  - no linker veneer may sit in RAM: the linker adds one only to reach what is out of range, that
    is flash (this is how a call of a flash function or of a library helper such as __aeabi_uidiv
    shows up);
  - a branch through a register (bx, blx, mov pc) must not use an address loaded from the literal
    pool that lies in the flash window (a long call to flash);
  - its literal pool must hold no data address in the flash window (an even address: a constant
    table or string in flash, read while the flash may be off; function addresses are odd).
Each function named with --require must be placed in RAM, and an image without any RAM function is
an offence too (the check would otherwise pass on code that lost its placement).
Prints one line per offence, naming the function, and exits 1 if there is any.
"""
import argparse
import re
import subprocess
import sys

RAM = range(0x10000000, 0x10010000)
FLASH_WINDOW = range(0x11000000, 0x11080000)

FUNCTION = re.compile(r"^([0-9a-f]+) <(.+)>:$")
INSTRUCTION = re.compile(r"^\s*([0-9a-f]+):\s+((?:[0-9a-f]{4,8} ?)+)\s+(\S+)\s*(.*)$")
DIRECT_BRANCH = re.compile(r"^b(l|lx)?(eq|ne|cs|hs|cc|lo|mi|pl|vs|vc|hi|ls|ge|lt|gt|le|al)?(\.[nw])?$")
LITERAL_LOAD = re.compile(r"^(r\d+|ip|lr),\s*\[pc.*@\s*\(([0-9a-f]+)")


def disassemble(objdump, image):
    return subprocess.run([objdump, "-d", image], check=True, capture_output=True,
                          text=True).stdout.splitlines()


def check(objdump, image):
    lines = disassemble(objdump, image)
    words = {}
    for line in lines:
        m = INSTRUCTION.match(line)
        if m and m.group(3) == ".word":
            words[int(m.group(1), 16)] = int(m.group(2).split()[0], 16)

    offences = []
    functions = set()
    function = None
    loaded = {}  # register -> value from the literal pool
    for line in lines:
        m = FUNCTION.match(line)
        if m:
            address, function = int(m.group(1), 16), m.group(2)
            loaded = {}
            if address in RAM:
                if function.endswith("_veneer"):
                    offences.append(f"{function}: linker veneer in RAM, reaches flash")
                else:
                    functions.add(function)
            continue
        m = INSTRUCTION.match(line)
        if not m:
            continue
        address, mnemonic, operands = int(m.group(1), 16), m.group(3), m.group(4)
        if address not in RAM or function.endswith("_veneer"):
            continue
        if mnemonic == ".word":
            value = int(m.group(2).split()[0], 16)
            if value in FLASH_WINDOW and value % 2 == 0:
                offences.append(f"{function} at {address:#010x}: refers to data in flash at "
                                f"{value:#010x}")
            continue
        if mnemonic.startswith("."):
            continue
        where = f"{function} at {address:#010x}: {mnemonic} {operands.split('@')[0].strip()}"
        target = re.match(r"([0-9a-f]+) <(.+)>", operands)
        if DIRECT_BRANCH.match(mnemonic) and target:
            if int(target.group(1), 16) not in RAM:
                offences.append(f"{where}: branches out of RAM")
            elif target.group(2).endswith("_veneer"):
                offences.append(f"{where}: goes through a linker veneer to flash")
            continue
        literal = LITERAL_LOAD.match(operands)
        if mnemonic.startswith("ldr") and literal:
            loaded[literal.group(1)] = words.get(int(literal.group(2), 16))
            continue
        registers = [r.strip() for r in operands.split("@")[0].split(",")]
        if mnemonic in ("bx", "blx") or (mnemonic == "mov" and registers[0] == "pc"):
            source = registers[-1]
            value = loaded.get(source)
            if value is not None and (value & ~1) in FLASH_WINDOW:
                offences.append(f"{where}: branches to flash address {value & ~1:#010x}")
            continue
        if mnemonic == "mov" and len(registers) == 2:
            loaded[registers[0]] = loaded.get(registers[1])
        elif registers and registers[0] in loaded and not mnemonic.startswith(("str", "cmp", "tst",
                                                                                "push")):
            del loaded[registers[0]]
    return functions, offences


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--objdump", default="arm-none-eabi-objdump")
    parser.add_argument("--require", action="append", default=[], metavar="NAME",
                        help="a function that must be in RAM")
    parser.add_argument("images", nargs="+")
    args = parser.parse_args()
    failed = False
    for image in args.images:
        functions, offences = check(args.objdump, image)
        if not functions:
            offences.append("no function is placed in RAM")
        offences += [f"{name} is not placed in RAM" for name in args.require
                     if name not in functions]
        for offence in offences:
            print(f"{image}: {offence}")
        failed |= bool(offences)
        if not offences:
            print(f"{image}: {len(functions)} RAM functions ({', '.join(sorted(functions))}), "
                  "every branch stays in RAM")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
