#include "random_thumb.h"

namespace nwsim::lockstep {
namespace {

using Group = std::vector<std::uint16_t>;

struct Generator {
    std::mt19937 &rng;

    unsigned pick(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(rng); }
    unsigned low_destination() { return pick(6); }  // r0-r5
    unsigned low_source() { return pick(8); }
    unsigned high_destination() {
        const unsigned r = pick(11);
        return r < 6 ? r : r + 2;  // r0-r5, r8-r12
    }
    unsigned any_source() { return pick(14); }  // r0-r12, sp
    std::uint16_t hw(unsigned value) { return static_cast<std::uint16_t>(value); }

    Group data_processing() {
        switch (pick(8)) {
            case 0:
                return {hw((pick(3) << 11) | (pick(32) << 6) | (low_source() << 3) |
                           low_destination())};
            case 1:
                return {hw(0x1800 | (pick(4) << 9) | (pick(8) << 6) | (low_source() << 3) |
                           low_destination())};
            case 2: {  // movs/cmp/adds/subs imm8
                const unsigned op = pick(4);
                const unsigned r = op == 1 ? low_source() : low_destination();
                return {hw(0x2000 | (op << 11) | (r << 8) | pick(256))};
            }
            case 3:
            case 4: {
                const unsigned op = pick(16);
                const bool writes = op != 8 && op != 10 && op != 11;  // tst, cmp, cmn only compare
                const unsigned rdn = writes ? low_destination() : low_source();
                return {hw(0x4000 | (op << 6) | (low_source() << 3) | rdn)};
            }
            case 5: {  // add/mov with high registers, cmp with at least one high register
                const unsigned kind = pick(3);
                unsigned rd = high_destination(), rm = any_source();
                if (kind == 1) {
                    rd = 8 + pick(5);
                }
                const unsigned op = kind == 0 ? 0x4400 : kind == 1 ? 0x4500 : 0x4600;
                return {hw(op | ((rd & 8) << 4) | (rm << 3) | (rd & 7))};
            }
            case 6:
                return {hw(0xB200 | (pick(4) << 6) | (low_source() << 3) | low_destination())};
            default: {
                static constexpr unsigned kRev[3] = {0, 1, 3};
                return {
                    hw(0xBA00 | (kRev[pick(3)] << 6) | (low_source() << 3) | low_destination())};
            }
        }
    }

    Group load_store() {
        const unsigned base = 6 + pick(2);
        switch (pick(7)) {
            case 5: {  // PC-relative: literal load (from the code itself) or address
                const bool literal = pick(2);
                return {hw((literal ? 0x4800 : 0xA000) | (low_destination() << 8) | pick(256))};
            }
            case 6: {  // SP arithmetic: add rd, sp, #imm; or sub sp then add sp (SP stays bounded)
                if (pick(2)) {
                    return {hw(0xA800 | (low_destination() << 8) | pick(256))};
                }
                return {hw(0xB080 | pick(128)), hw(0xB000 | pick(128))};
            }
            case 0: {  // word, byte, half-word with immediate offsets
                static constexpr unsigned kOps[6] = {0x6000, 0x6800, 0x7000,
                                                     0x7800, 0x8000, 0x8800};
                const unsigned op = kOps[pick(6)];
                const bool load = op & 0x0800;
                const unsigned rt = load ? low_destination() : low_source();
                return {hw(op | (pick(32) << 6) | (base << 3) | rt)};
            }
            case 1: {                           // register offset: load the offset register first
                const unsigned kind = pick(8);  // str strh strb ldrsb ldr ldrh ldrb ldrsh
                const unsigned size = (kind == 0 || kind == 4)                ? 4
                                      : (kind == 1 || kind == 5 || kind == 7) ? 2
                                                                              : 1;
                const unsigned offset_reg = low_destination();
                const unsigned offset = pick(128 / size) * size;
                const bool load = kind >= 3;
                unsigned rt = load ? low_destination() : low_source();
                return {hw(0x2000 | (offset_reg << 8) | offset),
                        hw(0x5000 | (kind << 9) | (offset_reg << 6) | (base << 3) | rt)};
            }
            case 2: {  // SP-relative
                const bool load = pick(2);
                return {hw(0x9000 | (load ? 0x0800 : 0) |
                           ((load ? low_destination() : low_source()) << 8) | pick(256))};
            }
            case 3: {  // push then pop of low registers (and LR on the push)
                const unsigned list = 1 + pick(255);
                const unsigned pop_list = (1 + pick(63)) & 0x3F;
                return {hw(0xB400 | (pick(2) << 8) | list), hw(0xBC00 | (pop_list ? pop_list : 1))};
            }
            default: {                               // stmia/ldmia r6! then rewind r6
                const unsigned list = 1 + pick(63);  // r0-r5
                const unsigned count = static_cast<unsigned>(__builtin_popcount(list));
                const unsigned op = pick(2) ? 0xC800 : 0xC000;
                return {hw(op | (6u << 8) | list), hw(0x3E00 | (4 * count))};  // subs r6, #4n
            }
        }
    }

