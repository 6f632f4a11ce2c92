#pragma once

// The seconds for which the referee holds still so that the table can show what has happened.
namespace Matgo::Pauses {

inline constexpr double kLook = 0.1;  // Between two looks at something awaited.
inline constexpr double kBeforeChongtongWin = 1;
inline constexpr double kFloorChongtongCard = 0.1;
inline constexpr double kAfterFloorChongtong = 0.4;
inline constexpr double kFloorBonus = 0.25;
inline constexpr double kBonusEaten = 0.3;
inline constexpr double kShake = 2;
inline constexpr double kBombCard = 0.1;
inline constexpr double kHit = 0.5;
inline constexpr double kDeckEvent = 2;
inline constexpr double kEatenCard = 0.2;
inline constexpr double kAfterTakenPi = 0.25;
inline constexpr double kBanner = 1;
inline constexpr double kBeforeScore = 0.2;

}  // namespace Matgo::Pauses
