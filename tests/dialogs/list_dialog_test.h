#pragma once

#include "server/server.h"
#include "support/lobby_test.h"

// The lobby of a signed-in user, for the dialogs that show lists from the web back end.
class ListDialogTest : public LobbyTest {
 protected:
  void SetUp() override { EnterLobby(); }

  // Clicks, and waits for the pages and the slides that follow.
  void Press(const QString& ref) { Press(At(ref)); }
  void Press(const SceneObject& target) {
    driver->Click(target);
    Step(0.4);
  }
  void Call(const QString& operation, const QVariantList& arguments = {}) {
    driver->Call(operation, arguments);
    Step(0.4);
  }
  void Reply(const QString& page, const server::PageReply& reply) { Server().pages.Replace(page, reply); }

  QList<SceneObject> Rows(const QString& ref) const {
    QList<SceneObject> rows = At(ref).Children();
    rows.removeIf([](const SceneObject& row) { return !row.IsActive(); });
    return rows;
  }

  // One text of each row that is shown.
  QStringList Column(const QString& ref, const QString& cell) const {
    QStringList texts;
    for (const SceneObject& row : Rows(ref)) texts.append(row[cell].Text());
    return texts;
  }

  // The calls of a page since the last time of asking for it, each as "a=1&b=2" in the order of the keys.
  QStringList TakeCalls(const QString& page) const {
    QStringList calls;
    std::erase_if(Server().page_requests, [&](const server::PageRequest& request) {
      if (request.page != page) return false;
      QStringList pairs;
      for (const auto& [key, value] : request.values.asKeyValueRange()) pairs.append(key + "=" + value);
      calls.append(pairs.join('&'));
      return true;
    });
    return calls;
  }
};
