#pragma once

#include <array>

// The limits that a user of the public edition sets on their own play. They are stored under the user id of
// the moment of each call.
class SelfCare {
 public:
  static constexpr std::array kHoursPerDay = {6, 12, 24};
  static constexpr std::array kChargePerMonth = {500'000, 600'000, 700'000};
  static constexpr int kWidest = 2;

  void LoadPrefs();
  void SavePrefs() const;
  // Decides `useService` for a sign-in now, and opens a new daily window when the last one is a day old.
  void SetUseDayService();
  // Whether this month's charges are above the chosen limit.
  bool NotPermitShop() const;

  // Indices into the two tables above.
  int day = kWidest;
  int month = kWidest;
  bool useService = true;
};
