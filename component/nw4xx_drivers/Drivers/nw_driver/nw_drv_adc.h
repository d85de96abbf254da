/**
 * @file
 * ADC driver: the general-purpose ADC (GADC) with 16 input channels and 12-bit codes. Sets up the
 * converter (reference, conversion clock, sampling edge, external trigger), routes a channel's pin
 * to the analogue input, and reads results either blocking (sixteen conversions of one channel,
 * trimmed mean) or from the interrupt, which keeps the trimmed mean of each threshold's worth of
 * FIFO words for nw_adc_it_collectval_get. GADC_IRQn is the application's to enable in the NVIC.
 */
#ifndef NW_DRV_ADC_H_
#define NW_DRV_ADC_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/** Reference voltage of the converter: the internal 2.48 V band-gap or the 3.3 V supply. */
typedef enum { ADC_REF_VOL_2_48V = 0, ADC_REF_VOL_3_3V = 1 } ADC_RefVolTypeDef_t;

/** Conversion clock divider (ADC_RF_CTL.adc_clkdiv). */
typedef enum {
    ADC_FREQ_8M = 0,
    ADC_FREQ_4M = 1,
    ADC_FREQ_2M = 3,
    ADC_FREQ_1M = 7,
    ADC_FREQ_500K = 15
} ADC_FreqTypeDef_t;

/** Edge of the conversion clock on which the converter samples (ADC_MAIN_CTL.edge_sel). */
typedef enum { ADC_SAMPEDGE_FALL = 0, ADC_SAMPEDGE_RISE = 1 } ADC_SampEdgeTypeDef_t;

/** Declared for applications; the driver does not use it. */
typedef enum { ADC_SAMPMODE_SINGLE_ENDED = 0, ADC_SAMPMODE_DIFFERENTIAL = 1 } ADC_SampModeTypeDef_t;

/** Values of the ADC_InitCfg_t fields ExtSampleNum (conversions per external trigger, n - 1),
 * ExtDataMode (two 16-bit conversions per FIFO word, or the low 16 bits only), ExtTriggerSel (the
 * PWM signal that triggers) and ExtEdgeSel (internal start, or the trigger's edges). @{ */
#define ADC_EXT_SAMPLE_NUM_1 0
#define ADC_EXT_SAMPLE_NUM_2 1
#define ADC_EXT_SAMPLE_NUM_3 2
#define ADC_EXT_SAMPLE_NUM_4 3
#define ADC_EXT_SAMPLE_NUM_5 4
#define ADC_EXT_SAMPLE_NUM_6 5
#define ADC_EXT_SAMPLE_NUM_7 6
#define ADC_EXT_SAMPLE_NUM_8 7
#define ADC_EXT_SAMPLE_NUM_9 8
#define ADC_EXT_SAMPLE_NUM_10 9
#define ADC_EXT_SAMPLE_NUM_11 10
#define ADC_EXT_SAMPLE_NUM_12 11
#define ADC_EXT_SAMPLE_NUM_13 12
#define ADC_EXT_SAMPLE_NUM_14 13
#define ADC_EXT_SAMPLE_NUM_15 14
#define ADC_EXT_SAMPLE_NUM_16 15
#define ADC_EXT_DATA_MODE_32BIT 0
#define ADC_EXT_DATA_MODE_LOW16BIT 1
#define ADC_EXT_TRIGGER_SEL_PWM0 0
#define ADC_EXT_TRIGGER_SEL_PWM1 1
#define ADC_EXT_TRIGGER_SEL_PWM2 2
#define ADC_EXT_TRIGGER_SEL_PWM3 3
#define ADC_EXT_TRIGGER_SEL_PWM4 4
#define ADC_EXT_TRIGGER_SEL_PWM5 5
#define ADC_EXT_TRIGGER_SEL_PWM_BRK1 6
#define ADC_EXT_TRIGGER_SEL_PWM_BRK2 7
#define ADC_EXT_EDGE_SEL_INTER 0
#define ADC_EXT_EDGE_SEL_EXTERN_RISE 1
#define ADC_EXT_EDGE_SEL_EXTERN_FALL 2
#define ADC_EXT_EDGE_SEL_EXTERN_BOTH 3
/** @} */

