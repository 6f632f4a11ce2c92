/*
 * Keeps a tournament's ranking list and information panel up to date. WindowOpen prepares the
 * rows, asks for the ranking and sets visible_; ReadPacketUpdate then handles messages only while
 * visible_ is set, the channel is its own and the slot is in a tournament. A game's winner leads
 * to a new request at once, while a game reset goes through PressUpdate and its pause. The ranking
 * fills the pooled rows and, for the user's own entry, myRanking.
 */
#include "holdem/tournament/hm_tour_real_time_ranking.h"

#include "holdem/tournament/codes.h"
#include "link/channels.h"
#include "protocol/messages.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/web/parse.h"
#include "shell/web/www_located.h"

namespace {

constexpr int kRows = 20;
constexpr double kUpdatePauseSeconds = 2;

void SetData(const SceneObject& row, int rank, const QString& name, const QString& money) {
  row["RankText"].SetText(QString::number(rank));
  row["UserNameText"].SetText(name);
  row["MoneyText"].SetText(money);
}

QString Colored(const QString& color, const QString& text) {
  return QString("<color=%1>%2</color>").arg(color, text);
}

// Replaces the Korean counters for place and people when the language is Mongolian, so "3위"
// becomes "3байр". Other languages get the line unchanged.
QString WithLocalUnits(QString line) {
  return WWWLocated::IsMongolian() ? line.replace("위", "байр").replace("명", "хүн") : line;
}

}  // namespace

void HmTourRealTimeRanking::SetUp() {
  RegisterInstance();
  toggleButton.SetActive(false);
}

void HmTourRealTimeRanking::WindowOpen(int seq) {
  tournaSeq_ = seq;
  // The rows are made at the first opening, all hidden, and reused afterwards. ShowRanking
  // switches on those it fills.
  if (listObj_.Rows().isEmpty()) {
    listObj_.Show(itemPref, root, kRows, [](const SceneObject& row, int) { row.SetActive(false); });
  }
  RequestRanking();
  visible_ = true;
  toggleButton.SetActive(true);
  // The window opens with the list folded away and only the information panel showing.
  // UpdateToggle is called directly, so the list follows even if the button was unchecked already.
  toggleButton.Set("checked", false);
  UpdateToggle();
  tournaInfo.SetActive(true);
}

// Leaves visible_ and tournaInfo alone. PressRanking clears visible_ itself after this call, and
// CloseTournaInfo hides the panel.
void HmTourRealTimeRanking::WindowClose() {
  toggleButton.SetActive(false);
  List().SetActive(false);
}

void HmTourRealTimeRanking::UpdateToggle() { List().SetActive(toggleButton.Get<bool>("checked")); }

void HmTourRealTimeRanking::PressRanking() {
  if (!visible_) return WindowOpen(tournaSeq_);
  WindowClose();
  visible_ = false;
}

void HmTourRealTimeRanking::PressUpdate() {
  if (updatePause_.IsRunning()) return;
  RequestRanking();
  // The empty timer serves only as a gate: while it runs, further calls are dropped, not saved up
  // for later.
  updatePause_ = After(kUpdatePauseSeconds, [] {});
}

void HmTourRealTimeRanking::ReadPacketUpdate(const Packet& packet, int packetIndex) {
  if (!visible_ || packetIndex != index_ || !SlotOf(index_).tournaMent) return;
  switch (packet.Id()) {
    case PT_GAME_RESET:
      return PressUpdate();
    case PT_HM_GAME_WINNER:
      return RequestRanking();
    case PT_HM_TOUR_REALTIME_RANKING:
      return ShowRanking(READ_PT_HM_TOUR_REALTIME_RANKING(packet).data);
    case PT_HM_TOUR_MSG_INFO:
      if (const auto note = READ_PT_HM_TOUR_MSG_INFO(packet); note.type == kRoomLineNote)
        SetRoomInfo(note.str);
      return;
    case PT_HM_TOUR_RANKING_INFO:
      return SetRankingInfo(READ_PT_HM_TOUR_RANKING_INFO(packet).data);
    default:
      return;
  }
}

void HmTourRealTimeRanking::RequestRanking() const {
  SendOn(index_, WRITE_PT_HM_TOUR_REALTIME_RANKING_REQ(0, 0));
}

// "name,money#name,money#", perhaps followed by "^" and more.
void HmTourRealTimeRanking::ShowRanking(const QString& data) {
  Log::Info(data);
  // Hiding every row first keeps old entries from staying below a list that has become shorter.
  listObj_.HideAll();
  // "A,500#B,300#^x" is cut at "^" and gives A with 500 at rank 1 and B with 300 at rank 2. The
  // rank is the entry's position in the text, so an entry that is skipped for lacking a part still
  // uses up its number.
  const QList<QStringList> entries = ParseList(data.section('^', 0, 0), "#", ",");
  for (int i = 0; i < entries.size(); ++i) {
    if (entries[i].size() < 2) continue;
    const QString& name = entries[i][0];
    const QString& money = entries[i][1];
    const SceneObject row = listObj_.Rows().value(i);
    SetData(row, i + 1, name, money);
    row.SetActive(true);

    // myRanking keeps its earlier text when the user is not in the list or the money is not a
    // whole number.
    const std::optional<int> chips = ParseInt(money);
    if (chips && name == MyInfo::Instance()->userNick) {
      SetData(myRanking, i + 1, name, MyInfo::GetMoneyString(*chips));
    }
  }
}

// "place/players".
void HmTourRealTimeRanking::SetRankingInfo(QString text) const {
  // Quotes are stripped before the split, which is why the text is taken by value. The slash is
  // not written back; the two colours tell the numbers apart.
  const QStringList pieces = text.remove('"').split('/');
  if (pieces.size() < 2) return;
  tournaInfo.Child(1).SetText(WithLocalUnits(Colored("#97DAFB", pieces[0]) + Colored("#F8586F", pieces[1])));
}

// "level-blinds-ante".
void HmTourRealTimeRanking::SetRoomInfo(const QString& text) const {
  QStringList pieces = text.split('-');
  if (pieces.size() < 3) return;
  // Short deck shows only what stands before the slash: "5-100/200-25" becomes "5-100-25".
  if (SlotOf(index_).holdemType == HoldemType::ShortDeck) pieces[1] = pieces[1].section('/', 0, 0);
  const QStringList line{Colored("#9EDFF1", pieces[0]), Colored("#71FF8F", pieces[1]),
                         Colored("#EF5D50", pieces[2])};
  tournaInfo.Child(0).SetText(WithLocalUnits(line.join('-')));
}
