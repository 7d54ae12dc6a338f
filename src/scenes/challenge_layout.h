#pragma once
// Look of the challenge screens, named once: canvas units of the 1080x1920 reference (halved
// on a 540x960 window, so nothing that must be read is set below about 40), colours of the
// menu palette, icons as code points of the icon font.
#include <cstdint>

#include "platform/math/vec.h"
#include "scenes/menu_layout.h"

namespace ChallengeLayout {

inline constexpr const char* kDisplayFont = MenuLayout::kDisplayFont;
inline constexpr const char* kTextFont = MenuLayout::kTextFont;

// Drawn above the rest of the menu canvas, below the continue popup.
inline constexpr int kSortingOrder = MenuLayout::kMenuSortingOrder + 5;

// Colours.
inline constexpr rt::Color kText = MenuLayout::kText;
inline constexpr rt::Color kSolved = MenuLayout::kWatch;  // solved numbers, chosen camera
inline constexpr rt::Color kAccent = MenuLayout::kAccent;
inline constexpr rt::Color kScreen = rt::Color::Hex(0x101a38, 0.92f);
inline constexpr rt::Color kCell = rt::Color::Hex(0x2b3b6e);
inline constexpr rt::Color kCellTarget = rt::Color::Hex(0x1d2850);
inline constexpr rt::Color kChip = rt::Color::Hex(0x2b3b6e);
inline constexpr rt::Color kCard = MenuLayout::kCard;
inline constexpr rt::Color kCardText = MenuLayout::kCardText;
inline constexpr rt::Color kCardMuted = MenuLayout::kMuted;
inline constexpr rt::Color kLaunch = MenuLayout::kWatch;
inline constexpr rt::Color kBan = rt::Color::Hex(0xff5a79);
inline constexpr rt::Color kDiamond = MenuLayout::kDiamond;
inline constexpr rt::Color kPerfect = rt::Color::Hex(0xff8a3d);
inline constexpr rt::Color kPoints = MenuLayout::kAccent;
inline constexpr rt::Color kGameIcon = rt::Color::Hex(0xc9d3f0);
inline constexpr rt::Color kOpenButton = rt::Color::Hex(0x6c5ce7);

// Icons.
inline constexpr uint32_t kIconOpen = 0xf11e;   // chequered flag
inline constexpr uint32_t kIconClose = 0xf00d;  // cross
inline constexpr uint32_t kIconPlay = MenuLayout::kIconPlay;
inline constexpr uint32_t kIconBan = 0xf05e;
inline constexpr uint32_t kIconPoints = 0xf005;  // star
inline constexpr uint32_t kIconDiamond = MenuLayout::kIconDiamond;
inline constexpr uint32_t kIconPerfect = 0xf140;       // bullseye
inline constexpr uint32_t kIconClassic = 0xf111;       // circle: the plain road
inline constexpr uint32_t kIconCrazy = 0xf07e;         // left-right arrows: moving platforms
inline constexpr uint32_t kIconFast = 0xf0e7;          // bolt
inline constexpr uint32_t kIconSlow = 0xf254;          // hourglass
inline constexpr uint32_t kIconCameraNormal = 0xf03d;  // video camera
inline constexpr uint32_t kIconCameraInvert = 0xf0ec;  // up-down arrows
inline constexpr uint32_t kIconCameraOrtho = 0xf1b2;   // cube

// Open button on the title screen.
// Under the touch hint: the middle of the title screen belongs to the level and race labels.
inline constexpr rt::Vec2 kOpenPos{-262, -835};
inline constexpr rt::Vec2 kOpenSize{480, 130};
inline constexpr float kOpenRadius = 65;
inline constexpr float kOpenIconSize = 64;
inline constexpr float kOpenFontSize = 58;

// Screen: header with title and close button, the camera row, then the scrolling grid.
inline constexpr float kHeaderHeight = 200;
inline constexpr float kTitleFontSize = 84;
inline constexpr float kCloseSize = 130;
inline constexpr float kCloseIconSize = 64;
inline constexpr float kSideMargin = 40;
inline constexpr float kCameraRowTop = 210;  // from the top of the screen
inline constexpr float kCameraRowHeight = 120;
inline constexpr float kCameraSpacing = 24;
inline constexpr float kCameraIconSize = 48;
inline constexpr float kCameraFontSize = 48;
inline constexpr float kGridTop = 360;  // from the top of the screen
inline constexpr float kGridBottom = 40;

// Grid: four columns of cards.
inline constexpr int kColumns = 4;
inline constexpr rt::Vec2 kCellSize{232, 300};
inline constexpr rt::Vec2 kCellSpacing{24, 24};
inline constexpr float kCellRadius = 32;
inline constexpr float kGridPadding = 16;
// From the top: the number, the target in its pill, what the target counts, the two icons.
inline constexpr float kNumberFontSize = 72;
inline constexpr rt::Vec2 kNumberPos{0, 100};
inline constexpr rt::Vec2 kNumberSize{200, 80};
inline constexpr rt::Vec2 kTargetPos{0, 26};
inline constexpr rt::Vec2 kTargetSize{180, 64};
inline constexpr rt::Vec2 kTargetTextSize{150, 50};  // inside its pill, clear of the edges
inline constexpr float kTargetFontSize = 48;
inline constexpr rt::Vec2 kUnitPos{0, -34};
inline constexpr rt::Vec2 kUnitSize{216, 48};
inline constexpr float kUnitFontSize = 40;
inline constexpr float kCellIconSize = 56;
inline constexpr rt::Vec2 kRuleIconPos{-50, -104};
inline constexpr rt::Vec2 kGameIconPos{50, -104};
inline constexpr float kSolvedFrameStroke = 8;
// Turned askew for the flat camera, the cards shrink so that their corners keep about a
// spacing's room from their neighbours.
inline constexpr float kFlatCardScale = 0.86f;

// Description popup: a card over a dimmed screen.
inline constexpr rt::Color kPopupDim = rt::Color::Hex(0x000000, 0.45f);
inline constexpr rt::Vec2 kPopupSize{880, 680};
inline constexpr float kPopupRadius = 64;
inline constexpr rt::Vec2 kPopupTitlePos{0, 230};
inline constexpr rt::Vec2 kPopupTitleSize{600, 110};
inline constexpr float kPopupTitleFontSize = 86;
inline constexpr rt::Vec2 kPopupTextPos{0, 80};
inline constexpr rt::Vec2 kPopupTextSize{760, 160};
inline constexpr float kPopupTextFontSize = 60;
inline constexpr rt::Vec2 kPopupDetailPos{0, -40};
inline constexpr rt::Vec2 kPopupDetailSize{760, 70};
inline constexpr float kPopupDetailFontSize = 46;
inline constexpr rt::Vec2 kLaunchPos{0, -190};
inline constexpr rt::Vec2 kLaunchSize{520, 150};
inline constexpr float kLaunchFontSize = 64;
inline constexpr float kLaunchIconSize = 56;
inline constexpr rt::Vec2 kPopupClosePos{380, 280};

// How long the popup takes to fade in and out.
inline constexpr float kPopupFadeTime = 0.1f;

}  // namespace ChallengeLayout
