#pragma once

#include "protocol/tournament_codes.h"
#include "server/tournament/freezeout.h"

namespace server {

// The house tournament: one table, played again and again, each time as a new edition.
class Tournament : public Freezeout {
 public:
  static constexpr Money kBuyIn = 10'000;
  static constexpr int kSurchargePercent = 10;

  struct Edition {
    int seq;
    QDateTime opened;
    QDateTime closes;  // invalid until somebody registers
    std::vector<const Account*> entrants;
    bool closed = false;
    std::vector<Placing> ranking;  // empty until it is over; the winner first

    bool Done() const { return !ranking.empty(); }
    bool Entered(const Account* account) const { return std::ranges::count(entrants, account) > 0; }
    // Once closed, computer players count as well.
    int Applicants(const Rules& rules) const {
      return closed ? rules.seats : static_cast<int>(entrants.size());
    }
  };

  using Registration = Tourna::Registration;

  explicit Tournament(Server& server);

  // The current edition first.
  const std::deque<Edition>& Editions() const { return editions_; }
  const Edition* Find(int seq) const;
  QDateTime ClosingTime(const Edition& edition) const;

  Registration Register(Account& account, int seq);

  bool Receive(Session& session, const Packet& packet) override;

 private:
  void OnDeparture(Session& session, int seat) override;
  void Congratulate(Session& session, const Placing& placing) override;
  void OnOver(std::vector<Placing> ranking) override;
  QString LevelText(int level, const Stakes& stakes) const override;
  QString SeatListMessage() const override;

  void OpenEdition(int seq);
  void CloseRegistration();
  QString ClosingTimeMessage() const;
  void SendInfo(Session& session, const Packet& packet) const;
  void CheckEntry(Session& session, const Packet& packet) const;
  void Enter(Session& session, const Packet& packet);
  void SendRanking(Session& session) const;
  void SendMonitorPage(Session& session, const Packet& packet) const;

  std::deque<Edition> editions_;
  Timer registration_{server_.clock};
};

}  // namespace server
