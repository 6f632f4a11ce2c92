#pragma once

#include "platform/assets.h"

// The table's pictures and sounds. They are looked up at every use, so a new choice of deck shows at once.

// Empty when there is no such pack or picture.
Sprite PackSprite(const QString& pack, int index);
int PackSize(const QString& pack);
Sprite CardFace(int card);
Sprite CardBack();

// Silent when there is no such pack or clip.
void PlayTableSound(const QString& clip, const QString& pack = "Sounds");

void LayFelt(const SceneObject& root3d, int felt);

QColor Grey(float brightness, float alpha = 1);
