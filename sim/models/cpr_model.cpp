/*
 * Keeps the controller's registers and tells subscribers of each bus write and reset, after the
 * registers have changed, so a listener reading back sees the new value.
 */
#include "models/cpr_model.h"

#include <vector>

#include "models/described_block.h"
#include "nw_reg_cpr.h"

namespace nwsim {

CprModel::CprModel()
    : RegisterFile(NW_REG_CPR_BASE_ADDR, described_block(NW_REG_CPR_BASE_ADDR).size) {}

void CprModel::write(std::uint32_t offset, std::uint32_t value) {
    RegisterFile::write(offset, value);
    // A byte write at 0x13D is reported as its word, 0x13C.
    notify(offset & ~3u);
}

void CprModel::reset() {
    RegisterFile::reset();
    notify(kEveryRegister);
}

std::shared_ptr<void> CprModel::subscribe(Listener listener) {
    // The list holds weak references only, so dropping the returned pointer ends the subscription.
    auto subscription = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(subscription);
    return subscription;
}

void CprModel::notify(std::uint32_t offset) {
    std::erase_if(listeners_, [](const std::weak_ptr<Listener> &l) { return l.expired(); });
    // A listener may subscribe others; iterate over a copy.
    const auto current = listeners_;
    for (const std::weak_ptr<Listener> &weak : current) {
        if (const std::shared_ptr<Listener> listener = weak.lock()) {
            (*listener)(offset);
        }
    }
}

}  // namespace nwsim
