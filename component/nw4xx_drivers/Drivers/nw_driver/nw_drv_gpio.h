/**
 * @file
 * GPIO driver: pin multiplexer and function selection, direction, level, pulls, interrupt modes and
 * the GPIO interrupt. Pins are numbered from 0; every operation is a direct register update.
 */
#ifndef NW_DRV_GPIO_H_
#define NW_DRV_GPIO_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/** Level of a pin: low or high. */
typedef enum { GPIO_PIN_RESET = 0, GPIO_PIN_SET = 1 } GPIO_PinState;

/** Pin multiplexer setting; GPIO functions and plain GPIO use GPIO_Mux0. */
typedef enum { GPIO_Mux0 = 0, GPIO_Mux1 = 1, GPIO_Mux2 = 2, GPIO_Mux3 = 3 } GPIO_MUX_TypeDef;

/** Function of a pin (pins 0-28). */
typedef enum {
    GPIO_Dx = 0,
    UART0_TX = 1,
    UART0_RX = 2,
    UART0_CTS = 3,
    UART0_RTS = 4,
    I2C_SCL = 5,
    I2C_SDA = 6,
    UART1_RX = 7,
    UART1_TX = 8,
    SIM_IO = 9,
    SIM_RST = 10,
    SIM_CLK_OUT = 11,
    PWM0 = 12,
    PWM1 = 13,
    SSI1_CLK = 14,
    SSI1_SSN = 15,
    SSI1_RX = 16,
    SSI1_TX = 17,
    PWM0_INV = 18,
    PWM1_INV = 19,
    PWM2_INV = 20,
    PWM3_INV = 21
} GPIO_FUN_SEL_TypeDef;

/** Direction of a pin. */
typedef enum { GPIO_DIR_INPUT = 0, GPIO_DIR_OUTPUT = 1 } GPIO_DIR_TypeDef;

/** Pull resistor of a pin. */
typedef enum { GPIO_PULLUP = 0, GPIO_PULLDOWN = 1, GPIO_NOPULL = 2 } GPIO_PULL_TypeDef;

/** A pin's 4-bit interrupt field: bit 0 enables, bits 3:1 select the mode (2 rising edge, 3 falling
 * edge, 4 both edges). */
typedef enum {
    NOT_INT = 0,
    NA1_INT = 1,
    NA2_INT = 2,
    NA3_INT = 3,
    NA4_INT = 4,
    RIS_EDGE_INT = 5,
    NA6_INT = 6,
    FAIL_EDGE_INT = 7,
    NA8_INT = 8,
    RIS_FAIL_EDGE_INT = 9
} GPIO_INT_TypeDef;

/** Pin configuration (8 bytes); the fields hold the enumerations above. */
typedef struct {
    uint16_t Pin;   /**< pin number; the low 8 bits are used */
    uint8_t Mux;    /**< GPIO_MUX_TypeDef */
    uint8_t FunSel; /**< GPIO_FUN_SEL_TypeDef */
    uint8_t Dir;    /**< GPIO_DIR_TypeDef */
    uint8_t Pull;   /**< GPIO_PULL_TypeDef */
    uint8_t Int;    /**< GPIO_INT_TypeDef */
} GPIO_InitCfg_t;

/** Multiplexer, function, direction, interrupt mode and pull of one pin, in that order. */
void nw_gpio_init(GPIO_InitCfg_t *init_cfg);

/** Multiplexer of pins 0-34; other pins or settings above 3 change nothing. */
void nw_gpio_mux_ctl(uint8_t num, GPIO_MUX_TypeDef mux);
/** Function of pins 0-28; other pins change nothing. */
void nw_gpio_fun_sel(uint8_t num, GPIO_FUN_SEL_TypeDef sel);
/** One store through the direction register's write-enable half. */
void nw_gpio_direction_config(uint8_t num, GPIO_DIR_TypeDef direction);
/** Interrupt mode of pin num: its 4-bit field in the pin's interrupt control word (one
 * read-modify-write). */
void nw_gpio_it_config(uint8_t num, GPIO_INT_TypeDef inter);
/** Pulls of pins 0-47 (pins from 32 use the bit pairs of CPRAO_AON_PUCTRL1 from bit 4). */
void nw_gpio_pull_config(uint8_t num, GPIO_PULL_TypeDef pull);

/** The level on pin num, 0 or 1, from the external port register. */
uint32_t nw_gpio_read_pin(uint8_t num);
/** Drives pin num to pin_state: one store through the data register's write-enable half. */
void nw_gpio_write_pin(uint8_t num, GPIO_PinState pin_state);
/** Inverts the level pin num drives: reads the data register, then one store through its
 * write-enable half. */
void nw_gpio_toggle_pin(uint8_t num);

/** GPIO interrupt: clears both status registers, then calls gpio_intr_callback. */
void GPIO_Handler(void);
/** Weak, empty: bit n of intr_sta is set for each pin n whose interrupt was pending. */
void gpio_intr_callback(uint64_t intr_sta);

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_GPIO_H_ */
