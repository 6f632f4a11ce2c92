/*
 * Fetches the stored games, shows a row for each and passes the chosen one on to the table scene.
 * The id travels in MyInfo::debugMode, so it is set before the scene changes.
 */
#include "matgo/replay/k_matgo_debug_list.h"

#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/web/page.h"

namespace {

constexpr int kMostRows = 30;

}  // namespace

void KMatgoDebugList::WindowOpen() {
  Object().Child(0).SetActive(true);
  // Ends a read that is still under way, so that reopening the window does not leave two of them
  // filling the same rows.
  StopAllRoutines();
  StartRoutine(ReadList());
}

Routine KMatgoDebugList::ReadList() {
  const Page page("GameLogList.aspx");
  Log::Info(page.Address());
  const HttpReply reply = co_await page.Get();
  if (!reply.Ok()) co_return;

  const QList<QStringList> games = ParseList(reply.text, "#", "^").mid(0, kMostRows);
  rows_.Show(itemPref, root, games.size(), [&](const SceneObject& row, int i) {
    const QString title = games[i].value(0);
    if (!title.isEmpty()) row.SetName(title);
    row["Button"].Child(0).SetText(title);
    row["DateText"].SetText(games[i].value(1));
    // The title is captured by value because `games` is gone by the time of a click.
    row["Button"].OnClick(this, [this, title] { PressGo(title); });
  });
}

void KMatgoDebugList::PressGo(const QString& id) const {
  // Without an id the table would open in direct test mode, with no replay to end it.
  if (id.isEmpty()) return;
  MyInfo::Instance()->debugMode = id;
  ProjectInfo::Instance()->directGame = true;
  SceneMgr::Instance()->ChooseTable(HoldemType::Matgo);
  SceneMgr::Instance()->ChangeScene(kTableScene, /*fade=*/true);
}
