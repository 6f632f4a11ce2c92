#pragma once

#include "lobby/main/window_base.h"
#include "lobby/tournament/tourna_room_board.h"
#include "lobby/tournament/window_tourna_right.h"
#include "platform/busy_flag.h"
#include "protocol/messages.h"

// The scheduled tournaments: a row for each, a card with the details of one, registration and entry. The seat
// itself is given by a call of the server, which LobbyGlobalWindow takes.
class WindowTournament : public ListWindow {
  Q_OBJECT
  QML_ELEMENT

 public:
  POINTER_FIELD(QQmlComponent, itemListPref)
  POINTER_FIELD(QQmlComponent, itemDetailPref)
  OBJECT_FIELD(rootItem)
  POINTER_FIELD(WindowTournaRight, tournaRightWindow)
  OBJECT_FIELD(moneyText)
  // The number of rows, and of cards.
  FIELD(int, coloumTot, 10)
  // A note that the user is playing already.
  OBJECT_FIELD(textInfo)
  // Added to every time shown.
  FIELD(int, addHour)

  // A registration or an entry is under way.
  BusyFlag press;

  using ListWindow::WindowOpen;
  // Always listens on the tournament channel.
  void WindowOpen(int channel) override;
  void WindowClose() override;
  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;

  // Opens that row's card, or closes it when it is open.
  Q_INVOKABLE void PressDetail(int off);
  void PressTournaApply(const SceneObject& card);
  Q_INVOKABLE void OnApply();
  Q_INVOKABLE void PressOpen();
  Q_INVOKABLE void PressBlindButton();

 protected:
  void SetUp() override { CreateRoom(); }
  void Update() override;

 private:
  using TournaInfo = TournaRoomBoard::TournaInfo;
  static constexpr int kNoCard = -1;

  TournaInfo* Selected() { return tournaRoomBoard_.GetTournaInfo(selectIndex_); }
  SceneObject OpenCard() const { return detailObj_.value(selectIndex_).Child(0); }

  void CreateRoom();
  SceneObject CreateItem(QQmlComponent* pattern, int off) const;
  Routine ReadTourInfoList();
  Routine ReadTourApply(int seq) const;
  void SetItemList(int off);
  void SetItemData2(int off);
  void HideCards() const;
  void TakeInfo(const S_PT_HM_TOUR_INFO_ANS& answer);
  void TakeCurrentSeq(int seq);

  Routine TournaRegister(TournaInfo info);
  void CompleteRegistration(const TournaInfo& info, std::optional<double> money);
  void TakeEntryCheck(int result);
  void GoOpenTournament();
  void GiveUpEntry();

  TournaRoomBoard tournaRoomBoard_;
  QList<SceneObject> listObj_;
  QList<SceneObject> detailObj_;
  RoutineHandle reading_;
  // Holds `press` from the enter button until the server refuses, or seats the user and so ends the scene.
  BusyFlag::Guard entry_;
  int currentSeq_ = 0;
  int selectIndex_ = kNoCard;
  // Seconds since the open card was last refreshed.
  float tm_ = 0;
};
