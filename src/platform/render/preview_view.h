#pragma once
// One model drawn into a render target instead of the screen: what an interface preview asks
// the renderer to draw each frame. The owner keeps the list of meshes (its stage's renderers,
// which stay out of the cameras' lists because the stage is never active) and the view.
#include <vector>

#include "platform/math/quat.h"
#include "platform/render/draw2d.h"

namespace rt {

class MeshRenderer;

struct PreviewView {
    draw2d::TextureId target = 0;
    int x = 0, y = 0, side = 0;  // its tile of the target, pixels
    bool visible = false;        // drawn this frame
    Mat4 view, viewProj;
    // From over the viewer's shoulder, bright: a preview is a product shot.
    Vec3 lightDir{0.35f, -0.6f, 0.72f};
    Color lightColor{0.55f, 0.55f, 0.55f, 1};
    Color ambient{0.62f, 0.62f, 0.66f, 1};
    std::vector<MeshRenderer*> meshes;
};

}  // namespace rt
