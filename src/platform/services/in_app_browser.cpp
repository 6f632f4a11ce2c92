/*
 * Open clears the old text and starts Fetch, which puts the first 300 characters of the page, or
 * the error, into pageText unless PressClose stops it first.
 */
#include "platform/services/in_app_browser.h"

#include "platform/http.h"

void StandInBrowser::Open(const QString& url, const Options& options) {
  set_closeCaption(options.closeCaption);
  set_pageText({});
  set_showing(true);
  StartRoutine(Fetch(url));
}

void StandInBrowser::PressClose() {
  StopAllRoutines();
  set_showing(false);
}

// The url is taken by value, since the coroutine may outlive the string that the caller passed.
Routine StandInBrowser::Fetch(QString url) {
  constexpr int kShownLetters = 300;
  const HttpReply reply = co_await Http::Get(url);
  set_pageText(reply.Ok() ? reply.text.left(kShownLetters) : reply.error);
}