    // A call and its return inside the group: BL over a B to a body that returns (BX LR, or a
    // frame with POP {PC}), the B then jumping past the body; or a computed jump (ADD PC) over
    // two half-words.
    Group call() {
        switch (pick(3)) {
            case 0:
                return {0xF000, 0xF801, 0xE000, 0x4770};  // bl; b; bx lr
            case 1: {
                Group body = data_processing();
                const unsigned list = pick(16);  // r0-r3 saved with r4 and LR
                Group group = {0xF000, 0xF801,
                               hw(0xE000 | (body.size() + 1)),  // over push, body, pop
                               hw(0xB510 | list)};
                group.insert(group.end(), body.begin(), body.end());
                group.push_back(hw(0xBD10 | list));
                return group;
            }
            default: {
                const unsigned r = low_destination();
                return {hw(0x2002 | (r << 8)), hw(0x4487 | (r << 3)), 0xDEFE, 0xDEFE};  // udf
            }
        }
    }
};

}  // namespace

std::vector<std::uint16_t> random_program(std::mt19937 &rng, unsigned groups) {
    Generator gen{rng};
    std::vector<Group> program;
    std::vector<unsigned> branch_skip(groups, 0);  // for branch groups: groups to skip
    std::vector<bool> is_branch(groups, false);
    for (unsigned i = 0; i < groups; ++i) {
        const unsigned kind = gen.pick(11);
        if (kind < 5) {
            program.push_back(gen.data_processing());
        } else if (kind < 8) {
            program.push_back(gen.load_store());
        } else if (kind == 10) {
            program.push_back(gen.call());
        } else {
            is_branch[i] = true;
            branch_skip[i] = gen.pick(4);
            const unsigned form = gen.pick(8);
            if (form == 0) {
                program.push_back({0xE000});  // b
            } else if (form == 1) {
                program.push_back({0xF000, 0xF800});  // bl
            } else {
                program.push_back({static_cast<std::uint16_t>(0xD000 | (gen.pick(14) << 8))});
            }
        }
    }
    // Resolve the forward branches: skip whole groups, never past the end.
    std::vector<std::uint16_t> code;
    for (unsigned i = 0; i < groups; ++i) {
        Group group = program[i];
        if (is_branch[i]) {
            unsigned distance = 0;  // half-words from the end of this branch to its target
            for (unsigned k = 1; k <= branch_skip[i] && i + k < groups; ++k) {
                distance += static_cast<unsigned>(program[i + k].size());
            }
            if (group.size() == 2) {  // bl: offset in half-words in imm11 (J1 = J2 = 1, S = 0)
                group[1] = static_cast<std::uint16_t>(0xF800 | distance);
            } else if ((group[0] & 0xF800) == 0xE000) {  // b: target is 2 * (imm + 1) past its end
                group[0] = static_cast<std::uint16_t>(0xE000 | ((distance - 1) & 0x7FF));
            } else {
                group[0] = static_cast<std::uint16_t>(group[0] | ((distance - 1) & 0xFF));
            }
        }
        code.insert(code.end(), group.begin(), group.end());
    }
    return code;
}

}  // namespace nwsim::lockstep
