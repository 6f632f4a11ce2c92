#include <QDir>
#include <QDirIterator>

#include "server/server.h"

namespace server {
namespace {

// Serves the lobby's banners and its pop-up picture: the files of config/web, as they are at the start.
class WebFiles {
 public:
  explicit WebFiles(Server& server) {
    const QDir root(QFileInfo(Settings::DefaultPath()).path() + "/web");
    for (QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
      QFile file(files.next());
      if (!file.open(QFile::ReadOnly)) continue;
      const PageReply reply = PageReply::File(
          file.readAll(), file.fileName().endsWith(".jpg") ? "image/jpeg" : "text/plain; charset=utf-8");
      server.pages.Add(root.relativeFilePath(file.fileName()), [reply](const PageRequest&) { return reply; });
    }
  }
};

const bool kRegistered = Server::Register<WebFiles>();

}  // namespace
}  // namespace server
