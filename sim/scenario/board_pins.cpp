// Scenario pins on the chip's pin net: a script drives pins as the source "script".
#include "nwsim/machine/machine.h"
#include "nwsim/pin_net.h"
#include "pins.h"

namespace nwsim {
namespace {

// Adapts the pin net to the scenario interface. The script's drives belong to one source of their
// own, so releasing a pin withdraws the script's drive and not those of other sources.
class NetPins final : public ScenarioPins {
  public:
    explicit NetPins(PinNet &net) : net_(net), source_(net.add_source("script")) {}
    // Ends whatever the script still drives. The net is held by reference, so it must outlive this
    // object.
    ~NetPins() override { net_.release_all(source_); }

    unsigned count() const override { return PinNet::kPins; }
    void drive(unsigned pin, bool level) override {
        net_.drive(source_, pin, level ? Drive::High : Drive::Low);
    }
    void release(unsigned pin) override { net_.drive(source_, pin, Drive::None); }
    bool level(unsigned pin) override { return net_.level(pin); }
    void set_change_listener(Changed changed) override {
        subscription_ = net_.watch(std::move(changed));
    }

  private:
    PinNet &net_;
    PinNet::Source source_;
    Subscription subscription_;
};

}  // namespace

std::unique_ptr<ScenarioPins> board_pins(Machine &machine) {
    return std::make_unique<NetPins>(machine.chip().pins());
}

}  // namespace nwsim
