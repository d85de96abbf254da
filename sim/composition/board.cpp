#include "composition/board.h"

#include <memory>

#include "models/adc_model.h"
#include "models/fmc_model.h"
#include "models/gpio_model.h"
#include "models/power_model.h"
#include "models/pwm_capture_model.h"
#include "models/pwm_model.h"
#include "models/pwm_timer_model.h"
#include "models/i2c_model.h"
#include "models/spi_model.h"
#include "models/rtc_model.h"
#include "models/timer_model.h"
#include "models/uart_model.h"
#include "models/wdt_model.h"
#include "nwsim/chip.h"
#include "nwsim/register_bank.h"
#include "nwsim/scs/system_control.h"

namespace nwsim {
namespace {

template <typename Model, auto... Args>
std::unique_ptr<Peripheral> make(Chip &chip) {
    return std::make_unique<Model>(chip, Args...);
}

// Registers with the description's rules and wiring, and watchers, but no behaviour of their own.
template <const char *Name>
std::unique_ptr<Peripheral> plain_bank(Chip &chip) {
    return std::make_unique<RegisterBank>(chip, Name);
}

constexpr char kCpr[] = "CPR";

const BoardEntry kBoard[] = {
    {"SCS", [](Chip &chip) -> std::unique_ptr<Peripheral> { return make_system_control(chip); }},
    {"CPR", plain_bank<kCpr>},
    {"CPRAO", make<PowerModel>},
    {"GPIO", make<GpioModel>},
    {"UART0", make<UartModel, 0u>},
    {"UART1", make<UartModel, 1u>},
    {"UART2", make<UartModel, 2u>},
    // Channel 0 first: the others follow its common enable and brake control.
    {"PWM0", make<PwmChannelModel, 0u>},
    {"PWM1", make<PwmChannelModel, 1u>, "PWM0"},
    {"PWM2", make<PwmChannelModel, 2u>, "PWM0"},
    {"PWM3", make<PwmChannelModel, 3u>, "PWM0"},
    {"PWM4", make<PwmChannelModel, 4u>, "PWM0"},
    {"PWM5", make<PwmChannelModel, 5u>, "PWM0"},
    {"PWM_COMN", make<PwmCaptureModel>},
    {"PWM_TIMER", make<PwmTimerModel>},
    {"ADC", make<AdcModel>},
    {"FMC", make<FmcModel>},
    {"BLE_COMN", make<BleCommonModel>},
    {"I2C", make<I2cModel>},
    {"SPI0", make<SpiModel, 0u>},
    {"SPI1", make<SpiModel, 1u>},
    {"SPI2", make<SpiModel, 2u>},
    {"TIMER0", make<TimerModel, TimerModel::Kind::General, 0u>},
    {"TIMER1", make<TimerModel, TimerModel::Kind::General, 1u>},
    {"TIMER2", make<TimerModel, TimerModel::Kind::General, 2u>},
    {"TIMER3", make<TimerModel, TimerModel::Kind::General, 3u>},
    {"AOTIMER0", make<TimerModel, TimerModel::Kind::AlwaysOn, 0u>},
    {"AOTIMER1", make<TimerModel, TimerModel::Kind::AlwaysOn, 1u>},
    {"RTC", make<RtcModel>},
    {"WDT", make<WdtModel>},
};

}  // namespace

std::span<const BoardEntry> board() {
    return kBoard;
}

}  // namespace nwsim
