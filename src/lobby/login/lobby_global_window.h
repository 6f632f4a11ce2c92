#pragma once

#include "link/sign_in.h"
#include "protocol/messages.h"

// The receiver that lasts for the whole run. It interprets the login answer and handles what may arrive on
// any screen: the server's quit command, notices and the calls to a tournament.
class LobbyGlobalWindow : public LoginReceiver, public SingleInstance<LobbyGlobalWindow> {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The one-line notice that the lobby's notice bar shows. It arrives before the lobby exists.
  static inline QString noticeMsg;

  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;

 signals:
  // For the top message box, where the scene has one.
  void topMessage(const QString& text);

 protected:
  void SetUp() override { RegisterInstance(); }

 private:
  void OnLoginAnswer(const Packet& packet, int channel);
  void Refuse(const QString& reason);
  void Accept(const S_PT_USER_LOGIN_ANS& answer);
  void OnNotice(const S_PT_NOTICE_MSG& notice);
  void OnTournamentCall(const S_PT_HM_TOUR_USER_READY& call);
};
