// The clock, power and reset controller (block "CPR"): plain registers with the description's
// reset values and write-enable rules, which also tell the blocks it clocks and resets when a
// register is written, so that a soft-reset pulse or a clock change takes effect at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "nwsim/register_file.h"

namespace nwsim {

class CprModel : public RegisterFile {
  public:
    // Passed to listeners after a reset of the block: every register may have changed.
    static constexpr std::uint32_t kEveryRegister = 0xFFFFFFFFu;
    using Listener = std::function<void(std::uint32_t offset)>;

    CprModel();

    void write(std::uint32_t offset, std::uint32_t value) override;
    void reset() override;

    // `listener` is called with the register offset after every write through the bus, and with
    // kEveryRegister after a reset, for as long as the returned subscription is kept. A direct
    // poke() of the registers notifies nobody.
    [[nodiscard]] std::shared_ptr<void> subscribe(Listener listener);

  private:
    void notify(std::uint32_t offset);

    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace nwsim
