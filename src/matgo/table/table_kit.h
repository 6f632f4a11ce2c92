#pragma once

#include "matgo/messages/codes.h"
#include "platform/scene_object.h"

// Small things that every part of the Matgo table needs.
namespace Matgo {

// Screen seats. Inside the table the user always sits at 0, whatever the server calls that seat.
inline constexpr int kOwnSeat = 0;
inline constexpr int kOpponentSeat = 1;

// Direct test mode: one person plays both seats against the rules server in the scene.
bool IsDirectGame();

bool IsCardNumber(int cardnum);
// The face of a card; the back for kHiddenCard.
Sprite CardSprite(int cardnum);
// Gives the pictures "1", "2", ... under `root` the faces of `cards`.
void ShowCards(const SceneObject& root, const QList<int>& cards);
// Replaces the children of `root` with one picture of each card, made from `pattern`.
void LayPictures(QQmlComponent* pattern, const SceneObject& root, const QList<int>& cards, qreal scale);
// What the zoom panel and the replay call the row of that pile.
QString PileRowName(EatPae pae);

// "7점", in the display language.
QString PointsText(const QString& points);

// Shows an object anew even when it is shown already, so that its entrance plays again.
void ShowAgain(const SceneObject& object);

}  // namespace Matgo
