// The pins as a scenario script sees them: drive a level from outside, release, read the level,
// and hear about changes. The script's steps use only this interface; `board_pins` implements it
// on the chip's pin net, where the script is one more source of drives.
#pragma once

#include <functional>
#include <memory>

namespace nwsim {

class Machine;

class ScenarioPins {
  public:
    using Changed = std::function<void(unsigned pin, bool level)>;
    virtual ~ScenarioPins() = default;

    virtual unsigned count() const = 0;
    virtual void drive(unsigned pin, bool level) = 0;
    virtual void release(unsigned pin) = 0;
    virtual bool level(unsigned pin) = 0;
    // Called whenever a pin's level changes (or may have: compare with the last level).
    virtual void set_change_listener(Changed changed) = 0;
};

// The pins of the machine's board.
std::unique_ptr<ScenarioPins> board_pins(Machine &machine);

}  // namespace nwsim
