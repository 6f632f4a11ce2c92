#pragma once

#include "holdem/cards/mn_community_event.h"

// The board: five card numbers, shown by three layers.
class CommunityCards : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using OpenDone = std::function<void()>;

  // The objects of the flop, the turn and the river.
  OBJECT_LIST(_2dCards)
  std::array<int, kBoardSize> communityCards{kNoCard, kNoCard, kNoCard, kNoCard, kNoCard};
  // Runs when a layer has turned its cards over.
  OpenDone openDoneCallBack;

  Q_INVOKABLE void GameReset();
  // A negative number leaves the position as it is.
  Q_INVOKABLE void SetCommunityCardNum(int off, int num);

  Q_INVOKABLE void AppearFlipCards();
  // 0 is the turn, 1 the river.
  Q_INVOKABLE void AppearTurnCards(int off);
  // Shows, at once, the layer that position `off` completes.
  Q_INVOKABLE void Setting2D(int off);
  void SetCommunityCardSetting(int off) { Setting2D(off); }

  // Greys the board but for `cards`.
  void SetTraceCards(const QList<int>& cards) const;
  void AnimationFinish() const;

 protected:
  void SetUp() override;

 private:
  enum Street { kFlop, kTurn, kRiver };
  using ShowFaces = void (MnCommunityEvent::*)() const;

  MnCommunityEvent& Layer(int street) const { return *_2dCards[street].GetComponent<MnCommunityEvent>(); }
  // Hands the street's numbers to its layer and sounds its arrival.
  ShowFaces Prepare(int street) const;
};
