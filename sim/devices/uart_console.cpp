#include "devices/uart_console.h"

#include "models/uart_model.h"
#include "nw_reg_uart.h"
#include "nwsim/chip.h"

namespace nwsim {

UartConsole::UartConsole(Chip &chip, Pins pins, std::function<void(std::uint8_t)> received)
    : chip_(chip),
      pins_(pins),
      source_(chip.pins().add_source("console")),
      received_(std::move(received)),
      tx_(chip.time(),
          [this](bool level) {
              chip_.pins().drive(source_, pins_.send, level ? Drive::High : Drive::Low);
          }),
      rx_(
          chip.time(), [this] { return chip_.pins().level(pins_.listen); },
          [this](const UartReceived &r) {
              if (!r.break_seen && received_) {
                  received_(r.byte);
              }
          }) {
    tx_.stop();  // the line idles high
    // The adapter's receive input has a pull-up: the listen pin idles high while the chip does
    // not drive it (before the firmware routes it, and from a reset until it routes it again).
    chip.pins().drive(source_, pins_.listen, Drive::PullUp);
    pin_watch_ = chip.pins().watch([this](unsigned pin, bool level) {
        if (pin == pins_.listen) {
            listen_pin_changed(level);
        }
    });
    // The chip may start listening after a change of the routing or the resets (CPR), or of a
    // UART's line control or FIFOs.
    const auto setup_changed = [this](std::uint32_t) {
        last_setup_ = chip_.time().now();
        send_next();
    };
    chip_watches_.push_back(chip.bank("CPR").watch(RegisterBank::kEveryRegister, setup_changed));
    for (unsigned index = 0; index < UartModel::kInstances; ++index) {
        RegisterBank &uart = model<UartModel>(chip, "UART" + std::to_string(index));
        chip_watches_.push_back(uart.watch(UART_TCR_OFFSET, setup_changed));
        chip_watches_.push_back(uart.watch(UART_FCR_OFFSET, setup_changed));
    }
}

UartConsole::~UartConsole() {
    chip_.pins().release_all(source_);
}

void UartConsole::listen_pin_changed(bool level) {
    if (!level) {
        rx_.falling_edge(format_, uart_frame_cycles_at(format_, pins_.baud, chip_.clocks().hfclk));
    }
}

void UartConsole::type(std::string_view bytes) {
    queue_.insert(queue_.end(), bytes.begin(), bytes.end());
    send_next();
}

// A UART whose receive signal is routed to the send pin, running with a clock.
bool UartConsole::chip_listening() {
    const int route = chip_.pins().route(pins_.send);
    if (route == PinNet::kGpioRoute) {
        return false;
    }
    const std::string &signal = chip_.pins().signal_name(static_cast<PinNet::Signal>(route));
    for (unsigned index = 0; index < UartModel::kInstances; ++index) {
        UartModel &uart = model<UartModel>(chip_, "UART" + std::to_string(index));
        if (signal == uart.instance() + "_RX") {
            return uart.receiver_ready();
        }
    }
    return false;
}

void UartConsole::send_next() {
    if (frame_end_.pending() || queue_.empty() || !chip_listening()) {
        return;
    }
    const Cycles frame = uart_frame_cycles_at(format_, pins_.baud, chip_.clocks().hfclk);
    const Cycles settled = last_setup_ + frame;
    if (chip_.time().now() < settled) {
        if (!retry_.pending()) {
            retry_ = chip_.time().schedule_at(settled, [this] { send_next(); });
        }
        return;
    }
    tx_.send(queue_.front(), format_, frame);
    frame_end_ = chip_.time().schedule_in(frame, [this] {
        queue_.pop_front();
        send_next();
    });
}

}  // namespace nwsim
