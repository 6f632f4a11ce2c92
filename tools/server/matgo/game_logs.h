#pragma once

#include <QSet>

#include "server/server.h"

namespace server {

// The frame logs that Matgo tables store for replay: GameLogs.aspx and GameLogList.aspx.
class GameLogs {
 public:
  explicit GameLogs(Server& server);

  // A new log id. A log shows its writer's hand, so it can be neither listed nor read until it is released.
  QString Reserve();
  void Release(const QString& id) { sealed_.remove(id); }

 private:
  struct Log {
    QString id;
    QString date;
    QString text;
  };

  QString NextId();
  PageReply Access(const PageRequest& request);
  PageReply Write(QString id, const QString& text);
  PageReply Read(const QString& id) const;
  PageReply List() const;

  Server& server_;
  QList<Log> logs_;  // the newest first
  QSet<QString> sealed_;
  int ids_given_ = 0;
};

}  // namespace server
