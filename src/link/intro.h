#pragma once

#include "link/web_socket_packet.h"

class URLParameters;

// Runs the start-up scene: takes the settings and the preferences into the shared state, sets the screen up,
// reads the start-up pages and has the main channel connected. It runs again each time the scene is loaded.
class Intro : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The desktop's positional arguments, for the usage.
  static QString ArgumentsUse();

  // Direct test mode: straight to the table, with no page call and no connection.
  FIELD(bool, directGoGame)
  // The edition; the scene shows the login window that belongs to it.
  LIVE_FIELD(bool, isPublic)
  // The start overlay of a phone's browser.
  OBJECT_FIELD(webglMobileStarter)
  OBJECT_FIELD(withTestServer)
  OBJECT_FIELD(tabScreen)
  FIELD(QString, soundPermitClip)
  // The https address that SendIpCertificate calls.
  FIELD(QString, ipLookupURL)
  // From the first page call until the connect has ended, for the scene's progress mark.
  LIVE_FIELD(bool, connecting)
  // The browser build is ready and waits for the hosting page to start it.
  LIVE_FIELD(bool, awaitsPage)

  // For the hosting page, which starts the browser build with it.
  Q_INVOKABLE void GetPlayerCode(const QString& /*code*/) { BeginConnecting(); }
  Q_INVOKABLE void FixScreenSize() const;
  Q_INVOKABLE void OpenTabScreen() const;
  Q_INVOKABLE void CloseTabScreen() const { tabScreen.SetActive(false); }
  Routine SendIpCertificate() const;

 protected:
  void SetUp() override;
  void Start() override;

 private:
  void StartUp();
  void TakeSettings() const;
  void PrepareBrowser();
  void PrepareScreen() const;
  void Create();
  void BeginConnecting();
  Routine ConnectToMainServer();
  bool TakeSubWindowArgument() const;
  void SignInFromPage(const URLParameters& page);

  // The command line has placed and sized the window.
  bool test_ = false;
  RoutineHandle connect_;
};
