#include "models/spi_model.h"

#include <string>

#include "nwsim/register_fields.h"
#include "nw_reg_spi.h"
#include "nw_reg_offset.h"
#include "nwsim/block_wiring.h"
#include "nwsim/chip.h"

namespace nwsim {

static_assert(SpiModel::kInstances == NW_SPI_INSTANCES);

namespace {

// The shortest frame the controller shifts.
constexpr unsigned kMinFrameBits = 4;

}  // namespace

SpiModel::SpiModel(Chip &chip, unsigned index)
    : RegisterBank(chip, instance_name("SPI", index, kInstances)),
      index_(index),
      port_(chip.time(), kFifoDepth) {
    port_.set_select_hold(SerialPort::SelectHold::kUntilDisabled);
    port_.connect(SerialLink{[this](bool active) { select(active); },
                             [this](std::uint32_t mosi, unsigned bits, unsigned mode) {
                                 return exchange(mosi, bits, mode);
                             }});
    port_.set_change_listener([this] {
        // Transmit-only mode keeps no received frame.
        if (transmit_only()) {
            while (port_.rx_level() != 0) {
                port_.pop();
            }
        }
        update_irq();
    });

    // The frame format and the divider can change only while the master is disabled.
    for (std::uint32_t offset : {SPI_CTRL0_OFFSET, SPI_BAUD_OFFSET}) {
        on_pre_write(offset, [this](const Write &) { return !port_.enabled(); });
        on_write(offset, [this](const Write &) { configure(); });
    }
    on_write(SPI_EN_OFFSET, [this](const Write &w) {
        write_enable(w);
        update_irq();
    });
    on_write(SPI_DATA_OFFSET, [this](const Write &w) {
        write_data(w.written);
        update_irq();
    });
    on_read(SPI_DATA_OFFSET, [this](std::uint32_t) {
        const std::uint32_t value = read_data();
        update_irq();
        return value;
    });
    for (std::uint32_t offset : {SPI_IE_OFFSET, SPI_TXFTL_OFFSET, SPI_RXFTL_OFFSET}) {
        on_write(offset, [this](const Write &) { update_irq(); });
    }
    on_read(SPI_STS_OFFSET, [this](std::uint32_t) { return status(); });
    on_read(SPI_IS_OFFSET,
            [this](std::uint32_t) { return raw_interrupts() & peek(SPI_IE_OFFSET); });
    on_read(SPI_TXFLR_OFFSET,
            [this](std::uint32_t) { return static_cast<std::uint32_t>(port_.tx_level()); });
    on_read(SPI_RXFLR_OFFSET,
            [this](std::uint32_t) { return static_cast<std::uint32_t>(port_.rx_level()); });
    configure();
}

SpiModel::~SpiModel() {
    port_.set_change_listener(nullptr);
    port_.connect({});
}

void SpiModel::attach(SpiDevice *device) {
    if (device_selected_ && device_ != nullptr) {
        device_->select(false);
    }
    device_selected_ = false;
    device_ = device;
}

// Registers are back at their reset values: the port is off and empty, the device deselected.
void SpiModel::on_reset() {
    port_.reset();
    errors_ = 0;
    configure();
}

void SpiModel::on_run_change(bool running) {
    if (running) {
        configure();
    }
}

Cycles SpiModel::frame_cycles() {
    std::uint32_t divider = 1;  // controller clock periods per core cycle
    if (index_ != 0) {          // SPI1 and SPI2: the controller clock of CPR
        if (clock_control("enable") == 0) {
            return 0;
        }
        divider = clock_control("divider") + 1;
    }
    // The serial clock divider is even: its bit 0 is ignored, and 0 stops the clock.
    const std::uint32_t sckdv = (peek(SPI_BAUD_OFFSET) & SSI_SCKDV_MASK) & ~1u;
    const unsigned bits = std::max(kMinFrameBits, field(reg::SPI_CTRL0::ssi_dfs) + 1);
    return Cycles{bits} * sckdv * divider;
}

bool SpiModel::transmit_only() const {
    return field(reg::SPI_CTRL0::ssi_tmod) == SSI_TMOD_W;
}

void SpiModel::configure() {
    const std::uint32_t ctrl0 = peek(SPI_CTRL0_OFFSET);
    const unsigned bits = std::max(kMinFrameBits, reg::SPI_CTRL0::ssi_dfs.get(ctrl0) + 1);
    const unsigned mode =
        ((ctrl0 & SSI_SCPOL_BIT) != 0 ? 2u : 0u) | ((ctrl0 & SSI_SCPHA_BIT) != 0 ? 1u : 0u);
    port_.set_frame(bits, mode, running() ? frame_cycles() : 0);
}

// Disabling empties both FIFOs, ends the frame on the wire, releases chip select 0 and clears the
// overflow and underflow flags.
void SpiModel::write_enable(const Write &w) {
    const bool on = (w.value & SSI_SEN_BIT) != 0;
    if (!on) {
        errors_ = 0;
    }
    configure();
    port_.enable(on);
}

// A frame written to a full transmit FIFO is lost (overflow); while disabled, writes are ignored.
void SpiModel::write_data(std::uint32_t value) {
    if (!port_.enabled()) {
        return;
    }
    if (port_.tx_full()) {
        errors_ |= SSI_TXOIS_BIT;
        return;
    }
    configure();
    port_.push(value & SSI_DR_MASK);
}

// The next received frame; an empty receive FIFO reads 0 and sets the underflow flag.
std::uint32_t SpiModel::read_data() {
    if (port_.rx_level() == 0) {
        errors_ |= SSI_RXUIS_BIT;
        return 0;
    }
    return port_.pop() & SSI_DR_MASK;
}

std::uint32_t SpiModel::raw_interrupts() const {
    std::uint32_t raw = errors_;
    if (port_.enabled() && port_.tx_level() <= (peek(SPI_TXFTL_OFFSET) & SSI_TFT_MASK)) {
        raw |= SSI_TXEIS_BIT;
    }
    if (port_.rx_level() > (peek(SPI_RXFTL_OFFSET) & SSI_RFT_MASK)) {
        raw |= SSI_RXFIS_BIT;
    }
    return raw;
}

std::uint32_t SpiModel::status() const {
    std::uint32_t value = 0;
    value |= port_.busy() ? SSI_BUSY_BIT : 0;
    value |= port_.tx_full() ? 0 : SSI_TFNF_BIT;
    value |= port_.tx_level() == 0 ? SSI_TFE_BIT : 0;
    value |= port_.rx_level() != 0 ? SSI_RFNE_BIT : 0;
    value |= port_.rx_full() ? SSI_RFF_BIT : 0;
    return value;
}

void SpiModel::update_irq() {
    set_irq((raw_interrupts() & peek(SPI_IE_OFFSET)) != 0);
}

// Chip select 0 goes to the attached device; with SSI_SS0 clear nothing is selected.
void SpiModel::select(bool active) {
    if (active) {
        device_selected_ = (peek(SPI_SE_OFFSET) & SSI_SS0_BIT) != 0 && device_ != nullptr;
        if (device_selected_) {
            device_->select(true);
        }
    } else if (device_selected_) {
        device_selected_ = false;
        device_->select(false);
    }
}

// A reply arriving at a full receive FIFO is lost (overflow).
std::uint32_t SpiModel::exchange(std::uint32_t mosi, unsigned bits, unsigned mode) {
    if (port_.rx_full() && !transmit_only()) {
        errors_ |= SSI_RXOIS_BIT;
    }
    if (!device_selected_) {
        return 0xFFFFFFFFu;  // nothing drives MISO: the line's pull-up
    }
    return device_->exchange(mosi, bits, mode);
}

}  // namespace nwsim
