#!/usr/bin/env python3
"""Generates the register layer of the nw40xx kit from the chip's register description.

Reads chip/nw40xx.svd (CMSIS-SVD) and writes:
  - component/nw4xx_drivers/Drivers/CMSIS/Device/nw_m0_register/nw_reg_<block>.h, one per block:
    address macros, field macros and inline accessors;
  - .../nw_m0_register/nw_reg_offset.h: instance offset tables and index macros;
  - .../nw_m0_register/nw_reg_pads.h: where each pin's multiplexer, function and pull fields lie;
  - sim/generated/register_table.cpp: the register map as the virtual chip needs it;
  - sim/generated/block_wiring.cpp: interrupt lines, resets, clocks and clock controls per block;
  - sim/include/nwsim/register_fields.h: a constexpr descriptor of every field for the models.

With --check, writes nothing and exits 1 when a generated file differs from what it would write.
Uses the Python standard library only.
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SVD = os.path.join(ROOT, "chip", "nw40xx.svd")
REG_DIR = os.path.join(ROOT, "component", "nw4xx_drivers", "Drivers", "CMSIS", "Device",
                       "nw_m0_register")
SIM_TABLE = os.path.join(ROOT, "sim", "generated", "register_table.cpp")
SIM_WIRING = os.path.join(ROOT, "sim", "generated", "block_wiring.cpp")
SIM_FIELDS = os.path.join(ROOT, "sim", "include", "nwsim", "register_fields.h")
IRQ_HEADER = os.path.join(ROOT, "component", "nw4xx_drivers", "Drivers", "CMSIS", "Device",
                          "nw40xx_irq.h")

# Exception slots 1-15 of the Cortex-M0 vector table as the start-up file fills them (slot 0 holds
# the initial stack pointer); None is a reserved slot (word 0). The IRQn values of the core
# exceptions the kit names.
CORE_VECTORS = [None, "Reset_Handler", "NMI_Handler", "HardFault_Handler", "MemManage_Handler",
                "BusFault_Handler", "UsageFault_Handler", None, None, None, None, "SVC_Handler",
                "DebugMon_Handler", None, "PendSV_Handler", "SysTick_Handler"]
CORE_IRQS = [("NonMaskableInt_IRQn", -14), ("HardFault_IRQn", -13), ("SVCall_IRQn", -5),
             ("PendSV_IRQn", -2), ("SysTick_IRQn", -1)]
DEVICE_IRQ_LINES = 32

BANNER = "Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit."

# Index macros of the instance tables: (macro, value).
INDEX_MACROS = (
    [("UART%d_IDX" % i, i) for i in range(3)]
    + [("TIMER%d_IDX" % i, i) for i in range(4)]
    + [("AOTIMER%d_IDX" % i, i) for i in range(2)]
    + [("PWM%d_IDX" % i, i) for i in range(6)]
    + [("PWM_TIMER%d_IDX" % i, i) for i in range(6)]
    + [("SPI1_IDX", 1), ("SPI2_IDX", 2)]
)

# Element types of the offset tables.
OFFSET_TYPES = {"UART": "uint16_t", "SPI": "uint16_t", "PWM": "uint16_t", "TIMER": "uint8_t",
                "AOTIMER": "uint8_t"}

# Array strides the drivers name.
STRIDE_MACROS = {
    "GPIO": [("GPIO_REG_SIZE", 4)],
    "PWM_COMN": [("PWM_COMMON_REG_SIZE", 4)],
    "PWM_TIMER": [("PWM_TIMER_REG_SIZE", 0x14), ("PWM_LOAD_CNT2_REG_SIZE", 4)],
    "DMA": [("DMA_CHANNEL_OFFSET", 0x58)],
}

# Macro names the common headers define; a field macro of the same name is qualified.
RESERVED_MACROS = {"SET_BIT", "CLEAR_BIT", "READ_BIT", "CLEAR_REG", "WRITE_REG", "READ_REG",
                   "MODIFY_REG", "ENABLE", "DISABLE", "RESET", "SET", "MIN", "MAX", "POW2", "UNUSED",
                   "DEBUG", "PRINT", "NVIC", "SCB", "SysTick"}

# Base-address aliases the drivers use.
BASE_ALIASES = {"BLE_COMN": "BLE_COMMON_BASE"}


class SvdError(Exception):
    pass


def num(text):
    text = text.strip().lower()
    if text.startswith("#"):
        raise SvdError("binary literals are not supported: " + text)
    return int(text, 0)


def child_text(elem, tag, default=None):
    found = elem.find(tag)
    return found.text.strip() if found is not None and found.text is not None else default


class Field:
    def __init__(self, name, lsb, width, description, write_effect=None, read_effect=None,
                 values=(), access=None):
        self.name = name
        self.lsb = lsb
        self.width = width
        self.description = description
        self.write_effect = write_effect  # modifiedWriteValues, e.g. "oneToClear"
        self.read_effect = read_effect  # readAction, e.g. "clear"
        self.values = list(values)  # enumeratedValues: (name, value) the block gives meaning to
        self.access = access  # the field's own access, e.g. "read-only"

    @property
    def mask(self):
        return ((1 << self.width) - 1) << self.lsb

    @property
    def ctype(self):
        return "uint8_t" if self.width <= 8 else "uint16_t" if self.width <= 16 else "uint32_t"


class Register:
    def __init__(self, name, offset, reset, access, description, fields, dim, stride, owner):
        self.owner = owner  # instance whose base the offset is relative to
        self.name = name  # C name without _REG, no [%s]
        self.offset = offset
        self.reset = reset
        self.access = access  # "read-write", "read-only", "write-only"
        self.description = description
        self.fields = sorted(fields, key=lambda f: -f.lsb)  # most significant first
        self.dim = dim  # None or element count
        self.stride = stride
        self.write_enable_setters = False
        self.write_enable = "None"
        self.write_effect = None  # register-wide modifiedWriteValues
        self.read_effect = None  # register-wide readAction
        self.reserved_fixed = False  # bits outside every field ignore writes

    def effect_mask(self, kind, value):
        """Bits with side effect `value` ("oneToClear" for writes, "clear" for reads)."""
        if getattr(self, kind) == value:
            return 0xFFFFFFFF
        mask = 0
        for f in self.fields:
            if getattr(f, kind) == value:
                mask |= f.mask
        return mask

    @property
    def fixed_bits(self):
        """Bits a bus write leaves alone: read-only fields, and, in a register the description
        lists under reservedBitsFixed, the bits outside every field."""
        fixed = 0
        for f in self.fields:
            if f.access == "read-only":
                fixed |= f.mask
        if self.reserved_fixed:
            fixed |= ~sum(f.mask for f in self.fields) & 0xFFFFFFFF
        return fixed

    @property
    def read_has_effect(self):
        """Whether the description gives a read an effect (readAction: clear, modify, ...)."""
        return self.read_effect is not None or any(f.read_effect for f in self.fields)

    @property
    def readable(self):
        return self.access != "write-only"

    @property
    def writable(self):
        return self.access != "read-only"


class Block:
    def __init__(self, group):
        self.group = group  # header block name, upper case
        self.instances = []  # (instance name, base address, size, description)
        self.registers = []

    @property
    def multi(self):
        return len(self.instances) > 1 and self.group in OFFSET_TYPES


def parse_fields(reg_elem, reg_name):
    fields = []
    fields_elem = reg_elem.find("fields")
    if fields_elem is None:
        return fields
    for f in fields_elem.findall("field"):
        name = child_text(f, "name")
        if child_text(f, "bitOffset") is not None:
            lsb = num(child_text(f, "bitOffset"))
            width = num(child_text(f, "bitWidth", "1"))
        elif child_text(f, "lsb") is not None:
            lsb = num(child_text(f, "lsb"))
            width = num(child_text(f, "msb")) - lsb + 1
        else:
            m = re.fullmatch(r"\[(\d+):(\d+)\]", child_text(f, "bitRange", ""))
            if not m:
                raise SvdError("field %s.%s has no bit position" % (reg_name, name))
            lsb, width = int(m.group(2)), int(m.group(1)) - int(m.group(2)) + 1
        if lsb + width > 32 or width < 1:
            raise SvdError("field %s.%s lies outside 32 bits" % (reg_name, name))
        values = [(child_text(v, "name"), num(child_text(v, "value")))
                  for e in f.findall("enumeratedValues") for v in e.findall("enumeratedValue")]
        for value_name, value in values:
            if value >> width:
                raise SvdError("value %s of %s.%s does not fit the field" % (value_name, reg_name, name))
        fields.append(Field(name, lsb, width, child_text(f, "description", ""),
                            child_text(f, "modifiedWriteValues"), child_text(f, "readAction"),
                            values, child_text(f, "access")))
    taken = 0
    for f in fields:
        if taken & f.mask:
            raise SvdError("fields of %s overlap at %s" % (reg_name, f.name))
        taken |= f.mask
    return fields


def parse_registers(periph, owner, default_reset, default_access):
    regs = []
    regs_elem = periph.find("registers")
    if regs_elem is None:
        return regs
    for r in regs_elem.findall("register"):
        raw = child_text(r, "name")
        dim = child_text(r, "dim")
        name = raw.replace("[%s]", "").replace("%s", "")
        regs.append(Register(
            name=name,
            offset=num(child_text(r, "addressOffset")),
            reset=num(child_text(r, "resetValue", str(default_reset))),
            access=child_text(r, "access", default_access),
            description=" ".join(child_text(r, "description", "").split()),
            fields=parse_fields(r, name),
            dim=num(dim) if dim is not None else None,
            stride=num(child_text(r, "dimIncrement", "4")),
            owner=owner,
        ))
        regs[-1].write_effect = child_text(r, "modifiedWriteValues")
        regs[-1].read_effect = child_text(r, "readAction")
    return regs


def load(svd_path):
    tree = ET.parse(svd_path)
    device = tree.getroot()
    default_reset = num(child_text(device, "resetValue", "0"))
    default_access = child_text(device, "access", "read-write")
    by_name = {}
    blocks = {}
    for p in device.find("peripherals").findall("peripheral"):
        name = child_text(p, "name")
        derived = p.get("derivedFrom")
        group = child_text(p, "groupName") or (by_name[derived][1] if derived else name)
        base = num(child_text(p, "baseAddress"))
        ab = p.find("addressBlock")
        if ab is None and derived:
            ab = by_name[derived][0].find("addressBlock")
        size = num(child_text(ab, "size"))
        block = blocks.setdefault(group, Block(group))
        block.instances.append((name, base, size, child_text(p, "description", "")))
        if not derived:
            block.registers.extend(parse_registers(p, name, default_reset, default_access))
        by_name[name] = (p, group)

    we_setters = set()
    ext = device.find("vendorExtensions")
    if ext is not None and ext.find("writeEnableSetters") is not None:
        we_setters = {e.text.strip() for e in ext.find("writeEnableSetters").findall("register")}
    reserved_fixed = set()
    if ext is not None and ext.find("reservedBitsFixed") is not None:
        reserved_fixed = {e.text.strip() for e in ext.find("reservedBitsFixed").findall("register")}
    known = {r.name for b in blocks.values() for r in b.registers}
    if reserved_fixed - known:
        raise SvdError("reservedBitsFixed names unknown registers: "
                       + ", ".join(sorted(reserved_fixed - known)))
    missing = we_setters - known
    if missing:
        raise SvdError("write-enable setters name unknown registers: " + ", ".join(sorted(missing)))

    for b in blocks.values():
        for r in b.registers:
            r.write_enable_setters = r.name in we_setters
            r.reserved_fixed = r.name in reserved_fixed
            r.write_enable = write_enable_rule(r)
    return device, blocks


class ChipFacts:
    """Interrupt lines, vector handlers and the clock/reset wiring of every block instance."""

    def __init__(self):
        self.interrupts = {}  # line -> (name, instance)
        self.instance_irqs = {}  # instance -> [line, ...] in description order
        self.handlers = {}  # line -> handler name or None (vector word 0)
        # instance -> {"reset": [...], "clock": [...], "function": [...]} of (address, mask)
        self.wiring = {}
        self.pin_functions = []  # (function select value, signal)
        self.pin_alternates = []  # (pin, multiplexer value, signal)
        self.clock_controls = {}  # instance -> [(role, address, mask), ...]
        self.pads = None  # PadLayout


def field_ref(text, registers):
    """Resolves "REGISTER.field" to (register address, field mask)."""
    reg_name, _, field_name = text.strip().partition(".")
    for owner_base, reg in registers:
        if reg.name == reg_name:
            for f in reg.fields:
                if f.name == field_name:
                    return owner_base + reg.offset, f.mask
            raise SvdError("register %s has no field %s" % (reg_name, field_name))
    raise SvdError("wiring names unknown register " + reg_name)


def load_chip_facts(device, blocks):
    facts = ChipFacts()
    instances = {i[0]: i for b in blocks.values() for i in b.instances}
    for p in device.find("peripherals").findall("peripheral"):
        name = child_text(p, "name")
        lines = []
        for irq in p.findall("interrupt"):
            line = num(child_text(irq, "value"))
            if not 0 <= line < DEVICE_IRQ_LINES:
                raise SvdError("interrupt %s: line %d outside 0-31" % (child_text(irq, "name"), line))
            if line in facts.interrupts:
                raise SvdError("interrupt line %d declared twice" % line)
            facts.interrupts[line] = (child_text(irq, "name"), name)
            facts.handlers[line] = child_text(irq, "name") + "_Handler"
            lines.append(line)
        facts.instance_irqs[name] = lines
    ext = device.find("vendorExtensions")
    # Lines of blocks the chip does not have keep their names and handlers but wire to no block.
    absent = ext.find("absentBlockInterrupts") if ext is not None else None
    for irq in absent.findall("interrupt") if absent is not None else []:
        line = num(child_text(irq, "value"))
        if not 0 <= line < DEVICE_IRQ_LINES:
            raise SvdError("interrupt %s: line %d outside 0-31" % (child_text(irq, "name"), line))
        if line in facts.interrupts:
            raise SvdError("interrupt line %d declared twice" % line)
        facts.interrupts[line] = (child_text(irq, "name"), None)
        facts.handlers[line] = child_text(irq, "name") + "_Handler"
    missing = set(range(DEVICE_IRQ_LINES)) - set(facts.interrupts)
    if missing:
        raise SvdError("no interrupt declared for lines " + ", ".join(map(str, sorted(missing))))

    handlers = ext.find("interruptHandlers") if ext is not None else None
    for h in handlers.findall("handler") if handlers is not None else []:
        line = num(h.get("irq"))
        if line not in facts.interrupts:
            raise SvdError("handler for undeclared interrupt line %d" % line)
        facts.handlers[line] = h.text.strip() if h.text and h.text.strip() else None

    functions = ext.find("pinFunctions") if ext is not None else None
    for f in functions.findall("function") if functions is not None else []:
        facts.pin_functions.append((num(f.get("value")), f.text.strip()))
    for a in functions.findall("alternate") if functions is not None else []:
        facts.pin_alternates.append((num(a.get("pin")), num(a.get("mux")), a.text.strip()))

    registers = [(i[1], r) for b in blocks.values() for r in b.registers
                 for i in b.instances if i[0] == r.owner]
    wiring = ext.find("blockWiring") if ext is not None else None
    for w in wiring.findall("block") if wiring is not None else []:
        name = w.get("name")
        if name not in instances:
            raise SvdError("wiring for unknown block " + str(name))
        facts.wiring[name] = {
            "reset": [field_ref(e.text, registers) for e in w.findall("reset")],
            "clock": [field_ref(e.text, registers) for e in w.findall("clock")],
            "function": [field_ref(e.text, registers) for e in w.findall("functionClock")],
        }
        controls = []
        for e in w.findall("clockControl"):
            role = e.get("role")
            if not role or not re.fullmatch(r"[a-z_][a-z0-9_]*", role):
                raise SvdError("clock control of %s needs a role name" % name)
            if role in (c[0] for c in controls):
                raise SvdError("clock control %s of %s declared twice" % (role, name))
            controls.append((role,) + field_ref(e.text, registers))
        facts.clock_controls[name] = controls
    pads = ext.find("padLayout") if ext is not None else None
    if pads is not None:
        facts.pads = load_pads(pads, registers)
    return facts


class PadLayout:
    def __init__(self):
        self.pins = 0
        self.mux_registers = []  # register names
        self.mux_pins = self.mux_per_reg = self.mux_width = 0
        self.fun_register = None
        self.fun_field = None
        self.fun_pins = self.fun_per_reg = self.fun_stride = 0
        self.pull_registers = []
        self.pull_per_reg = self.pull_pair_shift = 0


def find_register(registers, name):
    for _, reg in registers:
        if reg.name == name:
            return reg
    raise SvdError("pad layout names unknown register " + name)


def load_pads(elem, registers):
    pads = PadLayout()
    pads.pins = num(elem.get("pins"))
    mux = elem.find("multiplexer")
    pads.mux_registers = [find_register(registers, n) for n in mux.text.split()]
    pads.mux_pins = num(mux.get("pins"))
    pads.mux_per_reg = num(mux.get("pinsPerRegister"))
    pads.mux_width = num(mux.get("width"))
    if pads.mux_per_reg * pads.mux_width > 32 or pads.mux_pins > pads.mux_per_reg * len(pads.mux_registers):
        raise SvdError("pad multiplexer fields do not fit their registers")
    fun = elem.find("functionSelect")
    reg_name, _, field_name = fun.text.strip().partition(".")
    pads.fun_register = find_register(registers, reg_name)
    pads.fun_field = next((f for f in pads.fun_register.fields if f.name == field_name), None)
    if pads.fun_field is None or pads.fun_register.dim is None:
        raise SvdError("pad function selection needs a field of a register array: " + fun.text)
    pads.fun_pins = num(fun.get("pins"))
    pads.fun_per_reg = num(fun.get("pinsPerRegister"))
    pads.fun_stride = num(fun.get("stride"))
    if pads.fun_pins > pads.fun_per_reg * pads.fun_register.dim:
        raise SvdError("pad function selection covers more pins than its registers hold")
    pulls = elem.find("pulls")
    pads.pull_registers = [find_register(registers, n) for n in pulls.text.split()]
    pads.pull_per_reg = num(pulls.get("pinsPerRegister"))
    pads.pull_pair_shift = num(pulls.get("pairShift", "0"))
    owners = {r.owner for r in pads.mux_registers + [pads.fun_register]}
    if len(owners) != 1 or len({r.owner for r in pads.pull_registers}) != 1:
        raise SvdError("the pad registers of one kind must lie in one block")
    return pads


def write_enable_rule(reg):
    """How the upper half-word of a written word gates the lower half, for the simulator."""
    if reg.write_enable_setters:
        return "UpperHalf"
    for f in reg.fields:
        if f.name.lower().endswith("_we") and f.lsb == 16:
            if f.width == 16:
                return "UpperHalf"
            if f.width == 4:
                return "PerNibble"
    return "None"


# ---------------------------------------------------------------------------------------------
# Field macro names: named after the field alone, shared between registers where they coincide;
# where one name would mean two different things, the register name qualifies it.


def field_macros(reg, field, qualified):
    stem = (reg.name + "_" if qualified else "") + field.name.upper()
    rst = (reg.reset & field.mask) >> field.lsb
    values = [(stem + "_" + name.upper(), "0x%XU" % value) for name, value in field.values]
    if field.width == 1:
        return [(stem + "_BIT", "((uint32_t)0x%08XU)" % field.mask), (stem + "_POS", "%d" % field.lsb),
                (stem + "_RST", "0x%XU" % rst)] + values
    return [(stem + "_MASK", "((uint32_t)0x%08XU)" % field.mask), (stem + "_LSB", "%d" % field.lsb),
            (stem + "_WIDTH", "((uint32_t)0x%08XU)" % field.width),
            (stem + "_RST", "0x%XU" % rst)] + values


def register_macro_names(reg):
    return {reg.name + "_REG", reg.name + "_ADDR", reg.name + "_OFFSET"}


def qualify_colliding_fields(blocks):
    """Returns the set of (register name, field name) whose macros must carry the register name."""
    qualified = set()
    while True:
        definitions = {name: {("common header", name)} for name in RESERVED_MACROS}
        for b in blocks.values():
            for r in b.registers:
                for name in register_macro_names(r):
                    definitions.setdefault(name, set()).add(("register", r.name))
                for f in r.fields:
                    for macro, value in field_macros(r, f, (r.name, f.name) in qualified):
                        definitions.setdefault(macro, set()).add(("field", value))
        clashes = {m for m, defs in definitions.items() if len(defs) > 1}
        if not clashes:
            return qualified
        grown = False
        for b in blocks.values():
            for r in b.registers:
                for f in r.fields:
                    key = (r.name, f.name)
                    if key in qualified:
                        continue
                    if any(m in clashes for m, _ in field_macros(r, f, False)):
                        qualified.add(key)
                        grown = True
        if not grown:
            raise SvdError("macro names clash even when qualified: " + ", ".join(sorted(clashes)))


# ---------------------------------------------------------------------------------------------
# Headers


def c_comment(text):
    return text.replace("*/", "* /")


def base_macro(block, instance):
    """The base-address macro of an instance: the block's own for its first instance."""
    if block.multi or instance == block.instances[0][0]:
        return "NW_REG_%s_BASE_ADDR" % block.group
    return "NW_REG_%s_BASE_ADDR" % instance


