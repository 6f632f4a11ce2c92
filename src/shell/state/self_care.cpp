/*
 * Applies the user's own limits on play and charging. A check of play runs through
 * `PlayWindowOpen` to `SetUseDayService`, which keeps the start of the daily window in the
 * preferences; a check of a charge adds the amount to the ledger's figure. `LoadPrefs` has to
 * follow the setting of the user id, which is part of its key.
 */
#include "shell/state/self_care.h"

#include "platform/clock.h"
#include "platform/prefs.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/charge_ledger.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/web/parse.h"

namespace {

constexpr int kChoices = SelfCare::kWidest + 1;
constexpr double kSecondsPerHour = 3600;
constexpr int kHoursInDay = 24;
const QString kTimeFormat = "yyyy-MM-dd HH:mm:ss";

QString LimitsKey() { return "SelfCare_" + MyInfo::Instance()->userID; }
QString WindowKey() { return "SelfCare_ftime_" + MyInfo::Instance()->userID; }

}  // namespace

bool SelfCare::Applies() { return ProjectInfo::Instance()->isPublic; }

void SelfCare::LoadPrefs() {
  const QStringList fields = Prefs::GetString(LimitsKey()).split(',');
  const std::optional<int> storedDay = ParseIndex(fields.value(0), kChoices);
  const std::optional<int> storedMonth = ParseIndex(fields.value(1), kChoices);
  // One unreadable choice discards both, and the widest limits apply.
  const bool sound = storedDay && storedMonth;
  day = sound ? *storedDay : kWidest;
  month = sound ? *storedMonth : kWidest;
}

void SelfCare::SavePrefs() const { Prefs::SetString(LimitsKey(), QString("%1,%2").arg(day).arg(month)); }

void SelfCare::SetUseDayService() {
  const QDateTime now = Clock::LocalTime();
  const QDateTime opened = QDateTime::fromString(Prefs::GetString(WindowKey()), kTimeFormat);
  const double hours = static_cast<double>(opened.secsTo(now)) / kSecondsPerHour;
  // The window runs 24 hours from the check that opened it, not by calendar day. With a limit of 6
  // hours and a start at 09:00, play is admitted until 15:00 and then refused until 09:00 the next
  // day.
  if (opened.isValid() && hours < kHoursInDay) {
    useService = hours < kHoursPerDay.at(day);
    return;
  }
  Prefs::SetString(WindowKey(), now.toString(kTimeFormat));
  useService = true;
}

bool SelfCare::PermitsCharge(qint64 amount) const {
  // Reaching the limit exactly is allowed: at 450,000 of 500,000, a charge of 50,000 passes and
  // 50,001 does not.
  return !Applies() || ChargeLedger::Figure() + amount <= kChargePerMonth.at(month);
}

bool PlayWindowOpen() {
  if (!SelfCare::Applies()) return true;
  SelfCare& limits = MyInfo::Instance()->selfCare;
  limits.SetUseDayService();
  return limits.useService;
}

bool LimitsAdmitPlay() {
  if (PlayWindowOpen()) return true;
  Alert(kDayIsOver);
  return false;
}

bool LimitsAdmitCharge(qint64 amount) {
  if (MyInfo::Instance()->selfCare.PermitsCharge(amount)) return true;
  Alert("이번 달 충전 한도를 초과했습니다.");
  return false;
}
