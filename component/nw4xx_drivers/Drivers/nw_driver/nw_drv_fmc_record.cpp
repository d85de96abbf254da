// Readers of the factory information record. They run from flash; every flash access goes through
// the RAM-resident commands, inside critical sections that give the caller its interrupt mask back.
#include "nw4xxx.h"
#include "nw_drv_fmc_spi.h"

namespace {

constexpr uint32_t kLastSectorOffset = FLASH_SECTOR_SIZE;
constexpr uint32_t kLastPageOffset = FLASH_PAGE_SIZE;

// Where the two copies of the record lie on this flash.
struct RecordPlace {
    uint32_t main_address;
    uint32_t otp_page;
};

RecordPlace record_place(uint32_t flash_size, uint16_t flash_type) {
    if (flash_type == GD25WD40_512K_FLASH) {
        return {flash_size - kLastSectorOffset, OTP_PROGRAM_PAGE_0};
    }
    return {flash_size - kLastPageOffset, OTP_PROGRAM_PAGE_1};
}

using CopyIsValid = bool (*)(const board_card_t &);

bool adc_is_valid(const board_card_t &card) {
    return reverse_verif_is_true(card.adc2v4_cail, card.adc2v4_reverse_verif);
}

bool identification_is_valid(const board_card_t &card) {
    return reverse_verif_is_true(card.flash_id, card.flash_id_reverse_verif) &&
           reverse_verif_is_true(card.ft_rest, card.ft_rest_reverse_verif) &&
           reverse_verif_is_true(card.chip_cnt, card.chip_cnt_reverse_verif);
}

// Reads the main copy, and the security-register copy when the main one fails `valid`. Returns
// whether `card` then holds a valid copy.
bool read_record(board_card_t &card, CopyIsValid valid) {
    auto *bytes = reinterpret_cast<uint8_t *>(&card);
    bool known = false;
    RecordPlace place = {0, 0};
    GLOBAL_INT_DISABLE();
    nw_fmc_spi_init_oprt();
    nw_fmc_spi_flash_wake_up();
    uint32_t flash_size = 0;
    uint16_t flash_type = 0;
    known = flash_size_and_type_get(&flash_size, &flash_type);
    if (known) {
        place = record_place(flash_size, flash_type);
        nw_fmc_spi_flash_read(place.main_address, bytes, sizeof card);
    }
    GLOBAL_INT_RESTORE();
    if (!known) {
        return false;
    }
    if (valid(card)) {
        return true;
    }
    GLOBAL_INT_DISABLE();
    nw_fmc_spi_otp_read_page(place.otp_page, bytes, sizeof card);
    GLOBAL_INT_RESTORE();
    return valid(card);
}

}  // namespace

extern "C" {

bool flash_size_and_type_get(uint32_t *flash_size, uint16_t *flash_type) {
    uint8_t mid[4] = {0, 0, 0, 0};
    nw_fmc_spi_init_oprt();
    nw_fmc_spi_flash_wake_up();
    nw_fmc_spi_flash_rdid(mid);
    *flash_type = static_cast<uint16_t>(mid[0] | (mid[1] << 8));
    switch (mid[2]) {
        case FLASH_128K_FLAG:
            *flash_size = FLASH_128K_SIZE;
            return true;
        case FLASH_256K_FLAG:
            *flash_size = FLASH_256K_SIZE;
            return true;
        case FLASH_512K_FLAG:
            *flash_size = FLASH_512K_SIZE;
            return true;
        case FLASH_1M_FLAG:
            *flash_size = FLASH_1M_SIZE;
            return true;
        case FLASH_2M_FLAG:
            *flash_size = FLASH_2M_SIZE;
            return true;
        default:
            return false;
    }
}

bool reverse_verif_is_true(uint32_t value, uint32_t value_reverse_verif) {
    return value == ~value_reverse_verif;
}

bool nw_adc_2v4_calibrate_read(uint16_t *adc_calibrate) {
    board_card_t card = {};
    if (!read_record(card, adc_is_valid)) {
        return false;
    }
    *adc_calibrate = extract32_16(card.adc2v4_cail);
    return true;
}

bool nw_unique_identification_read(uint8_t *unique_id) {
    board_card_t card = {};
    if (!read_record(card, identification_is_valid)) {
        return false;
    }
    const uint16_t values[3] = {extract32_16(card.flash_id), extract32_16(card.ft_rest),
                                extract32_16(card.chip_cnt)};
    for (int i = 0; i < 3; ++i) {
        unique_id[2 * i] = static_cast<uint8_t>(values[i]);
        unique_id[2 * i + 1] = static_cast<uint8_t>(values[i] >> 8);
    }
    return true;
}

}  // extern "C"