def emit_block_header(block, qualified):
    g = block.group
    guard = "NW_REG_%s_H_" % g
    first_name = block.instances[0][0]
    out = []
    w = out.append
    w("/* %s */" % BANNER)
    w("#ifndef %s" % guard)
    w("#define %s" % guard)
    w("")
    w("#include <stdint.h>")
    w("")
    w('#include "nw_reg_access.h"')
    if block.multi:
        w('#include "nw_reg_offset.h"')
    w("")
    w("#ifdef __cplusplus")
    w('extern "C" {')
    w("#endif")
    w("")
    for inst_name, inst_base, inst_size, _ in block.instances:
        if inst_name != first_name and block.multi:
            continue
        prefix = base_macro(block, inst_name)[len("NW_REG_"):-len("_BASE_ADDR")]
        w("#define NW_REG_%s_BASE_ADDR 0x%08XU" % (prefix, inst_base))
        w("#define NW_REG_%s_DECODING_MASK 0x%XU" % (prefix, inst_size - 1))
        if inst_name in BASE_ALIASES:
            w("#define %s 0x%08XU" % (BASE_ALIASES[inst_name], inst_base))
    for macro, value in STRIDE_MACROS.get(g, []):
        w("#define %s 0x%XU" % (macro, value))
    w("")

    for reg in block.registers:
        emit_register(w, block, reg, base_macro(block, reg.owner), qualified)

    w("#ifdef __cplusplus")
    w("}")
    w("#endif")
    w("")
    w("#endif /* %s */" % guard)
    return "\n".join(out) + "\n"


