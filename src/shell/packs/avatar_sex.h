#pragma once

#include "platform/component.h"

// Which avatars speak with a female voice, from a text resource of lines such as "1:f".
class AvatarSex : public Component, public SingleInstance<AvatarSex> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr int kMale = 0;
  static constexpr int kFemale = 1;

  FIELD(QString, txtFileName)
  QList<int> sex;

  bool IsExist(int avatar) const { return avatar >= 0 && avatar < sex.size(); }
  int GetSex(int avatar) const { return sex.value(avatar, kMale); }

 protected:
  void SetUp() override;
};
