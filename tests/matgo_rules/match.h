/*
 * Runs the referee without a screen: messages from it are read into one table view per seat, and
 * animation reports are sent back at once. Start, Play and Answer all end in RunToChoice, so on
 * return the game is over or the mover has a choice to make. All messages are kept for later
 * checks.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "matgo/rules/referee.h"
#include "matgo/rules/table_view.h"

namespace Matgo {

inline constexpr int kStartMoney = 100000;

// A referee between two tables whose animations take no time.
class Match {
 public:
  explicit Match(const Patience& patience = {})
      : referee([this](const QString& text) { Hear(0, text); },
                [this](const QString& text) { Hear(1, text); }, patience) {
    for (int seat = 0; seat < kSeats; ++seat) referee.SetMoney(seat, kStartMoney);
  }

  // One screen for both seats, as in the offline test mode, with the referee's diagnostic lines.
  explicit Match(LogSink log)
      : referee(
            [this](const QString& text) {
              for (int seat = 0; seat < kSeats; ++seat) Hear(seat, text);
            },
            std::move(log)) {
    for (int seat = 0; seat < kSeats; ++seat) referee.SetMoney(seat, kStartMoney);
  }

  void Start(const Deal& deal, int first = 0) {
    referee.StartGame(deal, first);
    RunToChoice();
  }

  // Runs until the mover has to choose or the game is over.
  void RunToChoice() {
    constexpr int kMostSteps = 200;
    for (int step = 0; step < kMostSteps; ++step) {
      referee.Step(1);
      if (!referee.IsRunning() || AwaitsCard() || AwaitsAnswer()) return;
      // Steps that await no report pass with time alone; the step limit turns an endless wait into
      // a failure.
      if (referee.Awaited() != Referee::Awaiting::Animation) continue;
      for (int seat = 0; seat < kSeats; ++seat) Send(seat, WRITE_PT_MATGO_ACTION_DONE(0));
    }
    FAIL() << "the game is stuck";
  }

  void Send(int seat, const QString& text) { referee.ReceiveFrom(seat, Packet(text)); }

  void Play(int cardnum) {
    ASSERT_TRUE(AwaitsCard());
    // The mover's own view takes the card out of its hand before the referee hears of it, as a
    // table does on a click.
    views[Mover()].Play(cardnum);
    Send(Mover(), WRITE_PT_MATGO_SELECT_MYPAE_RET(0, cardnum));
    RunToChoice();
  }

  void Answer(int button) {
    ASSERT_TRUE(AwaitsAnswer());
    Send(Mover(), WRITE_PT_MATGO_SELECT_MSG_RET(0, question.type, button));
    RunToChoice();
  }

  const GameState& State() const { return referee.State(); }
  int Mover() const { return State().raceNum; }
  bool AwaitsCard() const { return referee.Awaited() == Referee::Awaiting::Card; }
  bool AwaitsAnswer() const { return referee.Awaited() == Referee::Awaiting::Answer; }

  std::array<TableView, kSeats> views{TableView(0), TableView(1)};
  std::array<std::vector<Packet>, kSeats> heard;
  std::vector<Event> events;
  S_PT_MATGO_SELECT_MSG question;  // The last one, as the mover got it.
  // Declared last, so the views and lists that its callbacks fill exist before it and outlive it.
  Referee referee;

 private:
  void Hear(int seat, const QString& text) {
    const Packet& packet = heard[seat].emplace_back(text);
    views[seat].Read(packet);
    // Both seats hear the announcements. Keeping the mover's copy alone counts an event once and
    // keeps the question with its data, which the other seat gets blank.
    if (seat != Mover()) return;
    if (packet.Id() == PT_MATGO_EVENT_MSG) events.push_back(READ_PT_MATGO_EVENT_MSG(packet).type);
    if (packet.Id() == PT_MATGO_SELECT_MSG) question = READ_PT_MATGO_SELECT_MSG(packet);
  }
};

}  // namespace Matgo
