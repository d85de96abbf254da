// Controller switching shared by the two halves of the SPI driver (transfers and flash
// commands); not part of the kit's API.
#pragma once

#include <stdint.h>

// SPI_EN <- 0; SPI_DMAS <- 0; frame length <- dfs; SPI_EN <- 1: a fresh transaction.
void nw_spi_enable(uint8_t reg_idx, uint8_t dfs);
// SPI_EN <- 0: ends the transaction (slave select released, FIFOs emptied).
void nw_spi_disable(uint8_t reg_idx);
