/*
 * Vector-slot image: defines SysTick_Handler and every device interrupt handler, each a function
 * of its own (it stores its slot number), so that every slot of the vector table holds a distinct
 * address and the layout check can tell each name's slot from its neighbours'. The core exception
 * handlers come from the fault-handler object, distinct functions too.
 */
#include <stdint.h>

volatile uint32_t g_vector_slot_taken;

#define SLOT_HANDLER(name, slot)      \
    void name(void);                  \
    void name(void) {                 \
        g_vector_slot_taken = (slot); \
    }

SLOT_HANDLER(SysTick_Handler, 15)
SLOT_HANDLER(BLE_Handler, 16)
SLOT_HANDLER(DMA_Handler, 17)
SLOT_HANDLER(CPR_Handler, 18)
SLOT_HANDLER(GPIO_Handler, 19)
SLOT_HANDLER(RTC_Handler, 20)
SLOT_HANDLER(TIMER0_Handler, 21)
SLOT_HANDLER(TIMER1_Handler, 22)
SLOT_HANDLER(TIMER2_Handler, 23)
SLOT_HANDLER(TIMER3_Handler, 24)
SLOT_HANDLER(WDT_Handler, 25)
SLOT_HANDLER(I2C_Handler, 26)
SLOT_HANDLER(UART0_Handler, 27)
SLOT_HANDLER(UART1_Handler, 28)
SLOT_HANDLER(SPI0_Handler, 29)
SLOT_HANDLER(SPI1_Handler, 30)
SLOT_HANDLER(GADC_Handler, 33)
SLOT_HANDLER(PWM_Handler, 34)
SLOT_HANDLER(AES_Handler, 35)
SLOT_HANDLER(USB_Handler, 36)
SLOT_HANDLER(AUDIO_Handler, 37)
SLOT_HANDLER(RF24G_Handler, 38)
SLOT_HANDLER(SPI2_Handler, 39)
SLOT_HANDLER(UART2_Handler, 41)
SLOT_HANDLER(I2S_Handler, 42)
SLOT_HANDLER(AOTIMER0_Handler, 43)
SLOT_HANDLER(AOTIMER1_Handler, 44)
SLOT_HANDLER(CMP_Handler, 45)
SLOT_HANDLER(FMC_Handler, 46)
SLOT_HANDLER(CAN_Handler, 47)

int main(void) {
    for (;;) {
    }
}
