/*
 * Serves two fixed boards, notices and events, from tables built into the program. Both pages pick
 * the board by the request's "type", and the list page hands out the ids that the view page takes.
 * No board changes while the server runs.
 */
#include <span>

#include "server/boards/board_text.h"
#include "server/server.h"

namespace server {
namespace {

struct Notice {
  int days_old;
  const char* title;
  const char* content;
};

constexpr Notice kNotices[] = {
    {0, "이 서버의 머니는 모두 연습용입니다",
     "이 서버의 머니는 <color=#e8b84a>연습용</color>이며 현금으로 바꿀 수 없습니다.\n\n"
     "서버를 다시 시작하면 머니와 게임 기록은 처음 상태로 돌아갑니다."},
    {3, "공정한 게임을 위한 약속",
     "카드는 매 판 새로 섞습니다.\n\n내 카드는 쇼다운에서 공개되거나 내가 직접 공개하기 전까지 나에게만 "
     "전달됩니다. "
     "운영자도 게임의 결과에 관여할 수 없습니다."},
    {9, "컴퓨터 플레이어 안내",
     "이름이 CPU로 시작하는 플레이어는 컴퓨터입니다.\n\n빈자리를 채워 언제든 바로 게임을 시작할 수 있게 해 "
     "줍니다."},
    {16, "게임 기록에서 지난 판을 다시 보세요",
     "최근 20판의 카드와 베팅을 프리플랍부터 리버까지 차례로 볼 수 있습니다.\n\n"
     "다른 플레이어의 카드는 테이블에서 공개된 경우에만 표시됩니다."},
    {30, "건전한 게임 이용 안내",
     "게임은 즐길 수 있는 만큼만 하세요.\n\n한 시간마다 잠시 쉬어 가는 것을 권합니다."},
};

constexpr Notice kEvents[] = {
    {1, "토너먼트 우승하고 명예의 전당에 오르세요",
     "9명이 겨루는 토너먼트가 쉬지 않고 열립니다.\n\n우승자의 이름은 <color=#e8b84a>명예의 전당</color>에 "
     "오르고, "
     "받은 상금은 누적 순위와 월간 순위에 더해집니다."},
    {6, "기다림 없는 한 판, 싯앤고",
     "3인, 6인, 9인 싯앤고는 자리에 앉으면 곧 시작합니다.\n\n블라인드는 1분마다 오릅니다."},
    {12, "숏덱 홀덤에 도전해 보세요",
     "2부터 5까지를 뺀 36장으로 겨룹니다.\n\n플러시가 풀하우스를 이기고, A-6-7-8-9는 스트레이트입니다."},
};

// Type 1 selects the events and any other number the notices. Since both boards count their ids
// from 1, a view request must carry the same type as the list its id came from.
std::span<const Notice> BoardOf(const PageRequest& request) {
  constexpr int kEventType = 1;
  if (request.Number("type") == kEventType) return kEvents;
  return kNotices;
}

// The notices and the events. An entry's id is its place in its list, from 1.
class Notices {
 public:
  // The date is taken once, so the entries keep their dates however long the server runs.
  explicit Notices(Server& server) : opened_(server.clock.Date()) {
    server.pages.Add("NoticeList.aspx", std::bind_front(&Notices::List, this));
    server.pages.Add("NoticeView.aspx", View);
  }

 private:
  PageReply List(const PageRequest& request) const {
    QString list;
    int id = 0;
    for (const Notice& notice : BoardOf(request)) {
      // An entry 3 days old on a server opened on 10 May is dated 7 May. The id is raised before
      // use, so the first entry gets 1.
      list +=
          BoardRecord({notice.title, QString::number(++id), BoardDate(opened_.addDays(-notice.days_old))});
    }
    return list;
  }

  static PageReply View(const PageRequest& request) {
    const std::span<const Notice> board = BoardOf(request);
    const qint64 id = request.Number("idx");
    // With five notices the ids 1 to 5 pass and id 5 reads board[4]; 0, negative and larger ids
    // get "-1".
    if (id < 1 || id > std::ssize(board)) return "-1";
    return BoardRecord({board[id - 1].title, board[id - 1].content});
  }

  QDateTime opened_;
};

const bool kRegistered = Server::Register<Notices>();

}  // namespace
}  // namespace server
