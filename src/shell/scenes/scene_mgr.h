#pragma once

#include "platform/component.h"
#include "shell/scenes/fade_panel.h"
#include "shell/state/enums.h"

inline constexpr int kStartScene = 0;
inline constexpr int kLobbyScene = 1;
inline constexpr int kTableScene = 2;
inline constexpr int kMonitorScene = 3;

// Switches between the four scenes. The scene named N is the file NScene.qml in `sceneFolder`.
//
// With `useSceneLoading` a scene is loaded in place of the last one. Without it, each scene has a root in
// `Scene` that lives for the whole run and is only switched on and off; a root is filled as it is switched
// on, so in both arrangements a scene starts afresh at every visit.
class SceneMgr : public Component, public SingleInstance<SceneMgr> {
  Q_OBJECT
  QML_ELEMENT

 public:
  OBJECT_LIST(Scene)
  // QML cannot assign a property that begins with a capital.
  Q_PROPERTY(QVariantList roots READ get_Scene WRITE set_Scene)
  // Set by the table that has one; on only while scene 2 is shown.
  OBJECT_FIELD(_3dRoot)
  POINTER_FIELD(FadePanel, fadePanel)
  FIELD(bool, useSceneLoading, true)
  FIELD(QUrl, sceneFolder)
  // What scene 0 holds: "Intro", or a scene that stands alone such as "Wheel".
  FIELD(QString, startScene, "Intro")
  // What scene 2 holds: "Holdem" or "Matgo".
  FIELD(QString, tableScene, "Holdem")

  // The change belongs to the manager, so it goes on when the caller's scene ends; a later change replaces
  // it. After a fade the new scene lifts the curtain with FadeOut.
  Q_INVOKABLE RoutineHandle ChangeScene(int off, bool fade);
  Q_INVOKABLE void FadeOut();
  // Switches at once.
  Q_INVOKABLE void SetScene(int off);
  Q_INVOKABLE void ResetDialogs();
  // Makes scene 2 the table on which that game is played.
  void ChooseTable(HoldemType game);

  int CurrentScene() const { return current_; }
  QString CurrentSceneName() const { return NameOf(current_); }
  SceneObject CurrentRoot() const { return shown_; }
  bool IsChanging() const { return change_.IsRunning(); }

 protected:
  void SetUp() override { RegisterInstance(); }

 private:
  QString NameOf(int off) const;
  Routine Change(int off, bool fade);

  int current_ = kStartScene;
  SceneObject shown_;
  RoutineHandle change_;
};

// Button targets that switch the scene at once.
class SceneMain : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void SetStart();
  Q_INVOKABLE void SetLobby();
  Q_INVOKABLE void SetGame();
};
