#include "shell/web/page.h"

#include "shell/state/self_care.h"
#include "shell/web/www_located.h"

namespace {

// The pages whose call begins play, as protocol/play_openers.cpp marks the messages that do: a tournament's
// registration, which takes its fee, and the start of a casino game.
struct PlayPage {
  const char* address;  // The end of the page's address.
  const char* pair;     // What its query must hold, if anything.
};

constexpr PlayPage kPlayPages[] = {
    {"/TournaRegister.aspx", nullptr},
    {"/Tolm/TolmSend.aspx", "action=starturl"},
};

bool BeginsPlay(const QString& address, const QStringList& pairs) {
  return std::ranges::any_of(kPlayPages, [&](const PlayPage& page) {
    return address.endsWith(QLatin1String(page.address)) && (!page.pair || pairs.contains(page.pair));
  });
}

}  // namespace

Page::Page(const QString& name) : address_(WWWLocated::MakeURL(name)) {}

Page Page::Casino(const QString& name) {
  Page page(name);
  page.address_ = WWWLocated::MakeCasinoURL(name);
  return page;
}

Page& Page::With(const QString& key, const QString& value) {
  pairs_.append(key + "=" + Http::Escape(value));
  return *this;
}

// Every page call passes here, so here the day's window holds back the calls that begin play. The reply is a
// failure that never left, which its caller shows as it shows any.
std::optional<HttpReply> Page::HeldBack() const {
  if (!BeginsPlay(address_, pairs_) || PlayWindowOpen()) return std::nullopt;
  return HttpReply{.error = kDayIsOver, .mayHaveArrived = false};
}

// By value, as the page is often a temporary that is gone before the call ends.
Task<HttpReply> Page::Call(std::optional<HttpReply> held, QString url, std::optional<QByteArray> form) {
  if (held) co_return std::move(*held);
  Task<HttpReply> call = form ? Http::Post(std::move(url), std::move(*form)) : Http::Get(std::move(url));
  co_return co_await call;
}

Task<HttpReply> Page::Get() const {
  return Call(HeldBack(), pairs_.isEmpty() ? address_ : address_ + "?" + pairs_.join('&'), std::nullopt);
}

Task<HttpReply> Page::Post() const { return Call(HeldBack(), address_, pairs_.join('&').toUtf8()); }
