/*
 * Saves sky, fog and field of view on enable and writes them back on disable; applied_ pairs the
 * two, so a disable without a successful enable restores nothing.
 */
#include "gameplay/fever_sky.h"

#include "platform/render/render_settings.h"
#include "platform/tween/shortcuts.h"

void FeverSky::OnEnable() {
    if (!cam || applied_) return;
    applied_ = true;
    savedSky_ = cam->backgroundColor;
    savedFog_ = rt::RenderSettings::fogColor;
    savedFieldOfView_ = cam->fieldOfView;
    cam->backgroundColor = feverColor;
    rt::RenderSettings::fogColor = feverColor;
    // Real time: fever may start while the game clock runs fast.
    widen_ = rt::DOFieldOfView(cam.get(), &cam->fieldOfView, cam->fieldOfView + fieldOfViewBoost,
                               blendSeconds)
                 .SetRealClock();
}

void FeverSky::OnDisable() {
    if (!applied_) return;
    applied_ = false;
    if (!cam) return;
    // Stopped before the restore, since a running tween would go on writing the field of view
    // afterwards.
    widen_.Kill();
    cam->backgroundColor = savedSky_;
    rt::RenderSettings::fogColor = savedFog_;
    cam->fieldOfView = savedFieldOfView_;
}
