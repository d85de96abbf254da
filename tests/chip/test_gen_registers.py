"""Checks of the register generator: the committed files are current, and a change to the
description is caught."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GEN = os.path.join(ROOT, "chip", "gen_registers.py")
SVD = os.path.join(ROOT, "chip", "nw40xx.svd")

sys.path.insert(0, os.path.join(ROOT, "chip"))
import gen_registers  # noqa: E402


def run_check(svd):
    return subprocess.run([sys.executable, GEN, "--check", "--svd", svd],
                          capture_output=True, text=True)


class GeneratedFiles(unittest.TestCase):
    def test_committed_files_match_the_description(self):
        result = run_check(SVD)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_changed_description_makes_the_check_fail_and_names_the_file(self):
        with open(SVD, encoding="utf-8") as f:
            text = f.read()
        needle = "<name>CPR_REMAP_CTRL</name>"
        self.assertIn(needle, text)
        changed = text.replace(needle, "<name>CPR_REMAP_CTRL2</name>", 1)
        with tempfile.NamedTemporaryFile("w", suffix=".svd", delete=False) as f:
            f.write(changed)
        try:
            result = run_check(f.name)
        finally:
            os.unlink(f.name)
        self.assertEqual(result.returncode, 1)
        self.assertIn("nw_reg_cpr.h", result.stderr)
        self.assertIn("register_table.cpp", result.stderr)


class VectorTable(unittest.TestCase):
    """The start-up file fills the 48 vector slots with the handlers the description names."""

    def test_startup_vectors_match_the_description(self):
        device, blocks = gen_registers.load(SVD)
        expected = gen_registers.vector_table(gen_registers.load_chip_facts(device, blocks))
        self.assertEqual(len(expected), 48)
        startup = os.path.join(ROOT, "component", "nw4xx_drivers", "Drivers", "Startup", "gcc",
                               "startup_norv.S")
        with open(startup, encoding="utf-8") as f:
            text = f.read()
        table = text[text.index("__Vectors:"):text.index("__Vectors_End:")]
        words = re.findall(r"^\s*\.word\s+(\S+)", table, re.M)
        self.assertEqual(words, [name or "0" for name in expected])


def tiny_svd(fields_a, fields_b, write_enable_setters=()):
    def fields(spec):
        return "".join("<field><name>%s</name><bitOffset>%d</bitOffset><bitWidth>%d</bitWidth></field>"
                       % f for f in spec)
    return ("<device><name>t</name><peripherals><peripheral><name>BLK</name><groupName>BLK</groupName>"
            "<baseAddress>0x40000000</baseAddress><addressBlock><offset>0</offset><size>0x100</size>"
            "</addressBlock><registers>"
            "<register><name>BLK_A</name><addressOffset>0x0</addressOffset><fields>%s</fields></register>"
            "<register><name>BLK_B</name><addressOffset>0x4</addressOffset><fields>%s</fields></register>"
            "</registers></peripheral></peripherals>"
            "<vendorExtensions><writeEnableSetters>%s</writeEnableSetters></vendorExtensions>"
            "</device>" % (fields(fields_a), fields(fields_b),
                           "".join("<register>%s</register>" % r for r in write_enable_setters)))


class FieldMacros(unittest.TestCase):
    def load(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".svd", delete=False) as f:
            f.write(text)
        try:
            return gen_registers.load(f.name)[1]
        finally:
            os.unlink(f.name)

    def test_coinciding_fields_share_a_name_and_clashing_ones_are_qualified(self):
        blocks = self.load(tiny_svd([("en", 0, 1), ("mode", 4, 2)], [("en", 3, 1), ("mode", 4, 2)]))
        header = gen_registers.emit_block_header(blocks["BLK"],
                                                 gen_registers.qualify_colliding_fields(blocks))
        self.assertIn("#define BLK_A_EN_BIT ((uint32_t)0x00000001U)", header)
        self.assertIn("#define BLK_B_EN_BIT ((uint32_t)0x00000008U)", header)
        self.assertNotIn("#define EN_BIT", header)
        self.assertEqual(header.count("#define MODE_MASK ((uint32_t)0x00000030U)"), 2)

    def test_write_enable_setters_carry_the_field_enables(self):
        blocks = self.load(tiny_svd([("clk_en", 4, 1)], [("div", 0, 4), ("en", 4, 1)],
                                    write_enable_setters=("BLK_A", "BLK_B")))
        header = gen_registers.emit_block_header(blocks["BLK"],
                                                 gen_registers.qualify_colliding_fields(blocks))
        # Only field: a plain store, still with its enable bit.
        self.assertIn("nw_write32(BLK_A_ADDR, ((uint32_t)clk_en << 4) | 0x00100000U);", header)
        # Read-modify-write setter: the field's enables, not the whole upper half.
        self.assertIn("local_val |= 0x000F0000U; /* write enable of the field */", header)
        self.assertEqual(blocks["BLK"].registers[1].write_enable, "UpperHalf")

    def test_overlapping_fields_are_rejected(self):
        with self.assertRaises(gen_registers.SvdError):
            self.load(tiny_svd([("a", 0, 4), ("b", 3, 2)], []))


if __name__ == "__main__":
    unittest.main()
