#include "shell/scenes/scene_mgr.h"

#include "platform/stage.h"

RoutineHandle SceneMgr::ChangeScene(int off, bool fade) {
  change_.Stop();
  change_ = StartRoutine(Change(off, fade));
  return change_;
}

Routine SceneMgr::Change(int off, bool fade) {
  if (fade) co_await fadePanel->FadeIn();
  // Never in the middle of the caller's step, which may belong to the scene that is about to go.
  if (useSceneLoading) {
    co_await NextFrame();
  } else {
    co_await EndOfFrame();
  }
  SetScene(off);
  // A change that overtook a faded one would otherwise leave the curtain drawn.
  if (!fade) FadeOut();
}

void SceneMgr::FadeOut() { fadePanel->FadeOut(); }

void SceneMgr::SetScene(int off) {
  if (NameOf(off).isEmpty()) return Log::Error(QString("There is no scene %1").arg(off));
  const QUrl file = sceneFolder.resolved(QUrl(NameOf(off) + "Scene.qml"));
  const bool leavesTable = current_ == kTableScene && off != kTableScene;
  shown_.Destroy();
  current_ = off;
  if (useSceneLoading) {
    shown_ = Stage::Instance().LoadScene(file);
  } else {
    for (int i = 0; i < Scene.size(); ++i) Scene[i].SetActive(i == off);
    shown_ = Stage::Instance().Load(file, Scene.value(off));
  }
  _3dRoot.SetActive(off == kTableScene);
  // The scene graph keeps the buffers of the batches it has drawn for reuse, each only ever growing, so the
  // pool would swell a little with every visit to a table.
  if (leavesTable) Stage::Instance().ReleaseGraphics();
}

void SceneMgr::ResetDialogs() {
  if (current_ != kLobbyScene) return;
  for (const SceneObject& dialog : shown_.Find("Main/Dialogs").Children()) dialog.Child(0).SetActive(false);
}

void SceneMgr::ChooseTable(HoldemType game) { tableScene = game == HoldemType::Matgo ? "Matgo" : "Holdem"; }

QString SceneMgr::NameOf(int off) const {
  return QStringList{startScene, "Lobby", tableScene, "Monitor"}.value(off);
}

void SceneMain::SetStart() { SceneMgr::Instance()->SetScene(kStartScene); }

void SceneMain::SetLobby() {
  SceneMgr::Instance()->SetScene(kLobbyScene);
  SceneMgr::Instance()->ResetDialogs();
}

void SceneMain::SetGame() { SceneMgr::Instance()->SetScene(kTableScene); }