/**
 * Channels, named after the GPIO that carries each one's analogue input; channels 8-11 have no
 * pin. nw_adc_channel_gpio_config routes exactly the pins these names give: channel 12 is GPIO2
 * and channel 13 GPIO3 (not channels 10 and 11), and channels 14 and 15 are GPIO6 and GPIO7. The
 * names are what applications write and what select_chan converts, so the pin a channel routes
 * must be the pin its conversions read; they also give every analogue pin a channel.
 */
typedef enum {
    ADC_CH0_PIN21 = 0,
    ADC_CH1_PIN20 = 1,
    ADC_CH2_PIN19 = 2,
    ADC_CH3_PIN18 = 3,
    ADC_CH4_PIN0 = 4,
    ADC_CH5_PIN1 = 5,
    ADC_CH6_PIN4 = 6,
    ADC_CH7_PIN5 = 7,
    ADC_CH8_NOPIN = 8,
    ADC_CH9_NOPIN = 9,
    ADC_CH10_NOPIN = 10,
    ADC_CH11_NOPIN = 11,
    ADC_CH12_PIN2 = 12,
    ADC_CH13_PIN3 = 13,
    ADC_CH14_PIN6 = 14,
    ADC_CH15_PIN7 = 15
} ADC_ChannelTypeDef_t;

/** One FIFO word: two conversions, each a 4-bit channel and a 12-bit code; the driver takes
 * value_1 (the upper half) first. */
typedef struct {
    unsigned int value_2 : 12; /**< code of the second conversion */
    unsigned int chanel_2 : 4; /**< channel of the second conversion */
    unsigned int value_1 : 12; /**< code of the first conversion */
    unsigned int chanel_1 : 4; /**< channel of the first conversion */
} ADC_FIFO_TypeDef_t;

/** Depth of the conversion FIFO, in words. */
#define ADC_FIFO_DOUT_LEN 0x10
/** Wait time ADC_TIMER0 that nw_adc_init programs. */
#define ADC_TIMER 4
/** Values of the ADC's register fields: ADC_MAIN_CTL (auto_sw, adc_en), ADC_CHAN_CTL channel
 * bits, ADC_FIFO_CTL (flush, read-request threshold), ADC_INT flags and ADC_RF_CTL (power-down,
 * reference, control multiplexer). @{ */
#define ADC_MAIN_CTL_AUTO_SW_ENABLE 1
#define ADC_MAIN_CTL_AUTO_SW_DISABLE 0
#define ADC_MAIN_CTL_ADC_EN_ENABLE 1
#define ADC_MAIN_CTL_ADC_EN_DISABLE 0
#define ADC_CHAN_CTL_CHAN_1_SET 0x01
#define ADC_CHAN_CTL_CHAN_2_SET 0x02
#define ADC_CHAN_CTL_CHAN_3_SET 0x04
#define ADC_CHAN_CTL_CHAN_4_SET 0x08
#define ADC_FIFO_CTL_FIFO_FLUSH_SET 1
#define ADC_FIFO_CTL_FIFO_FLUSH_RESET 0
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_1 1
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_2 2
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_3 3
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_4 4
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_5 5
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_6 6
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_7 7
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_8 8
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_9 9
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_10 10
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_11 11
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_12 12
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_13 13
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_14 14
#define ADC_FIFO_CTL_READ_REQ_THRESH_LEN_15 15
#define ADC_INT_FIFO_ERROR_INT_SET (1 << 1)
#define ADC_INT_READ_REQ_INT_SET (1 << 0)
#define ADC_RF_CTL_PD_GADC_POWERDOWN 1
#define ADC_RF_CTL_PD_GADC_WAKWUP 0
#define ADC_RF_CTL_REFSEL_AVDD 1
#define ADC_RF_CTL_REFSEL_2_4 0
#define ADC_RF_CTL_ADC_CTL_MUX_DIGITAL 1
#define ADC_RF_CTL_ADC_CTL_MUX_SPI 0
/** @} */

/** Converter configuration (20 bytes); the 1-byte fields hold the enumerations above, and of the
 * 32-bit fields the low byte is used. */