def emit_register(w, block, reg, base_macro, qualified):
    g = block.group
    n = reg.name
    low = n.lower()
    indexed = block.multi or reg.dim is not None
    w("/* %s%s: %s */" % (n, "(reg_idx)" if indexed else "", c_comment(reg.description)))
    w("#define %s_OFFSET 0x%08XU" % (n, reg.offset))
    if block.multi:
        addr = "(%s + %s_offset[(reg_idx)] + %s_OFFSET)" % (base_macro, g.lower(), n)
    elif reg.dim is not None:
        addr = "(%s + %s_OFFSET + (reg_idx) * 0x%XU)" % (base_macro, n, reg.stride)
    else:
        addr = "(%s + %s_OFFSET)" % (base_macro, n)
    if indexed:
        w("#define %s_ADDR(reg_idx) %s" % (n, addr))
        w("#define %s_REG(reg_idx) NW_REG32(%s_ADDR(reg_idx))" % (n, n))
    else:
        w("#define %s_ADDR %s" % (n, addr))
        w("#define %s_REG NW_REG32(%s_ADDR)" % (n, n))
    for f in reg.fields:
        for macro, value in field_macros(reg, f, (reg.name, f.name) in qualified):
            w("#define %s %s" % (macro, value))
    w("")

    idx_param = "uint32_t reg_idx" if indexed else ""
    idx_arg = "reg_idx" if indexed else ""
    address = "%s_ADDR%s" % (n, "(reg_idx)" if indexed else "")

    def params(*extra):
        items = ([idx_param] if indexed else []) + [e for e in extra if e]
        return ", ".join(items) if items else "void"

    if reg.readable:
        w("__NW_REG_INLINE uint32_t %s_get(%s)" % (low, params()))
        w("{")
        w("    return nw_read32(%s);" % address)
        w("}")
        w("")
    if reg.writable:
        w("__NW_REG_INLINE void %s_set(%s)" % (low, params("uint32_t value")))
        w("{")
        w("    nw_write32(%s, value);" % address)
        w("}")
        w("")
    if not reg.fields:
        return
    if reg.writable:
        args = ["%s %s" % (f.ctype, f.name) for f in reg.fields]
        w("__NW_REG_INLINE void %s_pack(%s)" % (low, params(*args)))
        w("{")
        parts = ["((uint32_t)%s << %d)" % (f.name, f.lsb) for f in reg.fields]
        w("    nw_write32(%s, %s);" % (address, "\n        | ".join(parts)))
        w("}")
        w("")
    if reg.readable:
        args = ["%s *%s" % (f.ctype, f.name) for f in reg.fields]
        w("__NW_REG_INLINE void %s_unpack(%s)" % (low, params(*args)))
        w("{")
        w("    uint32_t local_val = nw_read32(%s);" % address)
        w("")
        for f in reg.fields:
            w("    *%s = (%s)((local_val & 0x%08XU) >> %d);" % (f.name, f.ctype, f.mask, f.lsb))
        w("}")
        w("")
    only_field = len(reg.fields) == 1
    for f in reg.fields:
        acc = "%s__%s" % (low, f.name)
        if reg.readable:
            w("__NW_REG_INLINE %s %s__getf(%s)" % (f.ctype, acc, params()))
            w("{")
            w("    uint32_t local_val = nw_read32(%s);" % address)
            w("    return (%s)((local_val & 0x%08XU) >> %d);" % (f.ctype, f.mask, f.lsb))
            w("}")
            w("")
        if not reg.writable:
            continue
        if only_field:
            # The field is the whole register content: a plain store, no load.
            w("__NW_REG_INLINE void %s__setf(%s)" % (acc, params("%s %s" % (f.ctype, f.name))))
            w("{")
            enables = " | 0x%08XU" % ((f.mask << 16) & 0xFFFFFFFF) if reg.write_enable_setters else ""
            w("    nw_write32(%s, ((uint32_t)%s << %d)%s);" % (address, f.name, f.lsb, enables))
            w("}")
            w("")
        elif reg.readable:
            w("__NW_REG_INLINE void %s__setf(%s)" % (acc, params("%s %s" % (f.ctype, f.name))))
            w("{")
            w("    uint32_t local_val = nw_read32(%s);" % address)
            w("")
            w("    local_val &= ~0x%08XU;" % f.mask)
            w("    local_val |= (uint32_t)%s << %d;" % (f.name, f.lsb))
            if reg.write_enable_setters:
                w("    local_val |= 0x%08XU; /* write enable of the field */" % ((f.mask << 16) & 0xFFFFFFFF))
            w("    nw_write32(%s, local_val);" % address)
            w("}")
            w("")


