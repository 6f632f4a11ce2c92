/*
 * Resolves a channel index through the connection manager at every call and passes the work to
 * that channel. The main channel is read from MyInfo each time, so a change of it applies from the
 * next call.
 */
#include "link/channels.h"

#include "link/web_socket_client_mgr.h"
#include "shell/state/my_info.h"

namespace {

// Throws when the manager does not exist, so callers get a reference and need no null check.
WebSocketClient& Channel(int index) {
  const WebSocketClientMgr* manager = WebSocketClientMgr::Instance();
  if (!manager) throw std::logic_error("There is no connection manager");
  return manager->GetWebClient(index);
}

}  // namespace

bool SendMain(const QString& text) { return SendOn(MyInfo::Instance()->mainChanel, text); }

bool SendOn(int channel, const QString& text) { return Channel(channel).Send(text); }

std::shared_ptr<void> SpeakOn(int channel, const MessageSet& set) { return Channel(channel).Speak(set); }

GameSlot& MainSlot() { return SlotOf(MyInfo::Instance()->mainChanel); }

GameSlot& SlotOf(int channel) { return Channel(channel).GetGameSlot(); }
