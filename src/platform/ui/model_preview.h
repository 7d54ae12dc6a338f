#pragma once
// A 3D model shown in the interface: a copy of the model, turning slowly on a stage of its
// own, is drawn into a render target that the element's image shows. Stages sit under one
// inactive scene object (kStageRootName), so no camera draws them and removing that object
// removes every stage; a preview builds its stage again when it is next shown. Targets come
// from the shared pool and go back when the preview is hidden. Headless runs draw nothing.
#include "platform/render/preview_view.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

namespace rt {

class ModelPreview : public Component {
  public:
    RT_COMPONENT(ModelPreview)
    ModelPreview() = default;
    ModelPreview(const ModelPreview& o)
        : Component(o),
          model(o.model),
          degreesPerSecond(o.degreesPerSecond),
          pitch(o.pitch),
          modelRadius(o.modelRadius),
          resolution(o.resolution),
          redrawEvery(o.redrawEvery) {}

    static constexpr const char* kStageRootName = "UI3D Stages";

    Ref<SceneObject> model;       // a template or any object; copied onto the stage
    float degreesPerSecond = 45;  // real time
    float pitch = 18;             // the view looks down this many degrees
    float modelRadius = 0.75f;    // the model's size that fills the view
    // Largest side of its tile, pixels; the tile follows the image's size on screen (in a
    // few fixed steps, so that each step's atlas is shared) up to this.
    int resolution = 192;
    // Redrawn every this many frames, all shown previews on the same frame; the tile keeps
    // the last picture between. The models turn slowly, so 15 pictures a second look smooth.
    int redrawEvery = 4;

    void SetModel(SceneObject* m);
    SceneObject* stage() const { return stage_.get(); }
    float angle() const { return angle_; }
    draw2d::TextureId target() const { return view_.target; }
    int tileSide() const { return view_.side; }
    // The tile side for an image this many pixels wide, at most `cap`.
    static int TileSideFor(float pixels, int cap);
    // Every preview shown now (the renderer draws these).
    static const std::vector<PreviewView*>& Views();

    void OnCloned(const CloneMap& m) override { m.Remap(model); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void MakeStage();
    void DropStage();
    void UpdateView();
    void TakeTile(int side);
    void DropTile();
    Ref<SceneObject> stage_;
    PreviewView view_;
    float angle_ = 0;
    bool listed_ = false;
    bool drawn_ = false;     // the target holds a picture of this preview
    long long drawnAt_ = 0;  // frame of the last picture
};

}  // namespace rt
