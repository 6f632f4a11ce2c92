/*
 * Decides at the start whether the notice is due, fetches its name from popup.txt and then the
 * picture, and opens the panel only when both have arrived. PressClose leaves two marks for Start:
 * the flag opened for this run, and a stored closing time for the day after it.
 */
#include "lobby/news/window_popup_img.h"

#include "lobby/news/web_picture.h"
#include "platform/prefs.h"
#include "shell/state/project_info.h"
#include "shell/web/page.h"

namespace {

constexpr qint64 kQuietSeconds = 24 * 60 * 60;

QString PrefKey() { return ProjectInfo::Instance()->GetPrefKey("popup"); }

// A time that cannot be read, or that lies in the future, keeps nothing away.
bool IsKeptAway() {
  const QDateTime closed = QDateTime::fromString(Prefs::GetString(PrefKey()), Qt::ISODate);
  const qint64 passed = closed.secsTo(Clock::LocalTime());
  // The limit is 86,400 seconds: after 86,399 the pop-up still stays away, after 86,400 it is due
  // again.
  return closed.isValid() && passed >= 0 && passed < kQuietSeconds;
}

}  // namespace

void WindowPopupImg::Start() {
  if (Prefs::HasKey(PrefKey())) {
    if (IsKeptAway()) return;
    // The stored time has run out or cannot be used, so it is dropped and the next start has
    // nothing to weigh.
    Prefs::DeleteKey(PrefKey());
  }
  if (!opened) Open();
}

Routine WindowPopupImg::Load() {
  const HttpReply name = co_await Page("popup/popup.txt").Get();
  if (!name.Ok()) co_return;
  const QImage picture = co_await FetchWebPicture("popup/", name.text, ".jpg");
  if (picture.isNull()) co_return;
  backImg.SetImage(picture);
  Object().Child(0).SetActive(true);
}

void WindowPopupImg::PressClose() {
  opened = true;
  Object().Child(0).SetActive(false);
  if (notOpen.Get<bool>("checked")) Prefs::SetString(PrefKey(), Clock::LocalTime().toString(Qt::ISODate));
}
