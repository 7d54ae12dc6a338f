#pragma once
// Look of the game scene's interface, named once: positions and sizes are canvas units of the
// 1080x1920 reference (they scale with the window), fonts are the face names the text labels
// take, icons are code points of the icon font.
#include <cstdint>

#include "platform/math/vec.h"

namespace MenuLayout {

// Faces: the rounded display face for titles and numbers, the icon font for glyphs.
inline constexpr const char* kDisplayFont = "Display";
// Smaller labels and sentences too: one family for every text a player reads.
inline constexpr const char* kTextFont = kDisplayFont;

// Icons (icon font code points).
inline constexpr uint32_t kIconDiamond = 0xf219;
inline constexpr uint32_t kIconHand = 0xf25a;
inline constexpr uint32_t kIconPlay = 0xf04b;
inline constexpr uint32_t kIconTrophy = 0xf091;

// Colours. Text is white with a soft dark outline so it reads over sky and discs alike.
inline constexpr rt::Color kText = rt::Color::Hex(0xffffff);
inline constexpr rt::Color kTextOutline = rt::Color::Hex(0x1b2a4a, 0.55f);
inline constexpr rt::Color kDiamond = rt::Color::Hex(0x46e3ff);
inline constexpr rt::Color kAccent = rt::Color::Hex(0xffc93c);
inline constexpr rt::Color kBackdrop = rt::Color::Hex(0x0d1630, 0.62f);
inline constexpr rt::Color kCard = rt::Color::Hex(0xffffff);
inline constexpr rt::Color kCardText = rt::Color::Hex(0x27335a);
inline constexpr rt::Color kGaugeTrack = rt::Color::Hex(0xe4e9f4);
inline constexpr rt::Color kGauge = rt::Color::Hex(0xff5a79);
inline constexpr rt::Color kWatch = rt::Color::Hex(0x2fc46b);
inline constexpr rt::Color kMuted = rt::Color::Hex(0x8a93ad);
inline constexpr float kOutline = 5;

// Title screen.
// Clear room under the road's bar at the top.
inline constexpr rt::Vec2 kTitlePos{0, 610};
inline constexpr rt::Vec2 kTitleSize{960, 216};
inline constexpr float kTitleFontSize = 190;
inline constexpr rt::Vec2 kLevelPos{0, 450};
inline constexpr rt::Vec2 kLevelSize{700, 100};
inline constexpr float kLevelFontSize = 64;

inline constexpr rt::Vec2 kBestScorePos{0, -300};
// Narrow enough to stay clear of the shop button at the left of its row.
inline constexpr rt::Vec2 kBestScoreSize{620, 200};
inline constexpr float kBestScoreFontSize = 64;

inline constexpr rt::Vec2 kTutoPos{0, -600};
inline constexpr rt::Vec2 kTutoSize{800, 300};
inline constexpr float kTutoIconSize = 150;
inline constexpr float kTutoFontSize = 60;

// Top bar: the diamond counter at the top right, the small buttons at the top left.
inline constexpr float kMargin = 56;
// One row of its own: the level label and the progress bar of a run stand below it.
inline constexpr rt::Vec2 kDiamondsSize{340, 96};
inline constexpr float kDiamondsFontSize = 66;
inline constexpr float kDiamondsIconSize = 60;
inline constexpr rt::Vec2 kTopLeftSize{400, 120};

// In-game score at the top centre, under the level's bar and label, and above the horizon
// (about 430 from the top in every window shape), where the coming discs and letters appear.
// Challenge labels under it.
inline constexpr rt::Vec2 kScorePos{0, -350};
inline constexpr rt::Vec2 kScoreSize{800, 140};
inline constexpr float kScoreFontSize = 126;
// Below the title's level label (its box ends 560 from the top), clear of it on the title.
inline constexpr rt::Vec2 kChallengeTypePos{0, -610};
inline constexpr rt::Vec2 kChallengeTargetPos{0, -705};
inline constexpr rt::Vec2 kChallengeSize{960, 90};
inline constexpr float kChallengeTypeFontSize = 60;
inline constexpr float kChallengeTargetFontSize = 52;

// Continue popup: a card in the middle of a dimmed screen.
inline constexpr rt::Vec2 kCardSize{860, 1060};
inline constexpr float kCardRadius = 64;
inline constexpr rt::Vec2 kPopupTitlePos{0, 400};
inline constexpr float kPopupTitleFontSize = 92;
inline constexpr rt::Vec2 kGaugePos{0, 90};
inline constexpr float kGaugeSize = 380;
inline constexpr float kGaugeStroke = 34;
inline constexpr float kCountDownFontSize = 190;
inline constexpr rt::Vec2 kWatchPos{0, -250};
inline constexpr rt::Vec2 kWatchSize{640, 170};
inline constexpr float kWatchFontSize = 60;
inline constexpr float kWatchIconSize = 56;
inline constexpr rt::Vec2 kNoThanksPos{0, -430};
inline constexpr rt::Vec2 kNoThanksSize{500, 110};
inline constexpr float kNoThanksFontSize = 52;

// Drawing order of the canvases.
inline constexpr int kMenuSortingOrder = 10;
inline constexpr int kContinueSortingOrder = 20;

}  // namespace MenuLayout
