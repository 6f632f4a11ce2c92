#pragma once

#include <algorithm>
#include <array>

// The blind structure that the lobby announces and that every tournament plays.
struct BlindLevel {
  static constexpr int kCount = 48;

  // `row` counts from 0; a row outside the table reads the nearest one.
  static constexpr BlindLevel At(int row) {
    constexpr int kRowsWithoutAnte = 4;
    constexpr int kAntesInSmallBlind = 5;
    constexpr std::array<int, kCount> kSmallBlinds = {
        20,    40,    60,    80,     100,    150,    200,    250,    300,    400,    500,    600,
        800,   1000,  1200,  1400,   1600,   2000,   2500,   3000,   3500,   4000,   5000,   6000,
        8000,  10000, 12000, 14000,  16000,  20000,  25000,  30000,  35000,  40000,  50000,  60000,
        70000, 80000, 90000, 100000, 120000, 140000, 160000, 200000, 250000, 300000, 350000, 400000};
    const int small = kSmallBlinds[std::clamp(row, 0, kCount - 1)];
    return {small, row < kRowsWithoutAnte ? 0 : small / kAntesInSmallBlind};
  }

  int smallBlind;
  int ante;
};
