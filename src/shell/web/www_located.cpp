/*
 * Sends a GET request and reduces its reply to success or failure.
 */
#include "shell/web/www_located.h"

#include "platform/http.h"

Task<bool> WWWLocated::RequestURL(QString url) {
  const HttpReply reply = co_await Http::Get(url);
  co_return reply.Ok();
}
