/*
 * Answers the lobby's tournament requests by turning the editions kept by Tournament into JSON or
 * separated text. The constructor binds one handler to each page name, and the handlers keep no
 * state of their own: they read the shared Tournament and Accounts afresh on each request. Three
 * of them only read; Register alone passes a change on to the tournament. A client takes a seq
 * from the list and sends it back to ask about an entry, to enter or to fetch a ranking.
 */
#include <QJsonDocument>
#include <QJsonObject>

#include "server/packed_text.h"
#include "server/tournament/tournament.h"

namespace server {
namespace {

QString TimeText(const QDateTime& time) { return time.toString("yyyy-MM-dd HH:mm:ss"); }

// The tournament list, registration and the final rankings.
class TournamentPages {
 public:
  explicit TournamentPages(Server& server)
      : accounts_(server.accounts), tournament_(server.Get<Tournament>()) {
    // The handlers hold a bare this, so the object must stay at its address for as long as the
    // pages can be requested.
    server.pages.Add("TournaReadList.aspx", std::bind_front(&TournamentPages::List, this));
    server.pages.Add("TournaApplyInfo.aspx", std::bind_front(&TournamentPages::HasApplied, this));
    server.pages.Add("TournaRegister.aspx", std::bind_front(&TournamentPages::Register, this));
    server.pages.Add("TournaTabInfo.aspx", std::bind_front(&TournamentPages::Ranking, this));
  }

 private:
  QJsonObject Describe(const Tournament::Edition& edition) const {
    const Freezeout::Rules& rules = tournament_.GetRules();
    QString prizes;
    // Stops at the first place without a prize, so paid places must run from 1 without a gap.
    // Prizes of 500 and 300 give "500,300,", with the comma kept at the end.
    for (int place = 1; rules.PrizeOf(place) > 0; ++place)
      prizes += QString::number(rules.PrizeOf(place)) + ',';
    // Times come from ClosingTime() because edition.closes is invalid until somebody registers,
    // and an invalid QDateTime formats as an empty string.
    return {{"seq", edition.seq},
            {"apply_time", TimeText(edition.opened)},
            {"finish_time", TimeText(tournament_.ClosingTime(edition))},
            {"game_time", TimeText(tournament_.ClosingTime(edition))},
            {"start_chip", rules.chips},
            {"buy_in", Tournament::kBuyIn},
            {"apply_count", edition.Applicants(rules)},
            {"reward", rules.prize_pool},
            {"blind_level", 1},
            {"account_rate", Tournament::kSurchargePercent},
            {"done", edition.Done() ? 1 : 0},
            {"blindup_time", Freezeout::kMinutesPerLevel},
            {"break_time", 0},
            {"limited_users", rules.seats},
            {"holdem_type", static_cast<int>(PokerGame::kHoldem)},
            {"title", rules.title},
            {"closed", edition.closed ? 1 : 0},
            {"sit_counter", rules.seats},
            {"manual_reward", prizes}};
  }

  // JSON for the lobby; without "type=list", the text form of the test clients.
  PageReply List(const PageRequest& request) const {
    QJsonObject list;
    QString text;
    for (const Tournament::Edition& edition : tournament_.Editions()) {
      // The key is the size before insertion, so editions are numbered from "0", the current one
      // first.
      list.insert(QString::number(list.size()), Describe(edition));
      text += Fields(',', {edition.seq, tournament_.GetRules().title}) + '#';
    }
    // The size is taken before "total" itself goes in: two editions give keys "0" and "1" and a
    // total of 2.
    list.insert("total", list.size());
    return request.Text("type") == "list" ? QString(QJsonDocument(list).toJson(QJsonDocument::Compact))
                                          : text;
  }

  PageReply HasApplied(const PageRequest& request) const {
    const Tournament::Edition* edition = tournament_.Find(request.Number("seq"));
    return edition && edition->Entered(accounts_.FindByNick(request.Text("user_name"))) ? "1" : "0";
  }

  PageReply Register(const PageRequest& request) {
    using enum Tournament::Registration;
    Account* account = accounts_.FindById(request.Text("user_id"));
    const auto result = account ? tournament_.Register(*account, request.Number("seq")) : kNotAllowed;
    const int code = static_cast<int>(result);
    // The balance is read after Register() has run; a refusal returns the bare code, which also
    // keeps a null account from being dereferenced.
    return result == kAccepted ? Fields(',', {code, account->money}) : QString::number(code);
  }

  PageReply Ranking(const PageRequest& request) const {
    const Tournament::Edition* edition = tournament_.Find(request.Number("seq"));
    QString list;
    if (!edition) return list;
    // Prize goes before name here, unlike the order in Placing. An edition still running has no
    // placings and so gives the same empty reply as an unknown seq.
    for (const auto& [place, name, prize] : edition->ranking) list += Fields(',', {place, prize, name}) + '#';
    return list;
  }

  Accounts& accounts_;
  Tournament& tournament_;
};

const bool kRegistered = Server::Register<TournamentPages>();

}  // namespace
}  // namespace server
