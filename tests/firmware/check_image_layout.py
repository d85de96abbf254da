#!/usr/bin/env python3
"""Checks the layout of a linked nw40xx image.

    check_image_layout.py [--nm TOOL] [--max-flash BYTES] [--strong NAME]... IMAGE.elf IMAGE.bin

- The raw image starts with the 48-word vector table: word 0 is __initial_sp, word 3 the start-up
  object's own (local) hard-fault entry, words 7-10, 13, 31, 32 and 40 are 0, and every other word
  is the Thumb address of the handler named for its slot.
- Each handler given with --strong is defined by the image (not the start-up's default).
- The raw image, which is what goes to flash, is at most --max-flash bytes.
"""
import argparse
import struct
import subprocess
import sys

SLOTS = (["__initial_sp", "Reset_Handler", "NMI_Handler", "HardFault_Handler", "MemManage_Handler",
          "BusFault_Handler", "UsageFault_Handler", None, None, None, None, "SVC_Handler",
          "DebugMon_Handler", None, "PendSV_Handler", "SysTick_Handler"] +
         ["BLE_Handler", "DMA_Handler", "CPR_Handler", "GPIO_Handler", "RTC_Handler",
          "TIMER0_Handler", "TIMER1_Handler", "TIMER2_Handler", "TIMER3_Handler", "WDT_Handler",
          "I2C_Handler", "UART0_Handler", "UART1_Handler", "SPI0_Handler", "SPI1_Handler", None,
          None, "GADC_Handler", "PWM_Handler", "AES_Handler", "USB_Handler", "AUDIO_Handler",
          "RF24G_Handler", "SPI2_Handler", None, "UART2_Handler", "I2S_Handler",
          "AOTIMER0_Handler", "AOTIMER1_Handler", "CMP_Handler", "FMC_Handler", "CAN_Handler"])
ZERO_WORDS = {7, 8, 9, 10, 13, 31, 32, 40}


def symbols(nm, elf):
    """name -> (address, type letter); a local symbol only where no global one has the name."""
    table = {}
    for line in subprocess.run([nm, elf], check=True, capture_output=True, text=True).stdout.split("\n"):
        parts = line.split()
        if len(parts) == 3:
            address, kind, name = int(parts[0], 16), parts[1], parts[2]
            if name not in table or kind.isupper():
                table[name] = (address, kind)
    return table


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--nm", default="arm-none-eabi-nm")
    parser.add_argument("--max-flash", type=int)
    parser.add_argument("--strong", action="append", default=[], metavar="NAME")
    parser.add_argument("elf")
    parser.add_argument("bin")
    args = parser.parse_args()

    with open(args.bin, "rb") as f:
        image = f.read()
    words = struct.unpack("<48I", image[:192])
    syms = symbols(args.nm, args.elf)
    local_hard_fault = [line.split()[0] for line in subprocess.run(
        [args.nm, args.elf], check=True, capture_output=True, text=True).stdout.splitlines()
        if line.endswith(" t HardFault_Handler")]

    errors = []
    assert len(SLOTS) == 48
    for slot, name in enumerate(SLOTS):
        word = words[slot]
        if slot in ZERO_WORDS:
            if word != 0:
                errors.append(f"word {slot} is {word:#010x}, expected 0")
            continue
        if name == "__initial_sp":
            expected = syms[name][0]
        elif name == "HardFault_Handler":
            if len(local_hard_fault) != 1:
                errors.append("no local HardFault_Handler of the start-up object")
                continue
            expected = int(local_hard_fault[0], 16) | 1
        elif name not in syms:
            errors.append(f"word {slot}: {name} is not defined")
            continue
        else:
            expected = syms[name][0] | 1
        if word != expected:
            errors.append(f"word {slot} is {word:#010x}, expected {name} at {expected:#010x}")
    for name in args.strong:
        if syms.get(name, (0, "?"))[1] != "T":
            errors.append(f"{name} is not defined by the image (still the start-up's default)")
    if args.max_flash is not None and len(image) > args.max_flash:
        errors.append(f"the image takes {len(image)} bytes of flash, more than {args.max_flash}")

    for error in errors:
        print(f"{args.elf}: {error}")
    if not errors:
        print(f"{args.elf}: vector table as expected; {len(image)} bytes of flash")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
