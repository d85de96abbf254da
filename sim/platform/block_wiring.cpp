#include "nwsim/block_wiring.h"

#include <stdexcept>
#include <string>

namespace nwsim {

const BlockWiring &wiring_of(std::string_view instance) {
    for (const BlockWiring &wiring : block_wiring()) {
        if (instance == wiring.instance) {
            return wiring;
        }
    }
    throw std::out_of_range("no block named " + std::string(instance));
}

std::string instance_name(std::string_view block, unsigned index, unsigned instances) {
    std::string name(block);
    if (index >= instances) {
        throw std::out_of_range("no " + name + " instance " + std::to_string(index));
    }
    return name + std::to_string(index);
}

}  // namespace nwsim
