/**
 * @file
 * Interrupt numbers and vector table of the nw40xx.
 *
 * Generated from chip/nw40xx.svd by chip/gen_registers.py. Do not edit.
 */
#ifndef NW40XX_IRQ_H_
#define NW40XX_IRQ_H_

/** Interrupt numbers: core exceptions are negative, device interrupts 0-31 (vector slot
 * 16 + n). */
typedef enum IRQn {
    NonMaskableInt_IRQn = -14,
    HardFault_IRQn = -13,
    SVCall_IRQn = -5,
    PendSV_IRQn = -2,
    SysTick_IRQn = -1,

    BLE_IRQn = 0,
    DMA_IRQn = 1,
    CPR_IRQn = 2,
    GPIO_IRQn = 3,
    RTC_IRQn = 4,
    TIMER0_IRQn = 5,
    TIMER1_IRQn = 6,
    TIMER2_IRQn = 7,
    TIMER3_IRQn = 8,
    WDT_IRQn = 9,
    I2C_IRQn = 10,
    UART0_IRQn = 11,
    UART1_IRQn = 12,
    SPI0_IRQn = 13,
    SPI1_IRQn = 14,
    KBS_IRQn = 15,
    QDEC_IRQn = 16,
    GADC_IRQn = 17,
    PWM_IRQn = 18,
    AES_IRQn = 19,
    USB_IRQn = 20,
    AUDIO_IRQn = 21,
    RF24G_IRQn = 22,
    SPI2_IRQn = 23,
    MPU_IRQn = 24,
    UART2_IRQn = 25,
    I2S_IRQn = 26,
    TIMER_AO0_IRQn = 27,
    TIMER_AO1_IRQn = 28,
    CMP_IRQn = 29,
    FMC_IRQn = 30,
    CAN_IRQn = 31
} IRQn_Type;

/** The vector table: X(slot, handler) for every slot with a handler; other slots hold 0. */
#define NW40XX_VECTORS(X) \
    X(1, Reset_Handler) \
    X(2, NMI_Handler) \
    X(3, HardFault_Handler) \
    X(4, MemManage_Handler) \
    X(5, BusFault_Handler) \
    X(6, UsageFault_Handler) \
    X(11, SVC_Handler) \
    X(12, DebugMon_Handler) \
    X(14, PendSV_Handler) \
    X(15, SysTick_Handler) \
    X(16, BLE_Handler) \
    X(17, DMA_Handler) \
    X(18, CPR_Handler) \
    X(19, GPIO_Handler) \
    X(20, RTC_Handler) \
    X(21, TIMER0_Handler) \
    X(22, TIMER1_Handler) \
    X(23, TIMER2_Handler) \
    X(24, TIMER3_Handler) \
    X(25, WDT_Handler) \
    X(26, I2C_Handler) \
    X(27, UART0_Handler) \
    X(28, UART1_Handler) \
    X(29, SPI0_Handler) \
    X(30, SPI1_Handler) \
    X(33, GADC_Handler) \
    X(34, PWM_Handler) \
    X(35, AES_Handler) \
    X(36, USB_Handler) \
    X(37, AUDIO_Handler) \
    X(38, RF24G_Handler) \
    X(39, SPI2_Handler) \
    X(41, UART2_Handler) \
    X(42, I2S_Handler) \
    X(43, AOTIMER0_Handler) \
    X(44, AOTIMER1_Handler) \
    X(45, CMP_Handler) \
    X(46, FMC_Handler) \
    X(47, CAN_Handler)

#endif /* NW40XX_IRQ_H_ */
