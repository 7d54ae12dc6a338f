#include "shell/dynamic_fog_night_mode_handler.h"

#include "challenges/canvas_background.h"
#include "platform/render/render_settings.h"

void DynamicForManagerNightModeHandler::DOChangeColor(rt::Color color) {
    // Off, recolour, back on: the fog refreshes with the new colour at once.
    const bool on = rt::RenderSettings::fog;
    rt::RenderSettings::fog = false;
    rt::RenderSettings::fogColor = color;
    rt::RenderSettings::fog = on;
    if (sky) sky->backgroundColor = color;
    // The background picture stands beyond the fog's end: it takes the fog's colour.
    if (CanvasBackground* bg = CanvasBackground::instance)
        if (bg->backgroundImageMaterial) bg->backgroundImageMaterial->color = color;
}
