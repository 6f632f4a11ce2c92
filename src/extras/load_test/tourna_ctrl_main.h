#pragma once

#include "extras/load_test/tourna_ctrl.h"

// A load and flow test of the tournament service, for developers: it makes a row of test clients and connects
// each over a socket of its own. Starting it changes the web root of the whole application.
class TournaCtrlMain : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The web root and the game server's address.
  FIELD(QString, wwwURL)
  FIELD(QString, webURL)
  // Of every test account.
  FIELD(QString, password)
  POINTER_FIELD(QQmlComponent, ctrlItemPref)
  OBJECT_FIELD(root)
  OBJECT_FIELD(userCount)

  // The tournament under test.
  static inline int seq = 0;
  // Once set, the clients raise everything they have instead of making a cheap call.
  static inline bool allin = false;

  Q_INVOKABLE void PressTournaInfo() { StartRoutine(ReadTourna()); }
  // Adds as many clients as the field says, then connects and signs in all of them, old and new.
  Q_INVOKABLE void PressAllConnect();
  Q_INVOKABLE void PressAllin() { allin = true; }

 protected:
  void Start() override;

 private:
  Routine ReadTourna();
  Routine ConnectAll();

  QList<TournaCtrl*> tournaCtrl_;
  RoutineHandle connecting_;
};
