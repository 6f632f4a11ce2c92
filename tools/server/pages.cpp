/*
 * Looks up a page by name and returns its reply. A replacement wins over the handler, and a name
 * with neither gets a 404.
 */
#include "server/pages.h"

namespace server {
namespace {

constexpr int kNotFound = 404;

PageReply ReplyOfKind(PageReply::Kind kind) {
  PageReply reply;
  reply.kind = kind;
  return reply;
}

}  // namespace

qint64 PageRequest::Number(const QString& key, qint64 fallback) const {
  bool valid = false;
  const qint64 number = Text(key).toLongLong(&valid);
  // "12x" is no number as a whole, so like a missing key it gives the fallback, not 12.
  return valid ? number : fallback;
}

PageReply PageReply::File(const QByteArray& content, const QByteArray& type) {
  PageReply reply;
  reply.type = type;
  reply.body = content;
  return reply;
}

PageReply PageReply::Error(int status) {
  PageReply reply;
  reply.status = status;
  return reply;
}

PageReply PageReply::Drop() { return ReplyOfKind(Kind::kDrop); }

PageReply PageReply::Silence() { return ReplyOfKind(Kind::kSilence); }

PageReply Pages::Answer(const PageRequest& request) const {
  if (replacements_.contains(request.page)) return replacements_[request.page];
  // For an unknown name, value() gives an empty function.
  const Handler handler = handlers_.value(request.page);
  return handler ? handler(request) : PageReply::Error(kNotFound);
}

}  // namespace server
