#include "composition/chip_builder.h"

#include <stdexcept>

#include "composition/board.h"
#include "models/pads.h"
#include "nwsim/peripheral.h"

namespace nwsim {
namespace {

// Blocks every model needs: the interrupt controller, and the clock gates, soft resets and power
// control that decide whether a block runs.
constexpr const char *kAlwaysBuilt[] = {"SCS", "CPR", "CPRAO"};

const BoardEntry *entry_of(const std::string &instance) {
    for (const BoardEntry &entry : board()) {
        if (instance == entry.instance) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

ChipBuilder ChipBuilder::board() {
    ChipBuilder builder;
    for (const BoardEntry &entry : nwsim::board()) {
        builder.with(entry.instance);
    }
    return builder;
}

ChipBuilder &ChipBuilder::with(const std::string &instance) {
    const BoardEntry *entry = entry_of(instance);
    if (entry == nullptr) {
        throw std::out_of_range("no model on the board for " + instance);
    }
    selected_.insert(instance);
    if (entry->follows != nullptr) {
        with(entry->follows);
    }
    return *this;
}

void ChipBuilder::compose(Chip &chip) const {
    std::set<std::string> wanted = selected_;
    wanted.insert(std::begin(kAlwaysBuilt), std::end(kAlwaysBuilt));
    std::vector<Peripheral *> built;
    // In table order, so a model finds the blocks it follows already built.
    for (const BoardEntry &entry : nwsim::board()) {
        if (wanted.count(entry.instance) == 0) {
            continue;
        }
        built.push_back(&chip.build_model(entry.instance, entry.make(chip)));
        if (std::string(entry.instance) == "CPRAO") {
            chip.set_pads(Chip::PadsOwner(new Pads(chip), [](Pads *pads) { delete pads; }));
        }
    }
    for (Peripheral *model : built) {
        model->connect();
    }
}

}  // namespace nwsim
