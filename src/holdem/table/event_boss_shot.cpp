/*
 * Shows the boss-shot event in step with the table's messages. One message switches the mark,
 * another raises the banner, reports the chips through bossShotDone and lays a special felt. The
 * next game reset hides the banner and restores the user's own felt color.
 */
#include "holdem/table/event_boss_shot.h"

#include "holdem/table/table_packs.h"
#include "link/channels.h"
#include "platform/audio.h"
#include "protocol/messages.h"
#include "shell/language/multi_language_to_scene.h"
#include "shell/state/my_info.h"

namespace {

constexpr int kBossShotFelt = 4;

}  // namespace

void EventBossShot::RequestBossShotActive() const { SendMain(WRITE_PT_HM_EVENT_ING(0, 0)); }

void EventBossShot::ReadPacketUpdate(const Packet& packet, int) {
  if (packet.Id() == PT_HM_EVENT_ING && bossShotMark) {
    // Only the value 1 shows the mark; any other hides it.
    const int running = READ_PT_HM_EVENT_ING(packet).ing;
    bossShotMark.SetActive(running == 1);
    Log::Info(QString("EVENT_ING:%1").arg(running));
  } else if (packet.Id() == PT_HM_BOSS_SHOT && bossShotRoot) {
    const auto shot = READ_PT_HM_BOSS_SHOT(packet);
    ShowBanner(shot.multi, shot.chips);
  } else if (packet.Id() == PT_GAME_RESET && bossShotRoot) {
    bossShotRoot.SetActive(false);
    LayFelt(_3dRoot, MyInfo::envInfo.tableColor);
  }
}

void EventBossShot::ShowBanner(int multiple, int chips) const {
  bossShotRoot["Text1"].SetText(TranslateLabel("SB {0}배").replace("{0}", QString::number(multiple)));
  bossShotRoot.SetActive(true);
  // The callback is optional, and calling an empty std::function would throw.
  if (bossShotDone) bossShotDone(chips);
  LayFelt(_3dRoot, kBossShotFelt);
  Audio::Play(bgm);
}
