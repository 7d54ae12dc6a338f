#pragma once
// The web canvas's drawing buffer, for the page's status hook: the screen's pixel ratio as
// capped (`cap`) and the ratio in use now, lower while frames come late.
namespace rt {

double WebCanvasCap();
double WebCanvasRatio();
// A held clock steps the game from the page's script: its frame times are not the display's.
void WebCanvasFixedClock(bool on);

}  // namespace rt
