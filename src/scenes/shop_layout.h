#pragma once
// Look of the shop screen, named once: canvas units of the 1080x1920 reference (halved on a
// 540x960 window, so nothing that must be read is set below about 40).
#include <cstdint>

#include "platform/math/vec.h"
#include "scenes/menu_layout.h"

namespace ShopLayout {

inline constexpr int kSortingOrder = MenuLayout::kMenuSortingOrder + 6;

inline constexpr rt::Color kScreen =
    rt::Color::Hex(0x101a38);  // opaque: the world is not drawn behind it
inline constexpr rt::Color kCard = rt::Color::Hex(0x2b3b6e);
inline constexpr rt::Color kPlate = rt::Color::Hex(0x3d5192);
inline constexpr rt::Color kVeil = rt::Color::Hex(0x0b1126);
inline constexpr rt::Color kTab = rt::Color::Hex(0x1d2850);
inline constexpr rt::Color kTabSelected = rt::Color::Hex(0x2fc46b);
inline constexpr rt::Color kTabText = rt::Color::Hex(0xc9d3f0);
inline constexpr rt::Color kCheck = MenuLayout::kWatch;
inline constexpr rt::Color kNew = rt::Color::Hex(0xff5a79);
inline constexpr rt::Color kPrice = rt::Color::Hex(0x0d1630, 0.85f);
inline constexpr rt::Color kBadge = rt::Color::Hex(0xff3d68);
inline constexpr rt::Color kShopButton = rt::Color::Hex(0xff8a3d);

inline constexpr uint32_t kIconCart = 0xf07a;
inline constexpr uint32_t kIconClose = 0xf00d;
inline constexpr uint32_t kIconCheck = 0xf00c;
inline constexpr uint32_t kIconLock = 0xf023;
inline constexpr uint32_t kIconDiamond = MenuLayout::kIconDiamond;
inline constexpr uint32_t kIconCharacter = 0xf192;  // dot in a circle: a ball
inline constexpr uint32_t kIconPlatform = 0xf1db;   // thin circle: a disc

// Title screen button: beside the best score, clear of the title, the progress bar at the
// top and the mode buttons at the bottom.
inline constexpr rt::Vec2 kButtonPos{-410, -300};
inline constexpr float kButtonSize = 140;
inline constexpr float kButtonIconSize = 64;
inline constexpr float kBadgeSize = 56;
inline constexpr float kBadgeFontSize = 38;

// Header, tabs, gauge, then the scrolling grid.
inline constexpr float kHeaderHeight = 200;
inline constexpr float kTitleFontSize = 84;
inline constexpr float kCloseSize = 130;
inline constexpr rt::Vec2 kCounterSize{340, 110};
inline constexpr float kSideMargin = 40;
inline constexpr rt::Vec2 kTabSize{480, 120};
inline constexpr float kTabTop = 230;
inline constexpr float kTabFontSize = 52;
inline constexpr float kGaugeTop = 390;
inline constexpr rt::Vec2 kGaugeSize{700, 56};
inline constexpr float kGaugeFontSize = 38;
inline constexpr float kGridTop = 470;
inline constexpr float kGridBottom = 40;

// Grid of item cards: four by four fill the first screen of a page.
inline constexpr int kColumns = 4;
inline constexpr rt::Vec2 kCellSize{232, 322};
inline constexpr rt::Vec2 kCellSpacing{24, 24};
inline constexpr float kCellRadius = 30;
inline constexpr float kPlateSize = 176;
inline constexpr rt::Vec2 kPlatePos{0, 36};
inline constexpr float kPreviewSize = 200;
inline constexpr float kPreviewResolution = 192;  // its tile at most, pixels
inline constexpr rt::Vec2 kLockPos{0, 48};
inline constexpr float kLockSize = 60;
inline constexpr rt::Vec2 kHintPos{0, -104};
inline constexpr rt::Vec2 kHintSize{188, 64};  // clear of the card's sides
inline constexpr float kHintFontSize = 40;
inline constexpr rt::Vec2 kNewPos{-kCellSize.x / 2 + 54, kCellSize.y / 2 - 32};
inline constexpr float kNewFontSize = 36;
inline constexpr float kCheckSize = 60;
inline constexpr rt::Vec2 kCheckPos{kCellSize.x / 2 - 38, kCellSize.y / 2 - 38};
inline constexpr rt::Vec2 kPricePos{0, -108};
inline constexpr rt::Vec2 kPriceSize{196, 62};
inline constexpr float kPriceFontSize = 42;

// Description popup.
inline constexpr rt::Vec2 kPopupSize{820, 900};
inline constexpr float kPopupPreviewSize = 420;
inline constexpr float kPopupFontSize = 60;

}  // namespace ShopLayout
