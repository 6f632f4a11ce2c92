#include "shell/state/self_care.h"

#include "platform/clock.h"
#include "platform/prefs.h"
#include "shell/state/my_info.h"
#include "shell/web/parse.h"

namespace {

constexpr int kChoices = SelfCare::kWidest + 1;
constexpr double kSecondsPerHour = 3600;
constexpr int kHoursInDay = 24;
const QString kTimeFormat = "yyyy-MM-dd HH:mm:ss";

QString LimitsKey() { return "SelfCare_" + MyInfo::Instance()->userID; }
QString WindowKey() { return "SelfCare_ftime_" + MyInfo::Instance()->userID; }

}  // namespace

void SelfCare::LoadPrefs() {
  const QStringList fields = Prefs::GetString(LimitsKey()).split(',');
  const std::optional<int> storedDay = ParseIndex(fields.value(0), kChoices);
  const std::optional<int> storedMonth = ParseIndex(fields.value(1), kChoices);
  const bool sound = storedDay && storedMonth;
  day = sound ? *storedDay : kWidest;
  month = sound ? *storedMonth : kWidest;
}

void SelfCare::SavePrefs() const { Prefs::SetString(LimitsKey(), QString("%1,%2").arg(day).arg(month)); }

void SelfCare::SetUseDayService() {
  const QDateTime now = Clock::LocalTime();
  const QDateTime opened = QDateTime::fromString(Prefs::GetString(WindowKey()), kTimeFormat);
  const double hours = static_cast<double>(opened.secsTo(now)) / kSecondsPerHour;
  if (opened.isValid() && hours < kHoursInDay) {
    useService = hours < kHoursPerDay.at(day);
    return;
  }
  Prefs::SetString(WindowKey(), now.toString(kTimeFormat));
  useService = true;
}

bool SelfCare::NotPermitShop() const { return kChargePerMonth.at(month) < MyInfo::Instance()->chargeAmount; }