def emit_offset_header(blocks):
    out = []
    w = out.append
    w("/* %s */" % BANNER)
    w("#ifndef NW_REG_OFFSET_H_")
    w("#define NW_REG_OFFSET_H_")
    w("")
    w("#include <stdint.h>")
    w("")
    w("/* Offsets of the instances of multi-instance blocks from the block base address. Each")
    w(" * file that includes this header has its own copy of the tables. */")
    for g in ("UART", "SPI", "PWM", "TIMER", "AOTIMER"):
        b = blocks.get(g)
        if b is None:
            raise SvdError("block %s is missing" % g)
        base = b.instances[0][1]
        values = ", ".join(("0x%04X" if OFFSET_TYPES[g] == "uint16_t" else "0x%02X") % (i[1] - base)
                           for i in b.instances)
        w("static const %s %s_offset[%d] = {%s};" % (OFFSET_TYPES[g], g.lower(), len(b.instances), values))
    w("")
    w("/* Instances of the multi-instance blocks. */")
    for g in ("UART", "SPI", "PWM", "TIMER", "AOTIMER"):
        w("#define NW_%s_INSTANCES %dU" % (g, len(blocks[g].instances)))
    w("")
    w("/* Instance indices, the reg_idx argument of the drivers. */")
    for macro, value in INDEX_MACROS:
        w("#define %s ((uint8_t)%d)" % (macro, value))
    w("")
    w("#endif /* NW_REG_OFFSET_H_ */")
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------------------------
# Simulator table


