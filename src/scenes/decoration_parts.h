#pragma once
// Building blocks of the upgrade decorations: the shared looks, a kit that merges generated
// shapes into one mesh per decoration (one draw each), and the builder of every decoration.
#include <deque>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/runtime/world.h"

class DecorMotion;

namespace DecorationParts {

struct Looks {
    rt::MaterialPtr solid;     // lit; the colours travel in the vertices
    rt::MaterialPtr solidFar;  // the same for landmarks far out from the road
    rt::MaterialPtr glow;      // unlit: lamp glass, waterfalls
    rt::MaterialPtr rainbow;   // unlit, see-through, above the fog like light in the sky
    rt::MaterialPtr beam;      // a lighthouse's sweeping light
    // Unit shapes merged into the decorations' meshes.
    rt::MeshPtr box, cylinder, sphere, cone;
};
Looks MakeLooks();

// The mesh of one scene object of a decoration, and its moving sub-parts.
class Parts {
  public:
    Parts(rt::World& w, rt::SceneObject* object, const Looks& looks,
          const rt::MaterialPtr& material = nullptr);

    // Adds a shape placed at `at` (scaled, then turned by `euler` degrees) in `c`.
    void Add(const rt::MeshPtr& shape, rt::Vec3 at, rt::Vec3 scale, rt::Color c,
             rt::Vec3 euler = {});
    // A floating island with its top at `at`.
    void Island(rt::Vec3 at, float radius, float depth, unsigned seed);
    // A low-poly tree standing at `at`.
    void Tree(rt::Vec3 at, float height, rt::Color crown);
    // A sub-part with its own object (it can move); finished with this one.
    Parts& Child(const char* name, rt::Vec3 at, rt::Vec3 euler = {},
                 const rt::MaterialPtr& material = nullptr);
    DecorMotion* Motion();
    // Gives the object its renderer (and the sub-parts theirs).
    void Finish();

    rt::World& w;
    rt::SceneObject* object;
    const Looks& looks;

  private:
    rt::MeshPtr mesh_;
    rt::MaterialPtr material_;
    std::deque<Parts> children_;
};

void Grove(Parts& p);
void CloudSea(Parts& p);
void Cottage(Parts& p);
void Windmill(Parts& p);
void Rocks(Parts& p);
void Balloon(Parts& p);
void Bridge(Parts& p);
void Lighthouse(Parts& p);
void FloatingIslands(Parts& p);
void CastleTower(Parts& p);
void FerrisWheel(Parts& p);
void Rainbow(Parts& p);

}  // namespace DecorationParts
