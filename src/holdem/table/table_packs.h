#pragma once

#include "shell/packs/resource_pack.h"

// The table's pictures and sounds. They are looked up at every use, so a new choice of deck shows at once.

Sprite CardFace(int card);
Sprite CardBack();

// Silent when there is no such pack or clip.
void PlayTableSound(const QString& clip, const QString& pack = "Sounds");

void LayFelt(const SceneObject& root3d, int felt);

QColor Grey(float brightness, float alpha = 1);