def emit_sim_table(blocks):
    rows = []
    block_rows = []
    for b in blocks.values():
        for k, (inst_name, inst_base, inst_size, _) in enumerate(b.instances):
            # Instances closer together than the decoding span (the timers: span 0x20, stride
            # 0x14) decode up to the next instance.
            if k + 1 < len(b.instances):
                inst_size = min(inst_size, b.instances[k + 1][1] - inst_base)
            block_rows.append((inst_base, inst_name, b.group, inst_size))
            for r in b.registers:
                if not b.multi and r.owner != inst_name:
                    continue
                count = r.dim if r.dim is not None else 1
                for i in range(count):
                    addr = inst_base + r.offset + i * (r.stride if r.dim is not None else 0)
                    if not inst_base <= addr < inst_base + inst_size:
                        raise SvdError("register %s of %s lies outside the block" % (r.name, inst_name))
                    name = r.name + ("(%d)" % i if r.dim is not None else "")
                    if b.multi:
                        name = inst_name + "." + name  # the instance tells UART0 from UART2
                    rows.append((addr, len(rows), name, r.reset, r.access, r.write_enable, inst_name,
                                 r.effect_mask("write_effect", "oneToClear"),
                                 r.effect_mask("read_effect", "clear"), r.read_has_effect, r.fields,
                                 r.fixed_bits))
    rows.sort()
    block_rows.sort()
    access = {"read-write": "ReadWrite", "read-only": "ReadOnly", "write-only": "WriteOnly"}
    out = []
    w = out.append
    w("// %s" % BANNER)
    w('#include "nwsim/register_table.h"')
    w("")
    w("namespace nwsim {")
    w("namespace {")
    w("")
    # The fields of every register, most significant first; registers of one kind share theirs.
    field_rows = []
    field_start = {}
    for row in rows:
        key = tuple((f.name, f.lsb, f.width) for f in row[10])
        if key and key not in field_start:
            field_start[key] = len(field_rows)
            field_rows.extend(key)
    w("constexpr FieldInfo kFields[] = {")
    for name, lsb, width in field_rows:
        w('    {"%s", %d, %d},' % (name, lsb, width))
    w("};")
    w("")
    w("constexpr RegisterInfo kRegisters[] = {")
    for addr, _, name, reset, acc, we, inst, w1c, rc, read_effect, fields, fixed in rows:
        key = tuple((f.name, f.lsb, f.width) for f in fields)
        w('    {"%s", 0x%08XU, 0x%08XU, RegisterAccess::%s, WriteEnable::%s, "%s", 0x%08XU, 0x%08XU, 0x%08XU, %s, %d, %d},'
          % (name, addr, reset, access[acc], we, inst, w1c, rc, fixed,
             "true" if read_effect else "false", field_start.get(key, 0), len(key)))
    w("};")
    w("")
    w("constexpr BlockInfo kBlocks[] = {")
    for base, name, group, size in block_rows:
        w('    {"%s", "%s", 0x%08XU, 0x%XU},' % (name, group, base, size))
    w("};")
    w("")
    w("}  // namespace")
    w("")
    w("std::span<const RegisterInfo> registers() { return kRegisters; }")
    w("std::span<const BlockInfo> blocks() { return kBlocks; }")
    w("std::span<const FieldInfo> fields(const RegisterInfo &reg) {")
    w("    return std::span(kFields).subspan(reg.first_field, reg.field_count);")
    w("}")
    w("")
    w("}  // namespace nwsim")
    return "\n".join(out) + "\n"


