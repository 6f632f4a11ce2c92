#pragma once

#include <deque>
#include <map>

#include "server/server.h"

namespace server {

// The operator's messages to each account.
class Notes {
 public:
  struct Note {
    QString title;
    QString content;
    bool wants_answer = false;
    bool read = false;
    QString answer;
    int id = 0;
    QDateTime sent;
  };

  explicit Notes(Server& server);

  // Gives the note its id and its date.
  void Send(const Account& account, Note note);

 private:
  // The newest first. A mailbox begins with two greetings, read already so that they hold nobody up.
  std::deque<Note>& Mailbox(const Account& account);
  Note* Find(qint64 id);
  PageReply List(const PageRequest& request);
  PageReply View(const PageRequest& request);
  PageReply MarkAllRead(const QString& user_id);

  Server& server_;
  std::map<const Account*, std::deque<Note>> mailboxes_;
  int last_id_ = 0;
};

}  // namespace server
