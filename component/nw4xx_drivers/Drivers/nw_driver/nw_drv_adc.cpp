// ADC driver: converter set-up, channel pins, blocking trimmed-mean reads and the interrupt path.
#include "nw_drv_adc.h"

#include <stdio.h>

#include "nw40xx.h"
#include "nw_drv_field.h"
#include "nw_drv_gpio.h"
#include "nw_reg_adc.h"
#include "nw_reg_cpr.h"

namespace {

constexpr uint8_t kBlockingWords = 8;
constexpr uint16_t kBlockingSamples = 2 * kBlockingWords;
constexpr uint32_t kTimeoutPolls = 100000;
constexpr uint8_t kMaxThresholdWords = READ_REQ_THRESH_MASK >> READ_REQ_THRESH_LSB;
constexpr uint16_t kNoMean = 0xFFFF;
constexpr uint8_t kNoPin = 0xFF;

// GPIO of each channel's analogue input, as the channel names give it.
constexpr uint8_t kChannelPins[16] = {21,     20,     19,     18,     0, 1, 4, 5,
                                      kNoPin, kNoPin, kNoPin, kNoPin, 2, 3, 6, 7};

// Samples of the last blocking read or interrupt, sorted in place by the trimmed mean.
uint16_t adc_value[2 * kMaxThresholdWords + 2];
uint16_t adc_it_val = 0;
// ADC_INT flags of the interrupt being served: GADC_Handler clears them in the register before
// the callback runs, and nw_adc_it_get still shows them to it.
uint8_t adc_it_serving = 0;

// The two conversions of a FIFO word if both belong to `channel`.
bool take_word(uint32_t word, uint32_t channel, uint16_t *samples) {
    const uint32_t chanel_1 = word >> 28;
    const uint32_t chanel_2 = (word >> 12) & 0xFU;
    if (chanel_1 != chanel_2 || chanel_1 != channel) {
        return false;
    }
    samples[0] = static_cast<uint16_t>((word >> 16) & 0xFFFU);
    samples[1] = static_cast<uint16_t>(word & 0xFFFU);
    return true;
}

void nw_adc_fifo_flush() {
    adc_fifo_ctl__fifo_flush__setf(ADC_FIFO_CTL_FIFO_FLUSH_SET);
    adc_fifo_ctl__fifo_flush__setf(ADC_FIFO_CTL_FIFO_FLUSH_RESET);
}

void nw_adc_refvol_set(uint8_t ref_vol) {
    adc_rf_ctl__pd_adc__setf(ADC_RF_CTL_PD_GADC_WAKWUP);
    adc_rf_ctl__gadc_vref_sel__setf(ref_vol == ADC_REF_VOL_2_48V ? ADC_RF_CTL_REFSEL_2_4
                                                                 : ADC_RF_CTL_REFSEL_AVDD);
}

void nw_adc_freq_set(uint8_t freq) {
    adc_rf_ctl__adc_clkdiv__setf(freq);
    adc_rf_ctl__adc_ctl_mux__setf(ADC_RF_CTL_ADC_CTL_MUX_DIGITAL);
}

}  // namespace

