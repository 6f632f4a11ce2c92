/*
 * Turns a name from a downloaded list into an address under the web root, fetches it, and gives a
 * null picture when the name is refused or the fetch fails.
 */
#include "lobby/news/web_picture.h"

#include "platform/http.h"
#include "platform/log.h"
#include "shell/web/www_located.h"

namespace {

// An empty step also rules out an empty name, a leading "/" and a doubled one: "a//b" splits into
// "a", "" and "b".
bool StaysInFolder(const QString& name) {
  const QStringList steps = name.split('/');
  return !name.contains('\\') && !steps.contains("..") && !steps.contains("");
}

}  // namespace

Task<QImage> FetchWebPicture(QString folder, QString name, QString extension) {
  name.remove('\r').remove('\n');
  if (!StaysInFolder(name)) {
    Log::Warning("A picture's name is refused in " + folder);
    co_return QImage();
  }
  const QString address = WWWLocated::MakeURL(folder + QUrl::toPercentEncoding(name, "/") + extension);
  Log::Info(address);
  const HttpReply reply = co_await Http::Get(address);
  co_return reply.Ok() ? reply.Image() : QImage();
}