# The kinds of control field a block follows, in the order of BlockWiring's lists.
WIRING_KINDS = {"reset": [], "clock": [], "function": []}


def emit_wiring_table(blocks, facts):
    out = []
    w = out.append
    w("// %s" % BANNER)
    w('#include "nwsim/block_wiring.h"')
    w("")
    w("namespace nwsim {")
    w("namespace {")
    w("")
    rows = []
    for b in blocks.values():
        for inst_name, inst_base, _, _ in b.instances:
            rows.append((inst_base, inst_name))
    rows.sort()
    for _, name in rows:
        irqs = facts.instance_irqs.get(name, [])
        wiring = facts.wiring.get(name, WIRING_KINDS)
        w("constexpr std::uint8_t k%sIrqs[] = {%s};" % (name.title().replace("_", ""),
                                                        ", ".join(map(str, irqs)) or "0"))
        for kind in WIRING_KINDS:
            w("constexpr FieldRef k%s%s[] = {%s};" % (
                name.title().replace("_", ""), kind.title(),
                ", ".join("{0x%08XU, 0x%08XU}" % ref for ref in wiring[kind]) or "{0, 0}"))
        controls = facts.clock_controls.get(name, [])
        w("constexpr ClockControl k%sControls[] = {%s};" % (
            name.title().replace("_", ""),
            ", ".join('{"%s", {0x%08XU, 0x%08XU}}' % c for c in controls) or '{"", {0, 0}}'))
    w("")
    w("constexpr BlockWiring kWiring[] = {")
    for base, name in rows:
        irqs = facts.instance_irqs.get(name, [])
        wiring = facts.wiring.get(name, WIRING_KINDS)
        stem = name.title().replace("_", "")
        lists = "".join(", {k%s%s, %d}" % (stem, kind.title(), len(wiring[kind]))
                        for kind in WIRING_KINDS)
        lists += ", {k%sControls, %d}" % (stem, len(facts.clock_controls.get(name, [])))
        w('    {"%s", 0x%08XU, {k%sIrqs, %d}%s},' % (name, base, stem, len(irqs), lists))
    w("};")
    w("")
    w("constexpr PinFunction kPinFunctions[] = {")
    for value, name in facts.pin_functions:
        w('    {%d, "%s"},' % (value, name))
    w("};")
    w("")
    w("constexpr PinAlternate kPinAlternates[] = {")
    for pin, mux, name in facts.pin_alternates:
        w('    {%d, %d, "%s"},' % (pin, mux, name))
    w("};")
    w("")
    w("constexpr const char *kInterruptNames[] = {")
    for line in range(DEVICE_IRQ_LINES):
        w('    "%s",' % facts.interrupts[line][0])
    w("};")
    w("")
    w("constexpr const char *kHandlers[] = {")
    for line in range(DEVICE_IRQ_LINES):
        handler = facts.handlers[line]
        w('    %s,  // %d %s' % ('"%s"' % handler if handler else "nullptr", line,
                                 facts.interrupts[line][0]))
    w("};")
    w("")
    w("}  // namespace")
    w("")
    w("std::span<const BlockWiring> block_wiring() { return kWiring; }")
    w("std::span<const PinFunction> pin_functions() { return kPinFunctions; }")
    w("std::span<const PinAlternate> pin_alternates() { return kPinAlternates; }")
    w("")
    w("const char *interrupt_name(unsigned irq) {")
    w("    return irq < std::size(kInterruptNames) ? kInterruptNames[irq] : nullptr;")
    w("}")
    w("")
    w("const char *interrupt_handler_name(unsigned irq) {")
    w("    return irq < std::size(kHandlers) ? kHandlers[irq] : nullptr;")
    w("}")
    w("")
    w("}  // namespace nwsim")
    return "\n".join(out) + "\n"


