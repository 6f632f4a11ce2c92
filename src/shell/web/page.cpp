#include "shell/web/page.h"

#include "shell/web/www_located.h"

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

Task<HttpReply> Page::Get() const {
  return Http::Get(pairs_.isEmpty() ? address_ : address_ + "?" + pairs_.join('&'));
}

Task<HttpReply> Page::Post() const { return Http::Post(address_, pairs_.join('&').toUtf8()); }
