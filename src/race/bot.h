#pragma once
// A computer-driven racer: hops from row to row on its own rhythm, aims at one of the next
// row's platforms, never falls. Its pace grows with its start row, takes boosts from perfect
// targets, eases off near the finish and when the ball lands perfects far behind it; hopping
// past the last row loses the race for the player.
#include <vector>

#include "core/event_payloads.h"
#include "platform/math/vec.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/tween/tween.h"

class Platform;
class GameManager;

class Bot : public rt::Component {
  public:
    RT_COMPONENT(Bot)
    Bot() = default;
    Bot(const Bot& o) : rt::Component(o), text3D(o.text3D), m_renderer(o.m_renderer) {}

    // Nominal length of one hop, and its height.
    static constexpr float kHopDuration = 0.51f;
    static constexpr float kHopHeight = 2.5f;
    static constexpr float kRowSpacing = 5.0f;
    static constexpr uint32_t kPlatformMask = 1u << 8;

    float onPerfectSpeedEffect = 1;
    float ratioGameOverCount = 0;
    float ratio = 0;
    bool canSpeedUp = false;
    rt::RaycastHit hit;
    rt::Tween tweenerMoveZ, tweenerMoveY1, tweenerMoveY2, tweenerMoveX;
    rt::Tween tweenerSpeed;
    rt::Tween tweenerSpeedVariable;
    int startPosition = 1;
    int REAL_startPosition = 1;
    int count = 1;
    rt::Ref<Platform> platform;
    rt::Ref<rt::TextMesh> text3D;
    rt::Ref<rt::MeshRenderer> m_renderer;
    rt::Ref<Platform> platformCheckGround;
    rt::Ref<GameManager> gameManager;
    std::vector<Platform*> platformFounded;
    float speedMultiplicator = 1;
    rt::Tween tweenerRotate, tweenerScale, tweenerScale2;
    float timerOffScreen = 0;

    void SetPosition(int startPosition);
    void DOPlayerMove();
    void PlayerMove();
    void GetNextPlatform();
    void DORaycast();
    void DOSpeed();
    void DOSpeedEffect();
    void SetSpeed();
    void OnPerfectSuccess(PerfectSuccessType type);
    // Lerp(0.7, 0.9, index / bots) × boost and finish factor × catch-up factor.
    float speedVariable();

    void OnCloned(const rt::CloneMap& map) override {
        map.Remap(text3D);
        map.Remap(m_renderer);
    }

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    rt::Routine PlaceRoutine();
    void ApplyPace();
    void KillHop();
    void Unsubscribe();
    GameManager* RunController() const;
};