def vector_table(facts):
    """Handler names of the 48 vector slots (slot 0, the stack pointer, as "__initial_sp")."""
    return (["__initial_sp"] + CORE_VECTORS[1:]
            + [facts.handlers[line] for line in range(DEVICE_IRQ_LINES)])


def emit_irq_header(facts):
    out = []
    w = out.append
    w("/**")
    w(" * @file")
    w(" * Interrupt numbers and vector table of the nw40xx.")
    w(" *")
    w(" * %s" % BANNER)
    w(" */")
    w("#ifndef NW40XX_IRQ_H_")
    w("#define NW40XX_IRQ_H_")
    w("")
    w("/** Interrupt numbers: core exceptions are negative, device interrupts 0-31 (vector slot")
    w(" * 16 + n). */")
    w("typedef enum IRQn {")
    for name, value in CORE_IRQS:
        w("    %s = %d," % (name, value))
    w("")
    for line in range(DEVICE_IRQ_LINES):
        sep = "," if line + 1 < DEVICE_IRQ_LINES else ""
        w("    %s_IRQn = %d%s" % (facts.interrupts[line][0], line, sep))
    w("} IRQn_Type;")
    w("")
    w("/** The vector table: X(slot, handler) for every slot with a handler; other slots hold 0. */")
    w("#define NW40XX_VECTORS(X) \\")
    slots = [(i, h) for i, h in enumerate(vector_table(facts)) if h and i > 0]
    for k, (slot, handler) in enumerate(slots):
        w("    X(%d, %s)%s" % (slot, handler, " \\" if k + 1 < len(slots) else ""))
    w("")
    w("#endif /* NW40XX_IRQ_H_ */")
    return "\n".join(out) + "\n"


CPP_KEYWORDS = {"and", "asm", "auto", "bool", "break", "case", "catch", "char", "class", "const",
                "continue", "default", "delete", "do", "double", "else", "enum", "explicit",
                "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline",
                "int", "long", "mutable", "namespace", "new", "not", "operator", "or", "private",
                "protected", "public", "register", "return", "short", "signed", "sizeof",
                "static", "struct", "switch", "template", "this", "throw", "true", "try",
                "typedef", "typename", "union", "unsigned", "using", "virtual", "void",
                "volatile", "while", "xor"}


def emit_fields_header(blocks, qualified):
    """constexpr descriptors of every field, one namespace per register, for the models."""
    macros = set(RESERVED_MACROS)
    for b in blocks.values():
        for r in b.registers:
            macros |= register_macro_names(r)
            for f in r.fields:
                macros |= {m for m, _ in field_macros(r, f, (r.name, f.name) in qualified)}
    out = []
    w = out.append
    w("// %s" % BANNER)
    w("//")
    w("// Every field of every register as a constexpr descriptor: reg::REGISTER::field gives the")
    w("// register's offset from its block's base (element 0 of an array, `stride` bytes apart),")
    w("// the field's mask, lowest bit and width. The field's enumerated values are the macros of")
    w("// the block's register header (REGISTER's field macro stem, then _VALUE).")
    w("#pragma once")
    w("")
    w('#include "nwsim/field.h"')
    w("")
    w("namespace nwsim::reg {")
    seen = set()
    for b in blocks.values():
        for r in b.registers:
            if not r.fields:
                continue
            if r.name in macros:
                raise SvdError("register %s has the name of a macro" % r.name)
            if r.name in seen:
                raise SvdError("register %s declared twice" % r.name)
            seen.add(r.name)
            w("")
            w("namespace %s {" % r.name)
            stride = r.stride if r.dim is not None else 0
            for f in r.fields:
                name = f.name + ("_" if f.name in CPP_KEYWORDS else "")
                w("inline constexpr Field %s{0x%03XU, 0x%08XU, %d, %d, %d, %d};"
                  % (name, r.offset, f.mask, f.lsb, f.width, stride, r.dim or 1))
            w("}  // namespace %s" % r.name)
    w("")
    w("}  // namespace nwsim::reg")
    return "\n".join(out) + "\n"


