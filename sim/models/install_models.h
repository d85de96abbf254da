// Puts the peripheral models in place of the plain registers of their blocks. Every Chip does this
// when it is built, so host tests and the simulated machine run on the same models.
#pragma once

namespace nwsim {

class Chip;

void install_peripheral_models(Chip &chip);

}  // namespace nwsim
