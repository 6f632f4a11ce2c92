/*
 * Takes questions from signed-up users and answers them by timer with a fixed text. Write stores a
 * question and starts its timer; when that runs out, Answer fills in the text, which the list and
 * view pages then show, and sends the author a note through Notes. An empty answer is what marks a
 * question as open, and it also keeps its author from asking another.
 */
#include "server/boards/board_text.h"
#include "server/boards/notes.h"

namespace server {
namespace {

constexpr double kAnswerSeconds = 30;
constexpr char kAnswer[] =
    "문의해 주셔서 감사합니다.\n이 서버는 연습용이어서 모든 문의에 이 자동 답변을 보내 드립니다.";

// The question board. Nobody reads it: each question gets the same answer after a while, and a message says
// so.
class Questions {
 public:
  explicit Questions(Server& server) : server_(server), notes_(server.Get<Notes>()) {
    server.pages.Add("QnAList.aspx", std::bind_front(&Questions::List, this));
    server.pages.Add("QnAView.aspx", std::bind_front(&Questions::View, this));
    server.pages.Add("QnAWrite.aspx", std::bind_front(&Questions::Write, this));
  }

 private:
  struct Question {
    int id;
    // Stays valid because accounts keep their address.
    const Account* author;
    QDateTime asked;
    QString title;
    QString content;
    QString answer;
    std::unique_ptr<Timer> answering;
  };

  // The newest first.
  auto AskedBy(const Account* account) const {
    // Compares addresses, which is enough as each account exists once. Questions are stored oldest
    // first, so the view below is reversed.
    const auto is_theirs = [account](const Question& question) { return question.author == account; };
    return questions_ | std::views::reverse | std::views::filter(is_theirs);
  }

  PageReply List(const PageRequest& request) const {
    const Account* account = server_.accounts.FindById(request.Text("userid"));
    QString list;
    // An unknown user gives a null account, which matches no question because Write refuses such
    // users, so the reply is an empty list.
    for (const Question& question : OnPage(AskedBy(account), request.Number("page"))) {
      const QString answered = question.answer.isEmpty() ? "N" : "Y";
      list +=
          BoardRecord({question.title, QString::number(question.id), answered, BoardDate(question.asked)});
    }
    return list;
  }

  PageReply View(const PageRequest& request) const {
    const auto found = std::ranges::find(questions_, request.Number("idx"), &Question::id);
    if (found == questions_.end()) return "-1";
    return BoardRecord({found->title, found->content, found->answer});
  }

  PageReply Write(const PageRequest& request) {
    constexpr int kBadRequest = 400;
    const Account* account = server_.accounts.FindById(request.Text("userid"));
    if (!account) return PageReply::Error(kBadRequest);
    // This comes before the "check" test, so a client that only asks whether it may write gets the
    // same refusal as one that sends a question.
    if (std::ranges::any_of(AskedBy(account), &QString::isEmpty, &Question::answer)) return "-1";
    // A check ends here and stores nothing.
    if (request.Has("check")) return "1";
    if (request.Text("title").isEmpty() || request.Text("cont").isEmpty())
      return PageReply::Error(kBadRequest);

    // Questions are not removed, so the size plus one is a fresh id: the first gets 1, the next 2.
    questions_.push_back({.id = static_cast<int>(questions_.size()) + 1,
                          .author = account,
                          .asked = server_.clock.Date(),
                          .title = request.Text("title"),
                          .content = request.Text("cont"),
                          .answering = std::make_unique<Timer>(server_.clock)});
    Question& question = questions_.back();
    // The callback holds a reference into the deque, which later push_backs leave valid. A vector
    // could move its elements and break it.
    question.answering->Start(kAnswerSeconds, [this, &question] { Answer(question); });
    return "1";
  }

  void Answer(Question& question) {
    question.answer = kAnswer;
    // The note starts out unread, so it counts in the author's unread number until opened.
    notes_.Send(*question.author,
                {.title = "문의에 답변이 등록되었습니다",
                 .content = QString("\"%1\" 문의의 답변을 고객센터에서 확인해 주세요.").arg(question.title),
                 .wants_answer = true});
  }

  Server& server_;
  Notes& notes_;
  std::deque<Question> questions_;
};

const bool kRegistered = Server::Register<Questions>();

}  // namespace
}  // namespace server