def emit_pads_header(pads):
    out = []
    w = out.append
    mux_base = "NW_REG_%s_BASE_ADDR" % pads.mux_registers[0].owner
    pull_base = "NW_REG_%s_BASE_ADDR" % pads.pull_registers[0].owner
    w("/* %s */" % BANNER)
    w("#ifndef NW_REG_PADS_H_")
    w("#define NW_REG_PADS_H_")
    w("")
    w("#include <stdint.h>")
    w("")
    w("/* Where each pin's pad controls lie. */")
    w("#define NW_PAD_PINS %dU" % pads.pins)
    w("")
    w("/* Multiplexer: pin p's NW_PAD_MUX_WIDTH-bit field in register p / NW_PAD_MUX_PINS_PER_REG,")
    w(" * at bit NW_PAD_MUX_WIDTH x (p % NW_PAD_MUX_PINS_PER_REG); pins below NW_PAD_MUX_PINS. */")
    w("#define NW_PAD_MUX_PINS %dU" % pads.mux_pins)
    w("#define NW_PAD_MUX_PINS_PER_REG %dU" % pads.mux_per_reg)
    w("#define NW_PAD_MUX_WIDTH %dU" % pads.mux_width)
    w("#define NW_PAD_MUX_FIELD_MASK 0x%XU" % ((1 << pads.mux_width) - 1))
    w("#define NW_PAD_MUX_REGS %dU" % len(pads.mux_registers))
    w("/* Offsets from %s of the multiplexer registers. */" % mux_base)
    w("#define NW_PAD_MUX_OFFSETS {%s}" % ", ".join("0x%03XU" % r.offset for r in pads.mux_registers))
    w("")
    f = pads.fun_field
    w("/* Function selection: pin p's field in element p / NW_PAD_FUN_SEL_PINS_PER_REG of %s," % pads.fun_register.name)
    w(" * at bit NW_PAD_FUN_SEL_STRIDE x (p % NW_PAD_FUN_SEL_PINS_PER_REG); pins below")
    w(" * NW_PAD_FUN_SEL_PINS carry signals, NW_PAD_FUN_SEL_REGS registers hold the fields. */")
    w("#define NW_PAD_FUN_SEL_PINS %dU" % pads.fun_pins)
    w("#define NW_PAD_FUN_SEL_PINS_PER_REG %dU" % pads.fun_per_reg)
    w("#define NW_PAD_FUN_SEL_STRIDE %dU" % pads.fun_stride)
    w("#define NW_PAD_FUN_SEL_FIELD_MASK 0x%XU" % ((1 << f.width) - 1))
    w("#define NW_PAD_FUN_SEL_REGS %dU" % pads.fun_register.dim)
    w("")
    w("/* Pulls: pin p's bit pair i = p % NW_PAD_PULL_PINS_PER_REG in register")
    w(" * p / NW_PAD_PULL_PINS_PER_REG (pull-down enable at bit 2i, pull-up enable at bit 2i + 1); in")
    w(" * the last register the pairs start NW_PAD_PULL_PAIR_SHIFT pairs up. */")
    w("#define NW_PAD_PULL_PINS_PER_REG %dU" % pads.pull_per_reg)
    w("#define NW_PAD_PULL_PAIR_SHIFT %dU" % pads.pull_pair_shift)
    w("#define NW_PAD_PULL_REGS %dU" % len(pads.pull_registers))
    w("/* Offsets from %s of the pull registers. */" % pull_base)
    w("#define NW_PAD_PULL_OFFSETS {%s}" % ", ".join("0x%03XU" % r.offset for r in pads.pull_registers))
    w("")
    w("#endif /* NW_REG_PADS_H_ */")
    return "\n".join(out) + "\n"


def outputs(blocks, facts=None):
    qualified = qualify_colliding_fields(blocks)
    files = {}
    for g, b in blocks.items():
        files[os.path.join(REG_DIR, "nw_reg_%s.h" % g.lower())] = emit_block_header(b, qualified)
    files[os.path.join(REG_DIR, "nw_reg_offset.h")] = emit_offset_header(blocks)
    files[SIM_TABLE] = emit_sim_table(blocks)
    files[SIM_FIELDS] = emit_fields_header(blocks, qualified)
    if facts is not None:
        files[SIM_WIRING] = emit_wiring_table(blocks, facts)
        files[IRQ_HEADER] = emit_irq_header(facts)
        if facts.pads is not None:
            files[os.path.join(REG_DIR, "nw_reg_pads.h")] = emit_pads_header(facts.pads)
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--svd", default=SVD)
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail if a generated file is stale")
    args = parser.parse_args()
    try:
        device, blocks = load(args.svd)
        files = outputs(blocks, load_chip_facts(device, blocks))
    except (SvdError, ET.ParseError, KeyError, ValueError) as err:
        print("gen_registers: %s: %s" % (args.svd, err), file=sys.stderr)
        return 2
    stale = []
    for path, text in sorted(files.items()):
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        stale.append(os.path.relpath(path, ROOT))
        if not args.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if args.check and stale:
        print("Generated register files are stale; run chip/gen_registers.py:", file=sys.stderr)
        for path in stale:
            print("  " + path, file=sys.stderr)
        return 1
    if not args.check:
        for path in stale:
            print("wrote " + path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
