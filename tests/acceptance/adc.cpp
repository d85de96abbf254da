/*
 * ADC as an application runs it, with nwsim's 1.65 V on channel 12 (pin 2) and the 3.3 V
 * reference: a blocking read, then the interrupt path with the application's own
 * adc_intr_callback, which learns of each read request from nw_adc_it_get and drains the
 * threshold's worth of FIFO words itself. The words must keep coming (no request lost, the FIFO
 * never left full) and carry the channel and the code of the input; nw_adc_disable_it(0) ends the
 * interrupts.
 */
#include <stdint.h>

#include "acceptance.h"
#include "app_bringup.h"
#include "nw40xx.h"
#include "nw_drv_adc.h"
#include "nw_reg_adc.h"

namespace {

constexpr uint32_t kChannel = ADC_CH12_PIN2;
constexpr uint16_t kExpected = 2048;  // 1.65 V of 3.3 V, 12 bits
constexpr uint32_t kWanted = 40;      // FIFO words to collect

volatile uint32_t g_requests;
volatile uint32_t g_words;
volatile uint32_t g_bad_words;
volatile uint32_t g_code_errors;
uint16_t g_samples[30];

uint16_t distance(uint16_t a, uint16_t b) {
    return static_cast<uint16_t>(a > b ? a - b : b - a);
}

}  // namespace

// Serves a read request: the threshold's worth of words, each two conversions of the channel.
extern "C" void adc_intr_callback(void) {
    if ((nw_adc_it_get() & (ADC_INT_READ_REQ_INT_SET | ADC_INT_FIFO_ERROR_INT_SET)) == 0U) {
        return;
    }
    g_requests = g_requests + 1;
    const uint32_t channel = adc_chan_ctl__select_chan__getf();
    uint16_t n = 0;
    for (uint32_t t = 0; t < adc_fifo_ctl__read_req_thresh__getf(); ++t) {
        const uint32_t word = nw_adc_data_get();
        if ((word >> 28) != channel || ((word >> 12) & 0xFU) != channel) {
            g_bad_words = g_bad_words + 1;
            break;
        }
        g_samples[n++] = static_cast<uint16_t>((word >> 16) & 0xFFFU);
        g_samples[n++] = static_cast<uint16_t>(word & 0xFFFU);
        g_words = g_words + 1;
    }
    const uint16_t mean = nw_adc_data_average(g_samples, n);
    if (distance(mean, kExpected) > 8U) {
        g_code_errors = g_code_errors + 1;
    }
    nw_adc_it_collectval_set(mean);
}

int main(void) {
    clock_init();
    app_uart_init();

    ADC_InitCfg_t cfg = {ADC_REF_VOL_3_3V,        ADC_FREQ_1M,
                         ADC_SAMPEDGE_RISE,       ADC_EXT_SAMPLE_NUM_1,
                         ADC_EXT_DATA_MODE_32BIT, ADC_EXT_TRIGGER_SEL_PWM0,
                         ADC_EXT_EDGE_SEL_INTER};
    nw_adc_init(&cfg);
    nw_adc_channel_gpio_config(ADC_CH12_PIN2);

    uint16_t value = 0;
    nw_adc_start_get_value(ADC_CH12_PIN2, &value);
    acceptance_check(distance(value, kExpected) <= 8U, "blocking read of 1.65 V", value);

    // The blocking read leaves its read request flagged: cleared before the interrupt is opened.
    nw_adc_it_set(nw_adc_it_get());
    nw_adc_ch_not_auto_set(kChannel);
    nw_adc_fifo_req_len_set(ADC_FIFO_CTL_READ_REQ_THRESH_LEN_4);
    nw_adc_enable_it(ADC_INT_READ_REQ_INT_SET);
    acceptance_check(adc_int_en_get() == ADC_INT_READ_REQ_INT_SET, "read request enabled",
                     adc_int_en_get());
    NVIC_EnableIRQ(GADC_IRQn);
    nw_adc_enable();
    for (uint32_t polls = 0; g_words < kWanted && polls < 2000000U; ++polls) {
    }
    nw_adc_disable_it(0);
    acceptance_check(adc_int_en_get() == 0U, "every ADC interrupt off", adc_int_en_get());
    const uint32_t requests = g_requests;
    for (uint32_t polls = 0; polls < 20000U; ++polls) {
        __NOP();
    }
    nw_adc_disable();
    NVIC_DisableIRQ(GADC_IRQn);

    acceptance_check(g_words >= kWanted, "FIFO words collected by interrupt", g_words);
    acceptance_check(g_bad_words == 0U, "words of the selected channel only", g_bad_words);
    acceptance_check(g_code_errors == 0U, "interrupt means of 1.65 V", g_code_errors);
    acceptance_check(distance(nw_adc_it_collectval_get(), kExpected) <= 8U, "last mean kept",
                     nw_adc_it_collectval_get());
    acceptance_check(g_requests == requests, "no interrupt once disabled", g_requests - requests);
    acceptance_end("adc");
}
