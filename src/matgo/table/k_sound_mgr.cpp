/*
 * Maps the occasions of a game to clips of two packs, one addressed by name and the other by
 * position. Calls with several variants go through OneOf, which draws one name and passes it to
 * SoundOutput.
 */
#include "matgo/table/k_sound_mgr.h"

#include "platform/audio.h"
#include "platform/random.h"
#include "shell/packs/resource_pack.h"

namespace Matgo {

void KSoundMgr::SoundOutput(const QString& aname) const { Audio::Play(Pack("Sounds").GetBySound(aname)); }

void KSoundMgr::SoundOutput2(int idx) const { Audio::Play(Pack("Sounds2").GetBySound(idx)); }

void KSoundMgr::OneOf(const QStringList& names) const {
  SoundOutput(names.value(Random::Range(0, static_cast<int>(names.size()))));
}

void KSoundMgr::OutputShake() const {
  OneOf({"흔들기", "흔들기2"});
  SoundOutput("GM_Shake2");
}

void KSoundMgr::OutputGo(int gocount) const {
  // The last row serves every later go too.
  static const QList<QStringList> kCalls = {{"원고"},
                                            {"투고1", "투고2", "투고3"},
                                            {"쓰리고1", "쓰리고2", "쓰리고3"},
                                            {"훠고1", "훠고2"},
                                            {"고고고고", "계속고"}};
  // The first go takes row 0 and the fifth takes row 4; a seventh falls outside the list and gets
  // the last row. Zero stays silent.
  if (gocount > 0) OneOf(kCalls.value(gocount - 1, kCalls.last()));
}

void KSoundMgr::OutputBuck(int buckcount) const {
  if (buckcount > 1) {
    SoundOutput("또야");
  } else if (Random::Range(0, 2) == 0) {
    Output이런();
  } else {
    Output어후();
  }
}

void KSoundMgr::Output광(int kwangcount) const {
  static const QHash<int, QString> kNames = {{3, "삼광"}, {4, "사광"}, {5, "오광"}};
  // Counts other than three, four and five make no sound.
  if (kNames.contains(kwangcount)) OneOf({kNames[kwangcount] + "1", kNames[kwangcount] + "2"});
}

}  // namespace Matgo