extern "C" {

void nw_adc_init(ADC_InitCfg_t *adc_cfg) {
    cpr_rstctl_ctlapb_sw__gpadc_rstn__setf(0);
    cpr_rstctl_ctlapb_sw__gpadc_rstn__setf(1);
    cpr_ctlapbclken_grctl__gpadc_pclk_en__setf(1);
    cpr_opa_ctrl_reg__bg_5v_ctrl__setf(1);
    adc_main_ctl__adc_en__setf(ADC_MAIN_CTL_ADC_EN_DISABLE);
    nw_adc_fifo_flush();
    adc_timer0_set(ADC_TIMER);
    adc_main_ctl__edge_sel__setf(nw_field_fit(adc_cfg->SampEdge, EDGE_SEL_BIT, EDGE_SEL_POS));
    nw_adc_freq_set(adc_cfg->Freq);
    nw_adc_refvol_set(adc_cfg->RefVol);
    adc_main_ctl__ext_edge_sel__setf(
        nw_field_fit(adc_cfg->ExtEdgeSel, EXT_EDGE_SEL_MASK, EXT_EDGE_SEL_LSB));
    adc_main_ctl__ext_sample_num__setf(
        nw_field_fit(adc_cfg->ExtSampleNum, EXT_SAMPLE_NUM_MASK, EXT_SAMPLE_NUM_LSB));
    adc_main_ctl__ext_trigger_sel__setf(
        nw_field_fit(adc_cfg->ExtTriggerSel, EXT_TRIGGER_SEL_MASK, EXT_TRIGGER_SEL_LSB));
    adc_main_ctl__ext_data_mode__setf(
        nw_field_fit(adc_cfg->ExtDataMode, EXT_DATA_MODE_BIT, EXT_DATA_MODE_POS));
}

void nw_adc_channel_gpio_config(ADC_ChannelTypeDef_t Channel) {
    const uint32_t channel = static_cast<uint32_t>(Channel);
    if (channel >= sizeof kChannelPins || kChannelPins[channel] == kNoPin) {
        return;
    }
    GPIO_InitCfg_t gpio = {kChannelPins[channel], GPIO_Mux0,   GPIO_Dx,
                           GPIO_DIR_INPUT,        GPIO_NOPULL, NOT_INT};
    nw_gpio_init(&gpio);
}

void nw_adc_start_get_value(ADC_ChannelTypeDef_t Channel, uint16_t *adc_val) {
    const uint32_t channel = static_cast<uint32_t>(Channel);
    adc_main_ctl__adc_en__setf(ADC_MAIN_CTL_ADC_EN_DISABLE);
    adc_chan_ctl__select_chan__setf(nw_field_fit(channel, SELECT_CHAN_MASK, SELECT_CHAN_LSB));
    adc_fifo_ctl__read_req_thresh__setf(kBlockingWords);
    nw_adc_fifo_flush();
    adc_int_set(adc_int_get());
    adc_main_ctl__adc_en__setf(ADC_MAIN_CTL_ADC_EN_ENABLE);

    uint32_t time_out = kTimeoutPolls;
    uint8_t ready = adc_int_raw__read_req_raw__getf();
    while (ready == 0U && time_out != 0U) {
        --time_out;
        ready = adc_int_raw__read_req_raw__getf();
    }
    // A converter that never delivered is stopped all the same, so that it does not keep filling
    // the FIFO behind the caller's back.
    adc_main_ctl__adc_en__setf(ADC_MAIN_CTL_ADC_EN_DISABLE);
    if (ready == 0U) {
        printf("adc time_out\n");
        return;
    }

    for (uint8_t t = 0; t < kBlockingWords; ++t) {
        if (!take_word(adc_fifo_get(), channel, &adc_value[2 * t])) {
            printf("channel error :%d\n", t);
            return;
        }
    }
    *adc_val = nw_adc_data_average(adc_value, kBlockingSamples);
}

uint16_t nw_adc_data_average(uint16_t *data, uint16_t len) {
    const uint16_t filter_cnt = static_cast<uint16_t>(len / 4U);
    for (uint32_t i = 0; i + 1U < len; ++i) {
        for (uint32_t j = 0; j + i + 1U < len; ++j) {
            if (data[j] > data[j + 1U]) {
                const uint16_t swap = data[j];
                data[j] = data[j + 1U];
                data[j + 1U] = swap;
            }
        }
    }
    uint32_t total = 0;
    uint16_t add_cnt = 0;
    for (uint32_t i = filter_cnt; i < static_cast<uint32_t>(len - filter_cnt); ++i) {
        total += data[i];
        ++add_cnt;
    }
    if (add_cnt == 0U) {
        return kNoMean;
    }
    return static_cast<uint16_t>(total / add_cnt);
}

void nw_adc_enable(void) {
    adc_main_ctl__adc_en__setf(ADC_MAIN_CTL_ADC_EN_ENABLE);
}

void nw_adc_disable(void) {
    adc_main_ctl__adc_en__setf(ADC_MAIN_CTL_ADC_EN_DISABLE);
}

// Both store the complete enable mask: nw_adc_disable_it(0) turns every interrupt off.
void nw_adc_enable_it(uint8_t it) {
    adc_int_en_set(it);
}

void nw_adc_disable_it(uint8_t it) {
    adc_int_en_set(it);
}

void nw_adc_fifo_req_len_set(uint8_t len) {
    adc_fifo_ctl__read_req_thresh__setf(
        nw_field_fit(len, READ_REQ_THRESH_MASK, READ_REQ_THRESH_LSB));
}

void nw_adc_wait_time_set(uint8_t timer0, uint16_t timer1) {
    adc_timer1_set(timer1);
    adc_timer0_set(timer0);
}

void nw_adc_ch_auto_enable(void) {
    adc_main_ctl__auto_sw__setf(ADC_MAIN_CTL_AUTO_SW_ENABLE);
}

void nw_adc_ch_auto_disable(void) {
    adc_main_ctl__auto_sw__setf(ADC_MAIN_CTL_AUTO_SW_DISABLE);
}

void nw_adc_ch_auto_set(uint8_t ch) {
    adc_chan_ctl__chan_auto__setf(nw_field_fit(ch, CHAN_AUTO_MASK, CHAN_AUTO_LSB));
}

void nw_adc_ch_not_auto_set(uint8_t ch) {
    adc_chan_ctl__select_chan__setf(nw_field_fit(ch, SELECT_CHAN_MASK, SELECT_CHAN_LSB));
}

void nw_adc_it_set(uint8_t it) {
    adc_int_set(it);
}

uint8_t nw_adc_it_get(void) {
    return static_cast<uint8_t>(adc_int_get() | adc_it_serving);
}

uint32_t nw_adc_data_get(void) {
    return adc_fifo_get();
}

void nw_adc_it_collectval_set(uint16_t val) {
    adc_it_val = val;
}

uint16_t nw_adc_it_collectval_get(void) {
    return adc_it_val;
}

__WEAK void adc_intr_callback(void) {
    const uint8_t channel = adc_chan_ctl__select_chan__getf();
    if ((nw_adc_it_get() & READ_REQ_INT_BIT) == 0U) {
        return;  // a FIFO error alone: no words were announced, none are read
    }
    uint16_t samples = 0;
    for (uint8_t t = 0; t < adc_fifo_ctl__read_req_thresh__getf() && t < kMaxThresholdWords; ++t) {
        if (!take_word(adc_fifo_get(), channel, &adc_value[samples])) {
            printf("channel error :%d\n", t);
            break;
        }
        samples = static_cast<uint16_t>(samples + 2U);
    }
    adc_it_val = nw_adc_data_average(adc_value, samples);
    adc_chan_ctl__select_chan__setf(channel);
}

// The flags are cleared before the callback drains the FIFO, so that a request raised meanwhile
// stays pending and interrupts again rather than being cleared unseen.
void GADC_Handler(void) {
    const uint32_t pending = adc_int_get();
    adc_int_set(pending);
    adc_it_serving = static_cast<uint8_t>(pending);
    adc_intr_callback();
    adc_it_serving = 0;
}

}  // extern "C"
