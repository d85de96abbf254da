/*
 * Installs the CPR model, then the GPIO model and one UART model per instance, handing each UART
 * the CPR model and the chip's clocks.
 */
#include "models/install_models.h"

#include <memory>
#include <string>

#include "models/cpr_model.h"
#include "models/gpio_model.h"
#include "models/uart_model.h"
#include "nwsim/chip.h"

namespace nwsim {

void install_peripheral_models(Chip &chip) {
    // CPR first: the UARTs follow its soft resets and clocks.
    auto &cpr = static_cast<CprModel &>(chip.install("CPR", std::make_unique<CprModel>()));
    chip.install("GPIO", std::make_unique<GpioModel>(chip));
    // The index sets both the block name, from UART0, and the model's instance.
    for (unsigned index = 0; index < UartModel::kInstances; ++index) {
        chip.install("UART" + std::to_string(index),
                     std::make_unique<UartModel>(chip, cpr, chip.clocks(), index));
    }
}

}  // namespace nwsim
