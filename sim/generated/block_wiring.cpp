// Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit.
#include "nwsim/block_wiring.h"

namespace nwsim {
namespace {

constexpr std::uint8_t kCprIrqs[] = {2};
constexpr FieldRef kCprReset[] = {{0, 0}};
constexpr FieldRef kCprClock[] = {{0, 0}};
constexpr FieldRef kCprFunction[] = {{0, 0}};
constexpr ClockControl kCprControls[] = {{"", {0, 0}}};
constexpr std::uint8_t kGpioIrqs[] = {3};
constexpr FieldRef kGpioReset[] = {{0, 0}};
constexpr FieldRef kGpioClock[] = {{0, 0}};
constexpr FieldRef kGpioFunction[] = {{0, 0}};
constexpr ClockControl kGpioControls[] = {{"", {0, 0}}};
constexpr std::uint8_t kRtcIrqs[] = {4};
constexpr FieldRef kRtcReset[] = {{0, 0}};
constexpr FieldRef kRtcClock[] = {{0x40000070U, 0x00000002U}, {0x4000247CU, 0x00000002U}};
constexpr FieldRef kRtcFunction[] = {{0, 0}};
constexpr ClockControl kRtcControls[] = {{"", {0, 0}}};
constexpr std::uint8_t kCpraoIrqs[] = {0};
constexpr FieldRef kCpraoReset[] = {{0, 0}};
constexpr FieldRef kCpraoClock[] = {{0, 0}};
constexpr FieldRef kCpraoFunction[] = {{0, 0}};
constexpr ClockControl kCpraoControls[] = {{"", {0, 0}}};
constexpr std::uint8_t kAotimer0Irqs[] = {27};
constexpr FieldRef kAotimer0Reset[] = {{0, 0}};
constexpr FieldRef kAotimer0Clock[] = {{0x4000247CU, 0x00000001U}, {0x4000247CU, 0x00000004U}};
constexpr FieldRef kAotimer0Function[] = {{0, 0}};
constexpr ClockControl kAotimer0Controls[] = {{"", {0, 0}}};
constexpr std::uint8_t kAotimer1Irqs[] = {28};
constexpr FieldRef kAotimer1Reset[] = {{0, 0}};
constexpr FieldRef kAotimer1Clock[] = {{0x4000247CU, 0x00000001U}, {0x4000247CU, 0x00000008U}};
constexpr FieldRef kAotimer1Function[] = {{0, 0}};
constexpr ClockControl kAotimer1Controls[] = {{"", {0, 0}}};
constexpr std::uint8_t kTimer0Irqs[] = {5};
constexpr FieldRef kTimer0Reset[] = {{0, 0}};
constexpr FieldRef kTimer0Clock[] = {{0x40000070U, 0x00000008U}};
constexpr FieldRef kTimer0Function[] = {{0, 0}};
constexpr ClockControl kTimer0Controls[] = {{"source", {0x40000058U, 0x70000000U}}, {"hf_divider", {0x40000058U, 0x000000FFU}}, {"lf_divider", {0x40000058U, 0x0000FF00U}}};
constexpr std::uint8_t kTimer1Irqs[] = {6};
constexpr FieldRef kTimer1Reset[] = {{0, 0}};
constexpr FieldRef kTimer1Clock[] = {{0x40000070U, 0x00000008U}};
constexpr FieldRef kTimer1Function[] = {{0, 0}};
constexpr ClockControl kTimer1Controls[] = {{"source", {0x4000005CU, 0x70000000U}}, {"hf_divider", {0x4000005CU, 0x000000FFU}}, {"lf_divider", {0x4000005CU, 0x0000FF00U}}};
constexpr std::uint8_t kTimer2Irqs[] = {7};
constexpr FieldRef kTimer2Reset[] = {{0, 0}};
constexpr FieldRef kTimer2Clock[] = {{0x40000070U, 0x00000008U}};
constexpr FieldRef kTimer2Function[] = {{0, 0}};
constexpr ClockControl kTimer2Controls[] = {{"source", {0x40000060U, 0x70000000U}}, {"hf_divider", {0x40000060U, 0x000000FFU}}, {"lf_divider", {0x40000060U, 0x0000FF00U}}};
constexpr std::uint8_t kTimer3Irqs[] = {8};
constexpr FieldRef kTimer3Reset[] = {{0, 0}};
constexpr FieldRef kTimer3Clock[] = {{0x40000070U, 0x00000008U}};
constexpr FieldRef kTimer3Function[] = {{0, 0}};
constexpr ClockControl kTimer3Controls[] = {{"source", {0x40000064U, 0x70000000U}}, {"hf_divider", {0x40000064U, 0x000000FFU}}, {"lf_divider", {0x40000064U, 0x0000FF00U}}};
constexpr std::uint8_t kWdtIrqs[] = {9};
constexpr FieldRef kWdtReset[] = {{0x40000100U, 0x00000004U}};
constexpr FieldRef kWdtClock[] = {{0x40000070U, 0x00000001U}};
constexpr FieldRef kWdtFunction[] = {{0x40000118U, 0x00001000U}};
constexpr ClockControl kWdtControls[] = {{"source", {0x40000118U, 0x00000800U}}};
constexpr std::uint8_t kI2CIrqs[] = {10};
constexpr FieldRef kI2CReset[] = {{0x40000104U, 0x00000040U}};
constexpr FieldRef kI2CClock[] = {{0x40000070U, 0x00000800U}};
constexpr FieldRef kI2CFunction[] = {{0, 0}};
constexpr ClockControl kI2CControls[] = {{"enable", {0x40000078U, 0x00000010U}}, {"divider", {0x40000078U, 0x0000000FU}}};
constexpr std::uint8_t kUart0Irqs[] = {11};
constexpr FieldRef kUart0Reset[] = {{0x40000104U, 0x00000001U}};
constexpr FieldRef kUart0Clock[] = {{0x40000070U, 0x00000010U}};
constexpr FieldRef kUart0Function[] = {{0, 0}};
constexpr ClockControl kUart0Controls[] = {{"divider", {0x40000034U, 0x0000FFFFU}}, {"multiplier", {0x40000034U, 0xFFFF0000U}}, {"core_divider", {0x40000020U, 0x00000F00U}}};
constexpr std::uint8_t kUart1Irqs[] = {12};
constexpr FieldRef kUart1Reset[] = {{0x40000104U, 0x00000002U}};
constexpr FieldRef kUart1Clock[] = {{0x40000070U, 0x00000020U}};
constexpr FieldRef kUart1Function[] = {{0, 0}};
constexpr ClockControl kUart1Controls[] = {{"divider", {0x4000003CU, 0x0000FFFFU}}, {"multiplier", {0x4000003CU, 0xFFFF0000U}}, {"core_divider", {0x40000020U, 0x00000F00U}}};
constexpr std::uint8_t kUart2Irqs[] = {25};
constexpr FieldRef kUart2Reset[] = {{0x40000104U, 0x00000800U}};
constexpr FieldRef kUart2Clock[] = {{0x40000250U, 0x00000020U}};
constexpr FieldRef kUart2Function[] = {{0, 0}};
constexpr ClockControl kUart2Controls[] = {{"divider", {0x40000254U, 0x0000FFFFU}}, {"multiplier", {0x40000254U, 0xFFFF0000U}}, {"core_divider", {0x40000020U, 0x00000F00U}}};
constexpr std::uint8_t kSpi0Irqs[] = {13};
constexpr FieldRef kSpi0Reset[] = {{0, 0}};
constexpr FieldRef kSpi0Clock[] = {{0, 0}};
constexpr FieldRef kSpi0Function[] = {{0, 0}};
constexpr ClockControl kSpi0Controls[] = {{"", {0, 0}}};
constexpr std::uint8_t kSpi1Irqs[] = {14};
constexpr FieldRef kSpi1Reset[] = {{0x40000104U, 0x00000008U}};
constexpr FieldRef kSpi1Clock[] = {{0x40000070U, 0x00000200U}};
constexpr FieldRef kSpi1Function[] = {{0, 0}};
constexpr ClockControl kSpi1Controls[] = {{"enable", {0x40000054U, 0x00000010U}}, {"divider", {0x40000054U, 0x0000000FU}}};
constexpr std::uint8_t kSpi2Irqs[] = {23};
constexpr FieldRef kSpi2Reset[] = {{0x40000104U, 0x00000400U}};
constexpr FieldRef kSpi2Clock[] = {{0x40000070U, 0x00008000U}};
constexpr FieldRef kSpi2Function[] = {{0, 0}};
constexpr ClockControl kSpi2Controls[] = {{"enable", {0x40000054U, 0x00001000U}}, {"divider", {0x40000054U, 0x00000F00U}}};
constexpr std::uint8_t kQdecIrqs[] = {16};
constexpr FieldRef kQdecReset[] = {{0, 0}};
constexpr FieldRef kQdecClock[] = {{0, 0}};
constexpr FieldRef kQdecFunction[] = {{0, 0}};
constexpr ClockControl kQdecControls[] = {{"", {0, 0}}};
constexpr std::uint8_t kPwm0Irqs[] = {0};
constexpr FieldRef kPwm0Reset[] = {{0x40000100U, 0x00000800U}};
constexpr FieldRef kPwm0Clock[] = {{0x40000070U, 0x00001000U}};
constexpr FieldRef kPwm0Function[] = {{0, 0}};
constexpr ClockControl kPwm0Controls[] = {{"enable", {0x40000068U, 0x80000000U}}, {"source", {0x40000068U, 0x70000000U}}, {"divider", {0x40000068U, 0x000000FFU}}};
constexpr std::uint8_t kPwm1Irqs[] = {0};
constexpr FieldRef kPwm1Reset[] = {{0x40000100U, 0x00000800U}};
constexpr FieldRef kPwm1Clock[] = {{0x40000070U, 0x00001000U}};
constexpr FieldRef kPwm1Function[] = {{0, 0}};
constexpr ClockControl kPwm1Controls[] = {{"enable", {0x40000068U, 0x80000000U}}, {"source", {0x40000068U, 0x70000000U}}, {"divider", {0x40000068U, 0x000000FFU}}};
constexpr std::uint8_t kPwm2Irqs[] = {0};
constexpr FieldRef kPwm2Reset[] = {{0x40000100U, 0x00000800U}};
constexpr FieldRef kPwm2Clock[] = {{0x40000070U, 0x00001000U}};
constexpr FieldRef kPwm2Function[] = {{0, 0}};
constexpr ClockControl kPwm2Controls[] = {{"enable", {0x40000068U, 0x80000000U}}, {"source", {0x40000068U, 0x70000000U}}, {"divider", {0x40000068U, 0x000000FFU}}};
constexpr std::uint8_t kPwm3Irqs[] = {0};
constexpr FieldRef kPwm3Reset[] = {{0x40000100U, 0x00000800U}};
constexpr FieldRef kPwm3Clock[] = {{0x40000070U, 0x00001000U}};
constexpr FieldRef kPwm3Function[] = {{0, 0}};
constexpr ClockControl kPwm3Controls[] = {{"enable", {0x40000068U, 0x80000000U}}, {"source", {0x40000068U, 0x70000000U}}, {"divider", {0x40000068U, 0x000000FFU}}};
constexpr std::uint8_t kPwm4Irqs[] = {0};
constexpr FieldRef kPwm4Reset[] = {{0x40000100U, 0x00000800U}};
constexpr FieldRef kPwm4Clock[] = {{0x40000070U, 0x00001000U}};
constexpr FieldRef kPwm4Function[] = {{0, 0}};
constexpr ClockControl kPwm4Controls[] = {{"enable", {0x40000068U, 0x80000000U}}, {"source", {0x40000068U, 0x70000000U}}, {"divider", {0x40000068U, 0x000000FFU}}};
constexpr std::uint8_t kPwm5Irqs[] = {0};
constexpr FieldRef kPwm5Reset[] = {{0x40000100U, 0x00000800U}};
constexpr FieldRef kPwm5Clock[] = {{0x40000070U, 0x00001000U}};
constexpr FieldRef kPwm5Function[] = {{0, 0}};
constexpr ClockControl kPwm5Controls[] = {{"enable", {0x40000068U, 0x80000000U}}, {"source", {0x40000068U, 0x70000000U}}, {"divider", {0x40000068U, 0x000000FFU}}};
constexpr std::uint8_t kPwmComnIrqs[] = {18};
constexpr FieldRef kPwmComnReset[] = {{0x40000100U, 0x00000800U}};
constexpr FieldRef kPwmComnClock[] = {{0x40000070U, 0x00001000U}};
constexpr FieldRef kPwmComnFunction[] = {{0, 0}};
constexpr ClockControl kPwmComnControls[] = {{"enable", {0x40000068U, 0x80000000U}}, {"source", {0x40000068U, 0x70000000U}}, {"divider", {0x40000068U, 0x000000FFU}}};
constexpr std::uint8_t kPwmTimerIrqs[] = {0};
constexpr FieldRef kPwmTimerReset[] = {{0x40000100U, 0x00000800U}};
constexpr FieldRef kPwmTimerClock[] = {{0x40000070U, 0x00001000U}};
constexpr FieldRef kPwmTimerFunction[] = {{0, 0}};
constexpr ClockControl kPwmTimerControls[] = {{"enable", {0x40000068U, 0x80000000U}}, {"source", {0x40000068U, 0x70000000U}}, {"divider", {0x40000068U, 0x000000FFU}}};
constexpr std::uint8_t kAdcIrqs[] = {17};
constexpr FieldRef kAdcReset[] = {{0x40000100U, 0x00001000U}};
constexpr FieldRef kAdcClock[] = {{0x40000070U, 0x00002000U}};
constexpr FieldRef kAdcFunction[] = {{0, 0}};
constexpr ClockControl kAdcControls[] = {{"", {0, 0}}};
constexpr std::uint8_t kDmaIrqs[] = {1};
constexpr FieldRef kDmaReset[] = {{0, 0}};
constexpr FieldRef kDmaClock[] = {{0, 0}};
constexpr FieldRef kDmaFunction[] = {{0, 0}};
constexpr ClockControl kDmaControls[] = {{"", {0, 0}}};
constexpr std::uint8_t kFmcIrqs[] = {30};
constexpr FieldRef kFmcReset[] = {{0, 0}};
constexpr FieldRef kFmcClock[] = {{0, 0}};
constexpr FieldRef kFmcFunction[] = {{0, 0}};
constexpr ClockControl kFmcControls[] = {{"", {0, 0}}};
constexpr std::uint8_t kFmcCacheIrqs[] = {0};
constexpr FieldRef kFmcCacheReset[] = {{0, 0}};
constexpr FieldRef kFmcCacheClock[] = {{0, 0}};
constexpr FieldRef kFmcCacheFunction[] = {{0, 0}};
constexpr ClockControl kFmcCacheControls[] = {{"", {0, 0}}};
constexpr std::uint8_t kRfIrqs[] = {22};
constexpr FieldRef kRfReset[] = {{0, 0}};
constexpr FieldRef kRfClock[] = {{0, 0}};
constexpr FieldRef kRfFunction[] = {{0, 0}};
constexpr ClockControl kRfControls[] = {{"", {0, 0}}};
constexpr std::uint8_t kBleComnIrqs[] = {0};
constexpr FieldRef kBleComnReset[] = {{0, 0}};
constexpr FieldRef kBleComnClock[] = {{0, 0}};
constexpr FieldRef kBleComnFunction[] = {{0, 0}};
constexpr ClockControl kBleComnControls[] = {{"", {0, 0}}};

constexpr BlockWiring kWiring[] = {
    {"CPR", 0x40000000U, {kCprIrqs, 1}, {kCprReset, 0}, {kCprClock, 0}, {kCprFunction, 0}, {kCprControls, 0}},
    {"GPIO", 0x40001000U, {kGpioIrqs, 1}, {kGpioReset, 0}, {kGpioClock, 0}, {kGpioFunction, 0}, {kGpioControls, 0}},
    {"RTC", 0x40002000U, {kRtcIrqs, 1}, {kRtcReset, 0}, {kRtcClock, 2}, {kRtcFunction, 0}, {kRtcControls, 0}},
    {"CPRAO", 0x40002400U, {kCpraoIrqs, 0}, {kCpraoReset, 0}, {kCpraoClock, 0}, {kCpraoFunction, 0}, {kCpraoControls, 0}},
    {"AOTIMER0", 0x40002800U, {kAotimer0Irqs, 1}, {kAotimer0Reset, 0}, {kAotimer0Clock, 2}, {kAotimer0Function, 0}, {kAotimer0Controls, 0}},
    {"AOTIMER1", 0x40002814U, {kAotimer1Irqs, 1}, {kAotimer1Reset, 0}, {kAotimer1Clock, 2}, {kAotimer1Function, 0}, {kAotimer1Controls, 0}},
    {"TIMER0", 0x40003000U, {kTimer0Irqs, 1}, {kTimer0Reset, 0}, {kTimer0Clock, 1}, {kTimer0Function, 0}, {kTimer0Controls, 3}},
    {"TIMER1", 0x40003014U, {kTimer1Irqs, 1}, {kTimer1Reset, 0}, {kTimer1Clock, 1}, {kTimer1Function, 0}, {kTimer1Controls, 3}},
    {"TIMER2", 0x40003028U, {kTimer2Irqs, 1}, {kTimer2Reset, 0}, {kTimer2Clock, 1}, {kTimer2Function, 0}, {kTimer2Controls, 3}},
    {"TIMER3", 0x4000303CU, {kTimer3Irqs, 1}, {kTimer3Reset, 0}, {kTimer3Clock, 1}, {kTimer3Function, 0}, {kTimer3Controls, 3}},
    {"WDT", 0x40004000U, {kWdtIrqs, 1}, {kWdtReset, 1}, {kWdtClock, 1}, {kWdtFunction, 1}, {kWdtControls, 1}},
    {"I2C", 0x40006000U, {kI2CIrqs, 1}, {kI2CReset, 1}, {kI2CClock, 1}, {kI2CFunction, 0}, {kI2CControls, 2}},
    {"UART0", 0x40010000U, {kUart0Irqs, 1}, {kUart0Reset, 1}, {kUart0Clock, 1}, {kUart0Function, 0}, {kUart0Controls, 3}},
    {"UART1", 0x40011000U, {kUart1Irqs, 1}, {kUart1Reset, 1}, {kUart1Clock, 1}, {kUart1Function, 0}, {kUart1Controls, 3}},
    {"UART2", 0x40011400U, {kUart2Irqs, 1}, {kUart2Reset, 1}, {kUart2Clock, 1}, {kUart2Function, 0}, {kUart2Controls, 3}},
    {"SPI0", 0x40013000U, {kSpi0Irqs, 1}, {kSpi0Reset, 0}, {kSpi0Clock, 0}, {kSpi0Function, 0}, {kSpi0Controls, 0}},
    {"SPI1", 0x40014000U, {kSpi1Irqs, 1}, {kSpi1Reset, 1}, {kSpi1Clock, 1}, {kSpi1Function, 0}, {kSpi1Controls, 2}},
    {"SPI2", 0x40014800U, {kSpi2Irqs, 1}, {kSpi2Reset, 1}, {kSpi2Clock, 1}, {kSpi2Function, 0}, {kSpi2Controls, 2}},
    {"QDEC", 0x40016000U, {kQdecIrqs, 1}, {kQdecReset, 0}, {kQdecClock, 0}, {kQdecFunction, 0}, {kQdecControls, 0}},
    {"PWM0", 0x40017000U, {kPwm0Irqs, 0}, {kPwm0Reset, 1}, {kPwm0Clock, 1}, {kPwm0Function, 0}, {kPwm0Controls, 3}},
    {"PWM1", 0x40017040U, {kPwm1Irqs, 0}, {kPwm1Reset, 1}, {kPwm1Clock, 1}, {kPwm1Function, 0}, {kPwm1Controls, 3}},
    {"PWM2", 0x40017400U, {kPwm2Irqs, 0}, {kPwm2Reset, 1}, {kPwm2Clock, 1}, {kPwm2Function, 0}, {kPwm2Controls, 3}},
    {"PWM3", 0x40017440U, {kPwm3Irqs, 0}, {kPwm3Reset, 1}, {kPwm3Clock, 1}, {kPwm3Function, 0}, {kPwm3Controls, 3}},
    {"PWM4", 0x40017800U, {kPwm4Irqs, 0}, {kPwm4Reset, 1}, {kPwm4Clock, 1}, {kPwm4Function, 0}, {kPwm4Controls, 3}},
    {"PWM5", 0x40017840U, {kPwm5Irqs, 0}, {kPwm5Reset, 1}, {kPwm5Clock, 1}, {kPwm5Function, 0}, {kPwm5Controls, 3}},
    {"PWM_COMN", 0x40017C00U, {kPwmComnIrqs, 1}, {kPwmComnReset, 1}, {kPwmComnClock, 1}, {kPwmComnFunction, 0}, {kPwmComnControls, 3}},
    {"PWM_TIMER", 0x40017D00U, {kPwmTimerIrqs, 0}, {kPwmTimerReset, 1}, {kPwmTimerClock, 1}, {kPwmTimerFunction, 0}, {kPwmTimerControls, 3}},
    {"ADC", 0x40018000U, {kAdcIrqs, 1}, {kAdcReset, 1}, {kAdcClock, 1}, {kAdcFunction, 0}, {kAdcControls, 0}},
    {"DMA", 0x50001000U, {kDmaIrqs, 1}, {kDmaReset, 0}, {kDmaClock, 0}, {kDmaFunction, 0}, {kDmaControls, 0}},
    {"FMC", 0x51000000U, {kFmcIrqs, 1}, {kFmcReset, 0}, {kFmcClock, 0}, {kFmcFunction, 0}, {kFmcControls, 0}},
    {"FMC_CACHE", 0x52000000U, {kFmcCacheIrqs, 0}, {kFmcCacheReset, 0}, {kFmcCacheClock, 0}, {kFmcCacheFunction, 0}, {kFmcCacheControls, 0}},
    {"RF", 0x53021000U, {kRfIrqs, 1}, {kRfReset, 0}, {kRfClock, 0}, {kRfFunction, 0}, {kRfControls, 0}},
    {"BLE_COMN", 0x53022000U, {kBleComnIrqs, 1}, {kBleComnReset, 0}, {kBleComnClock, 0}, {kBleComnFunction, 0}, {kBleComnControls, 0}},
};

constexpr PinFunction kPinFunctions[] = {
    {1, "UART0_TX"},
    {2, "UART0_RX"},
    {3, "UART0_CTS"},
    {4, "UART0_RTS"},
    {5, "I2C_SCL"},
    {6, "I2C_SDA"},
    {7, "UART1_RX"},
    {8, "UART1_TX"},
    {9, "SIM_IO"},
    {10, "SIM_RST"},
    {11, "SIM_CLK_OUT"},
    {12, "PWM0"},
    {13, "PWM1"},
    {14, "SSI1_CLK"},
    {15, "SSI1_SSN"},
    {16, "SSI1_RX"},
    {17, "SSI1_TX"},
    {18, "PWM0_INV"},
    {19, "PWM1_INV"},
    {20, "PWM2_INV"},
    {21, "PWM3_INV"},
};

constexpr PinAlternate kPinAlternates[] = {
    {12, 3, "PWM2"},
    {13, 3, "PWM3"},
    {0, 2, "PWM4"},
    {1, 2, "PWM5"},
};

constexpr const char *kInterruptNames[] = {
    "BLE",
    "DMA",
    "CPR",
    "GPIO",
    "RTC",
    "TIMER0",
    "TIMER1",
    "TIMER2",
    "TIMER3",
    "WDT",
    "I2C",
    "UART0",
    "UART1",
    "SPI0",
    "SPI1",
    "KBS",
    "QDEC",
    "GADC",
    "PWM",
    "AES",
    "USB",
    "AUDIO",
    "RF24G",
    "SPI2",
    "MPU",
    "UART2",
    "I2S",
    "TIMER_AO0",
    "TIMER_AO1",
    "CMP",
    "FMC",
    "CAN",
};

constexpr const char *kHandlers[] = {
    "BLE_Handler",  // 0 BLE
    "DMA_Handler",  // 1 DMA
    "CPR_Handler",  // 2 CPR
    "GPIO_Handler",  // 3 GPIO
    "RTC_Handler",  // 4 RTC
    "TIMER0_Handler",  // 5 TIMER0
    "TIMER1_Handler",  // 6 TIMER1
    "TIMER2_Handler",  // 7 TIMER2
    "TIMER3_Handler",  // 8 TIMER3
    "WDT_Handler",  // 9 WDT
    "I2C_Handler",  // 10 I2C
    "UART0_Handler",  // 11 UART0
    "UART1_Handler",  // 12 UART1
    "SPI0_Handler",  // 13 SPI0
    "SPI1_Handler",  // 14 SPI1
    nullptr,  // 15 KBS
    nullptr,  // 16 QDEC
    "GADC_Handler",  // 17 GADC
    "PWM_Handler",  // 18 PWM
    "AES_Handler",  // 19 AES
    "USB_Handler",  // 20 USB
    "AUDIO_Handler",  // 21 AUDIO
    "RF24G_Handler",  // 22 RF24G
    "SPI2_Handler",  // 23 SPI2
    nullptr,  // 24 MPU
    "UART2_Handler",  // 25 UART2
    "I2S_Handler",  // 26 I2S
    "AOTIMER0_Handler",  // 27 TIMER_AO0
    "AOTIMER1_Handler",  // 28 TIMER_AO1
    "CMP_Handler",  // 29 CMP
    "FMC_Handler",  // 30 FMC
    "CAN_Handler",  // 31 CAN
};

}  // namespace

std::span<const BlockWiring> block_wiring() { return kWiring; }
std::span<const PinFunction> pin_functions() { return kPinFunctions; }
std::span<const PinAlternate> pin_alternates() { return kPinAlternates; }

const char *interrupt_name(unsigned irq) {
    return irq < std::size(kInterruptNames) ? kInterruptNames[irq] : nullptr;
}

const char *interrupt_handler_name(unsigned irq) {
    return irq < std::size(kHandlers) ? kHandlers[irq] : nullptr;
}

}  // namespace nwsim
