#pragma once

#include <QString>
#include <array>

// The limits that a user of the public edition sets on their own play. They are stored under the user id of
// the moment of each call. The other edition neither offers nor applies them.
class SelfCare {
 public:
  static constexpr std::array kHoursPerDay = {6, 12, 24};
  static constexpr std::array kChargePerMonth = {500'000, 600'000, 700'000};
  static constexpr int kWidest = 2;

  // Whether this edition offers and applies the limits.
  static bool Applies();

  void LoadPrefs();
  void SavePrefs() const;
  // Decides `useService` now, and opens a new daily window when the last one is a day old.
  void SetUseDayService();
  // Whether the month's charges in the ledger and `amount` together stay within the chosen limit.
  bool PermitsCharge(qint64 amount) const;

  // Indices into the two tables above.
  int day = kWidest;
  int month = kWidest;
  bool useService = true;
};

// The checks of the ways into a game and into a charge. Each decides afresh, so that a limit holds from the
// moment it is adopted; when the answer is no, an alert says why. A purchase is checked before the store
// starts it and a bank charge before it is sent.
bool LimitsAdmitPlay();
// The same decision without the alert, for a caller that reports `kDayIsOver` itself.
bool PlayWindowOpen();
inline const QString kDayIsOver = "하루 서비스 이용 시간을 초과했습니다.";
bool LimitsAdmitCharge(qint64 amount);
