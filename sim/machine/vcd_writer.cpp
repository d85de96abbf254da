/*
 * Writes a waveform dump in two phases. The constructor declares each signal under a short
 * identifier, dumps the starting levels, and only then subscribes to changes; from there the
 * chip's callbacks drive change(), which looks up nothing but the time. The subscriptions hold a
 * pointer to the writer, and the destructor still uses the chip and the stream, so both must
 * outlive it.
 */
#include "nwsim/machine/vcd_writer.h"

#include <cmath>

#include "nwsim/block_wiring.h"
#include "nwsim/chip.h"

namespace nwsim {
namespace {

constexpr unsigned kIrqLines = 32;

// Short identifiers from the printable characters '!' to '~'.
std::string identifier(unsigned n) {
    // Base 94, lowest digit first: 0 gives one character '!', 93 gives '~', and 94 gives two, '!'
    // then '"'. Testing after the first digit keeps 0 from giving an empty identifier.
    std::string id;
    do {
        id += static_cast<char>('!' + n % 94);
        n /= 94;
    } while (n != 0);
    return id;
}

}  // namespace

VcdWriter::VcdWriter(Chip &chip, std::ostream &out) : chip_(chip), out_(out) {
    PinNet &pins = chip.pins();
    unsigned next = 0;
    out_ << "$date nwsim run $end\n$version nwsim $end\n$timescale 1ps $end\n";
    out_ << "$scope module nw40xx $end\n";
    for (unsigned pin = 0; pin < PinNet::kPins; ++pin) {
        // The counter runs on through pins, interrupt lines and probes, so no two signals share an
        // identifier.
        pin_ids_.push_back(identifier(next++));
        out_ << "$var wire 1 " << pin_ids_.back() << " gpio" << pin << " $end\n";
    }
    for (unsigned irq = 0; irq < kIrqLines; ++irq) {
        irq_ids_.push_back(identifier(next++));
        out_ << "$var wire 1 " << irq_ids_.back() << " irq" << irq << "_" << interrupt_name(irq)
             << " $end\n";
    }
    for (PinNet::Probe p = 0; p < pins.probe_count(); ++p) {
        probe_ids_.push_back(identifier(next++));
        out_ << "$var wire 1 " << probe_ids_.back() << " " << pins.probe_name(p) << " $end\n";
    }
    out_ << "$upscope $end\n$enddefinitions $end\n";
    last_time_ = picoseconds(chip.time().now());
    out_ << "#" << last_time_ << "\n$dumpvars\n";
    for (unsigned pin = 0; pin < PinNet::kPins; ++pin) {
        out_ << (pins.level(pin) ? '1' : '0') << pin_ids_[pin] << "\n";
    }
    for (unsigned irq = 0; irq < kIrqLines; ++irq) {
        out_ << (chip.irq_line(irq) ? '1' : '0') << irq_ids_[irq] << "\n";
    }
    for (PinNet::Probe p = 0; p < pins.probe_count(); ++p) {
        out_ << (pins.probe_level(p) ? '1' : '0') << probe_ids_[p] << "\n";
    }
    out_ << "$end\n";
    // The starting time is already in the file, so changes at that same instant follow without a
    // second time mark.
    time_written_ = true;
    // Watching starts only now, so that no change can land inside the header or the starting
    // levels.
    pins_ = pins.watch([this](unsigned pin, bool level) { change(pin_ids_[pin], level); });
    irqs_ = chip.watch_irq_lines([this](unsigned irq, bool level) {
        if (irq < irq_ids_.size()) {
            change(irq_ids_[irq], level);
        }
    });
    probes_ = pins.watch_probes([this](PinNet::Probe p, bool level) {
        if (p < probe_ids_.size()) {  // probes added after the header are not in the dump
            change(probe_ids_[p], level);
        }
    });
}

VcdWriter::~VcdWriter() {
    // A closing time mark makes the trace last to the end of the run, even if no signal changed
    // lately.
    out_ << "#" << picoseconds(chip_.time().now()) << "\n";
    out_.flush();
}

std::uint64_t VcdWriter::picoseconds(Cycles cycles) const {
    // At 64 MHz, 96,000,001 cycles are 1 whole second and 32,000,001 cycles over, giving
    // 1,500,000,015,625 ps; multiplying by 10^12 first would exceed 64 bits.
    const std::uint64_t hz = chip_.clocks().hfclk;
    // cycles x 10^12 / hz without overflow: whole seconds, then the rest.
    const double rest = static_cast<double>(cycles % hz) * 1e12 / static_cast<double>(hz);
    return cycles / hz * 1'000'000'000'000ull + static_cast<std::uint64_t>(std::llround(rest));
}

void VcdWriter::change(const std::string &id, bool level) {
    const std::uint64_t now = picoseconds(chip_.time().now());
    if (now != last_time_ || !time_written_) {
        out_ << "#" << now << "\n";
        last_time_ = now;
        time_written_ = true;
    }
    out_ << (level ? '1' : '0') << id << "\n";
}

}  // namespace nwsim
