#pragma once
// Surface look of a renderer. Materials are shared by pointer: changing a shared material
// changes every renderer that still uses it (see MeshRenderer::material()).
#include <memory>
#include <string>

#include "platform/math/vec.h"
#include "platform/render/draw2d.h"

namespace rt {

enum class BlendMode : uint8_t {
    Opaque,       // depth-written, drawn first
    Transparent,  // alpha blended, back to front, no depth writes
    Additive,     // glows and sparks
};

struct Material {
    std::string name;
    Color color = Color::White();
    bool lit = true;  // directional + ambient light; false shows the colour as is
    BlendMode blend = BlendMode::Opaque;
    bool fog = true;     // takes the scene's fog
    float fogScale = 1;  // stretches the fog's distances for this material
    bool doubleSided = false;
    draw2d::TextureId texture = 0;  // 0: plain colour
    int renderQueue = 0;            // within a blend mode, lower draws first

    bool transparent() const { return blend != BlendMode::Opaque; }

    static std::shared_ptr<Material> Make(Color c, bool lit = true,
                                          BlendMode blend = BlendMode::Opaque) {
        auto m = std::make_shared<Material>();
        m->color = c;
        m->lit = lit;
        m->blend = blend;
        return m;
    }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace rt
