#pragma once
// The player's accessibility settings, read where they take effect. Every one ships off (or,
// for the steering, at the gain the game always had), so a player who never opens the
// settings plays exactly the game as it was.
namespace Accessibility {

// Palettes told apart without relying on red against green or blue against yellow.
bool ColourSafe();
void SetColourSafe(bool on);

// No camera shakes, no rain on the screen, no pulsing or flashing titles, no sudden zooms.
bool ReducedMotion();
void SetReducedMotion(bool on);
// What the platform asks for while the player has not chosen (the web page sets it).
void SetPlatformPrefersReducedMotion(bool on);

// Steering: five steps, the middle one the shipped gain.
inline constexpr int kSensitivitySteps = 5;
inline constexpr int kShippedSensitivity = 2;
int Sensitivity();  // 0 .. kSensitivitySteps - 1
void SetSensitivity(int step);
// The drag's gain at the current step, 1 at the shipped one.
float SteerGain();
float SteerGainAt(int step);

// Interface texts 1.25 times their size.
inline constexpr float kLargeTextScale = 1.25f;
bool LargeText();
void SetLargeText(bool on);
float TextScale();  // 1 or kLargeTextScale

}  // namespace Accessibility