typedef struct {
    uint8_t RefVol;         /**< ADC_RefVolTypeDef_t */
    uint8_t Freq;           /**< ADC_FreqTypeDef_t */
    uint8_t SampEdge;       /**< ADC_SampEdgeTypeDef_t */
    uint32_t ExtSampleNum;  /**< ADC_EXT_SAMPLE_NUM_* */
    uint32_t ExtDataMode;   /**< ADC_EXT_DATA_MODE_* */
    uint32_t ExtTriggerSel; /**< ADC_EXT_TRIGGER_SEL_* */
    uint32_t ExtEdgeSel;    /**< ADC_EXT_EDGE_SEL_* */
} ADC_InitCfg_t;

/** Reset pulse and bus clock of the ADC, band-gap on, then the converter's settings; the converter
 * is left powered, configured and disabled. */
void nw_adc_init(ADC_InitCfg_t *adc_cfg);
/** Makes the channel's pin (see ADC_ChannelTypeDef_t) an input without pull; channels without a
 * pin configure nothing. */
void nw_adc_channel_gpio_config(ADC_ChannelTypeDef_t Channel);
/**
 * Converts Channel sixteen times (eight FIFO words) and stores the mean of the middle eight codes
 * in *adc_val. The converter is left disabled. On a time-out ("adc time_out") or a FIFO word of
 * another channel ("channel error :<word>") nothing is stored.
 */
void nw_adc_start_get_value(ADC_ChannelTypeDef_t Channel, uint16_t *adc_val);
/**
 * Trimmed mean: sorts data[0..len) in place, drops the len / 4 lowest and len / 4 highest values
 * and returns the truncated mean of the rest; 0xFFFF when nothing is left (len 0).
 */
uint16_t nw_adc_data_average(uint16_t *data, uint16_t len);
/** Enables the converter (ADC_MAIN_CTL.adc_en <- 1). */
void nw_adc_enable(void);
/** Disables the converter (ADC_MAIN_CTL.adc_en <- 0). */
void nw_adc_disable(void);
/** Both write `it` as the complete interrupt enable mask (ADC_INT_READ_REQ_INT_SET,
 * ADC_INT_FIFO_ERROR_INT_SET): nw_adc_disable_it(0) turns every ADC interrupt off. @{ */
void nw_adc_enable_it(uint8_t it);
void nw_adc_disable_it(uint8_t it);
/** @} */
/** FIFO words (1-15) that raise a read request. */
void nw_adc_fifo_req_len_set(uint8_t len);
/** ADC_TIMER1 = timer1, then ADC_TIMER0 = timer0. */
void nw_adc_wait_time_set(uint8_t timer0, uint16_t timer1);
/** Switches channels automatically (ADC_MAIN_CTL.auto_sw <- 1), over nw_adc_ch_auto_set's set. */
void nw_adc_ch_auto_enable(void);
/** Converts the one channel of nw_adc_ch_not_auto_set (ADC_MAIN_CTL.auto_sw <- 0). */
void nw_adc_ch_auto_disable(void);
/** Set of automatically switched channels, ADC_CHAN_CTL_CHAN_*_SET bits. */
void nw_adc_ch_auto_set(uint8_t ch);
/** The one channel converted (0-15). */
void nw_adc_ch_not_auto_set(uint8_t ch);
/** ADC_INT = it: writing 1 clears a flag. */
void nw_adc_it_set(uint8_t it);
/** The pending ADC_INT flags. Within adc_intr_callback these include the flags of the interrupt
 * being served, which GADC_Handler has already cleared in the register. */
uint8_t nw_adc_it_get(void);
/** One raw FIFO word (two conversions, see ADC_FIFO_TypeDef_t). */
uint32_t nw_adc_data_get(void);
/** Sets the mean that nw_adc_it_collectval_get returns (the interrupt path keeps it there). */
void nw_adc_it_collectval_set(uint16_t val);
/** The mean of the last read request served by the interrupt (0 until the first). */
uint16_t nw_adc_it_collectval_get(void);
/**
 * Weak: serves a read request (nw_adc_it_get) by draining the threshold's worth of FIFO words of
 * the selected channel and keeping their trimmed mean; a FIFO error alone reads nothing. An
 * application's replacement learns what to serve from nw_adc_it_get in the same way.
 */
void adc_intr_callback(void);
/** ADC interrupt: reads and clears the pending flags first, so that a request arriving while the
 * FIFO is drained raises the interrupt again, then calls adc_intr_callback with those flags
 * visible through nw_adc_it_get. */
void GADC_Handler(void);

#ifdef __cplusplus
}
#endif

#endif /* NW_DRV_ADC_H_ */
