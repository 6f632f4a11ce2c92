#include "link/channels.h"

#include "link/web_socket_client_mgr.h"
#include "shell/state/my_info.h"

namespace {

WebSocketClient& Channel(int index) {
  const WebSocketClientMgr* manager = WebSocketClientMgr::Instance();
  if (!manager) throw std::logic_error("There is no connection manager");
  return manager->GetWebClient(index);
}

}  // namespace

void SendMain(const QString& text) { SendOn(MyInfo::Instance()->mainChanel, text); }

void SendOn(int channel, const QString& text) { Channel(channel).Send(text); }

GameSlot& MainSlot() { return SlotOf(MyInfo::Instance()->mainChanel); }

GameSlot& SlotOf(int channel) { return Channel(channel).GetGameSlot(); }
