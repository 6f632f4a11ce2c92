/*
 * Keeps a mailbox of messages for each account and serves it through a list page and a view page.
 * Other code adds messages with Send, and a mailbox comes into being with its greetings when it is
 * first needed. Opening a message marks it read, which lowers the unread count that the list page
 * reports.
 */
#include "server/boards/notes.h"

#include "server/boards/board_text.h"

namespace server {
namespace {

enum Action { kRead = 0, kAnswer = 1, kAllRead = 3 };

constexpr int kUnreadCountPage = -1;

QString Attribute(const Notes::Note& note) { return note.wants_answer ? "0" : "1"; }

const bool kRegistered = Server::Register<Notes>();

}  // namespace

Notes::Notes(Server& server) : server_(server) {
  server.pages.Add("NoteList.aspx", std::bind_front(&Notes::List, this));
  server.pages.Add("NoteView.aspx", std::bind_front(&Notes::View, this));
}

void Notes::Send(const Account& account, Note note) {
  // For a new account this call puts the greetings in first, so the note being sent ends up above
  // them with a higher id.
  std::deque<Note>& mailbox = Mailbox(account);
  note.id = ++last_id_;
  note.sent = server_.clock.Date();
  mailbox.push_front(std::move(note));
}

std::deque<Notes::Note>& Notes::Mailbox(const Account& account) {
  // The entry must exist before the greetings go out: Send calls Mailbox again, and that inner
  // call returns early only because the entry is no longer new.
  const auto [entry, is_new] = mailboxes_.try_emplace(&account);
  if (!is_new) return entry->second;

  Send(account,
       {.title = "카드룸에 오신 것을 환영합니다",
        .content = account.nick + "님, 반갑습니다.\n\n홀덤, 오마하, 맞고 테이블이 언제나 열려 있습니다. "
                                  "궁금한 점은 고객센터에 남겨 주세요.",
        .read = true});
  Send(account, {.title = "이용 수칙을 확인해 주세요",
                 .content = "다른 플레이어와 패를 공유하거나 일부러 칩을 넘기면 이용이 제한됩니다.\n\n"
                            "내용을 읽으셨다면 아래의 확인 버튼을 눌러 주세요.",
                 .wants_answer = true,
                 .read = true});
  return entry->second;
}

Notes::Note* Notes::Find(qint64 id) {
  // Ids are counted over all mailboxes together, so an id alone is enough to find its note.
  for (std::deque<Note>& mailbox : mailboxes_ | std::views::values) {
    const auto found = std::ranges::find(mailbox, id, &Note::id);
    if (found != mailbox.end()) return &*found;
  }
  return nullptr;
}

PageReply Notes::List(const PageRequest& request) {
  const Account* account = server_.accounts.FindById(request.Text("userid"));
  if (!account) return "-1";
  const std::deque<Note>& mailbox = Mailbox(*account);
  const qint64 page = request.Number("page");
  // Page -1 asks for the number of unread notes instead of a list.
  if (page == kUnreadCountPage) return QString::number(std::ranges::count(mailbox, false, &Note::read));

  QString list;
  for (const Note& note : OnPage(mailbox, page)) {
    list += BoardRecord(
        {note.title, QString::number(note.id), note.answer, BoardDate(note.sent), Attribute(note)});
  }
  return list;
}

PageReply Notes::View(const PageRequest& request) {
  const qint64 action = request.Number("write", kRead);
  // For this action "idx" carries a user id, not the id of a note.
  if (action == kAllRead) return MarkAllRead(request.Text("idx"));

  Note* note = Find(request.Number("idx"));
  if (!note) return "-1";
  note->read = true;
  // Only the first answer is kept; a later one is ignored and the reply shows the stored text.
  if (action == kAnswer && note->answer.isEmpty()) note->answer = request.Text("str");
  return BoardRecord({note->title, note->content, note->answer, Attribute(*note)});
}

PageReply Notes::MarkAllRead(const QString& user_id) {
  const Account* account = server_.accounts.FindById(user_id);
  if (!account) return "-1";
  for (Note& note : Mailbox(*account)) note.read = true;
  return "1";
}

}  // namespace server
