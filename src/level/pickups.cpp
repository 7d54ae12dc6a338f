#include "level/pickups.h"

#include "core/accessibility.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/util.h"
#include "level/colors.h"
#include "level/haptic.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "level/pool_manager_elements.h"
#include "platform/runtime/time.h"
#include "platform/tween/shortcuts.h"

namespace {
float U(float a, float b) {
    return Util::GetRandomNumber(a, b);
}
// About one in five pickups leaves the centre line, and only once the run is long.
bool MovesOffCentre() {
    return GlobalVariable::platformCount > 50 && U(0, 100) < 20;
}
void SetLocalX(rt::Transform* t, float x) {
    rt::Vec3 p = t->localPosition();
    t->SetLocalPosition({x, p.y, p.z});
}
// Fills the caller's cached reference on first use; the result is null when no Platform is found.
Platform* FindPlatform(rt::Ref<Platform>& cached, const rt::Component* c) {
    if (!cached) cached = c->gameObject()->GetComponentInParent<Platform>();
    return cached.get();
}
}  // namespace

// Offsets shrink with the platform: at half its default width an offset of 1 becomes 0.5. A
// missing platform or zero default width leaves offsets unscaled.
float PlatformWidthRatio(const Platform* p) {
    if (!p || p->defaultScale.x == 0) return 1;
    return p->GetCurrentScalePlatform() / p->defaultScale.x;
}

// --- Diamond ---------------------------------------------------------------------------

void Diamond::OnCloned(const rt::CloneMap& map) {
    map.Remap(platformParent);
    map.Remap(m_collider);
}

void Diamond::Awake() {
    // Taken once, before any move, so later enables can return to it instead of to a shifted
    // position.
    templatePosition_ = transform()->localPosition();
}

void Diamond::OnEnable() {
    if (m_collider) m_collider->SetEnabled(true);
    // An old slide has to be stopped before DOMove places the diamond, or it would keep writing X.
    rt::DOKill(transform());
    DOMove();
}

void Diamond::DOMove() {
    sliding = false;
    // Not moved: back on the centre line, wherever an earlier run left it.
    transform()->SetLocalPosition(templatePosition_);
    if (!MovesOffCentre()) return;
    // Past platform 50 about 80% stay centred, 8% stand at a random X and 12% slide between -max
    // and max, 2 seconds each way.
    if (U(0, 100) < 40) {
        SetLocalX(transform(),
                  U(-max, max) * PlatformWidthRatio(FindPlatform(platformParent, this)));
        return;
    }
    sliding = true;
    SetLocalX(transform(), -max);
    rt::DOLocalMoveX(transform(), max, 2)
        .SetLoops(-1, rt::LoopType::Yoyo)
        .SetEase(rt::Ease::Linear);
}

bool Diamond::DOOnTriggerEnter() {
    Platform* p = FindPlatform(platformParent, this);
    if (!p) return false;
    p->diamondWasActivated = true;
    // The collider goes off first so one diamond does not count twice. The burst is a pooled
    // object of its own, so it plays on after this one is deactivated. The result is false on
    // every path, where a spike returns true.
    if (m_collider) m_collider->SetEnabled(false);
    ListenerManager::onAdd1Diamond->Invoke();
    if (PoolManager::instance)
        if (auto* burst = PoolManager::instance->GetDiamondParticle()) {
            const rt::Vec3 at = transform()->position();
            burst->transform()->SetPosition(at);
            burst->gameObject()->SetActive(true);
            burst->particle.Play();
            // The burst ends 9 below its start: from y = 3 it goes to -6 in a second, rising
            // briefly first because of InBack.
            rt::DOMoveY(burst->transform(), at.y + 1 - 10, 1).SetEase(rt::Ease::InBack);
        }
    PlayHaptic(rt::HapticKind::HeavyImpact);
    gameObject()->SetActive(false);
    return false;
}

void Diamond::OnDisable() {
    if (m_collider) m_collider->SetEnabled(false);
    rt::DOKill(transform());
}

// --- Spike -----------------------------------------------------------------------------

void Spike::OnCloned(const rt::CloneMap& map) {
    map.Remap(platformParent);
    map.Remap(m_meshRenderer);
    map.Remap(spikeContainer);
    map.Remap(m_collider);
    ownMaterial_.reset();  // the copy makes its own
}

void Spike::OnEnable() {
    // A fold left from HideMe must stop before the scale is restored, or it would flatten the
    // spike again and switch it off.
    tweener.Kill();
    if (m_collider) m_collider->SetEnabled(true);
    if (spikeContainer) spikeContainer->transform().SetLocalScale(defaultScale);
    SetLocalX(transform(), 0);
    DOMove();
    DOColorUpdate();
}

void Spike::DOMove() {
    const float x = Util::GetRandomNumber(-max, -max / 5, max / 5, max);
    SetLocalX(transform(), x * PlatformWidthRatio(FindPlatform(platformParent, this)));
}

void Spike::DOColorUpdate() {
    Platform* p = FindPlatform(platformParent, this);
    SkinMaterial* disc = p ? p->GetMaterial() : nullptr;
    if (!disc || !m_meshRenderer) return;
    const rt::Color c = disc->color;
    // Colour-safe: black on the dark discs, which any eye tells apart; the cone's shape
    // tells it from the disc's flat top besides.
    OwnMaterial()->color = Accessibility::ColourSafe()
                               ? rt::Color{0, 0, 0, c.a}
                               : ColorExtentions::InvertHue({c.r / 2, c.g / 2, c.b / 2, c.a});
}

rt::Material* Spike::OwnMaterial() {
    const SkinMaterialPtr& current = m_meshRenderer->sharedMaterial();
    if (ownMaterial_ && current == ownMaterial_) return ownMaterial_.get();
    if (!ownMaterial_) {
        ownMaterial_ = m_meshRenderer->hasOwnMaterial() ? current : nullptr;
        if (!ownMaterial_) {
            m_meshRenderer->material();
            ownMaterial_ = m_meshRenderer->sharedMaterial();
        }
        return ownMaterial_.get();
    }
    m_meshRenderer->SetSharedMaterial(ownMaterial_);
    return ownMaterial_.get();
}

void Spike::Reset() {
    tweener.Kill();
    if (spikeContainer) spikeContainer->transform().SetLocalScale(defaultScale);
}

void Spike::HideMe() {
    // The spike stops hitting at once, though the fold takes 0.4 seconds. Only the height goes to
    // zero; without a container nothing folds and the object stays active.
    if (m_collider) m_collider->SetEnabled(false);
    if (!spikeContainer) return;
    rt::Transform* body = &spikeContainer->transform();
    const rt::Vec3 s = body->localScale();
    // Real time: the spike folds away at its own pace while the game clock is changed.
    tweener = rt::DOScale(body, rt::Vec3{s.x, 0, s.z}, 0.4f)
                  .SetEase(rt::Ease::OutBack)
                  .SetRealClock()
                  .OnComplete([o = rt::Ref<rt::SceneObject>(gameObject())] {
                      if (o) o->SetActive(false);
                  });
}

bool Spike::DOOnTriggerEnter() {
    if (m_collider) m_collider->SetEnabled(false);
    FindPlatform(platformParent, this);
    return true;
}

void Spike::OnDisable() {
    if (spikeContainer) rt::DOKill(&spikeContainer->transform());
    if (m_collider) m_collider->SetEnabled(false);
}

// --- perfect target --------------------------------------------------------------------

void SpriteScaleCollider::OnCloned(const rt::CloneMap& map) {
    map.Remap(spriteScale);
}

SpritePerfect* SpriteScaleCollider::FindSpriteScale() {
    if (!spriteScale) spriteScale = gameObject()->GetComponentInParent<SpritePerfect>();
    return spriteScale.get();
}

void SpriteScaleCollider::DOAction(rt::Vec3) {
    FindSpriteScale();
}

void SpritePerfectSuccess::DOAction(rt::Vec3 position) {
    if (SpritePerfect* s = FindSpriteScale()) s->OnSuccess(position);
}

void SpritePerfect::OnCloned(const rt::CloneMap& map) {
    map.Remap(spriteCircle);
    map.Remap(spriteArrow);
    map.Remap(platformParent);
    map.Remap(sr);
    map.Remap(spritePerfectEffect);
}

void SpritePerfect::Awake() {
    templatePosition_ = transform()->localPosition();
    // Registered until destruction, not until disable, so a hidden target also swaps its marker
    // when the mode changes.
    ListenerManager::onRaceModeClicked->AddListener<&SpritePerfect::OnClickedRaceMode>(this);
}

void SpritePerfect::OnDestroy() {
    ListenerManager::onRaceModeClicked->RemoveListener<&SpritePerfect::OnClickedRaceMode>(this);
}

void SpritePerfect::ShowMarker() {
    const bool race = GlobalVariable::isRaceMode();
    if (spriteCircle) spriteCircle->SetActive(!race);
    if (spriteArrow) spriteArrow->SetActive(race);
}

void SpritePerfect::OnClickedRaceMode(bool) {
    ShowMarker();
}

void SpritePerfect::OnEnable() {
    ShowMarker();
    transform()->SetLocalScale(rt::Vec3::One());
    DOMove();
}

void SpritePerfect::DOMove() {
    transform()->SetLocalPosition(templatePosition_);
    if (!MovesOffCentre()) return;
    SetLocalX(transform(), U(-max, max) * PlatformWidthRatio(FindPlatform(platformParent, this)));
}

void SpritePerfect::HideUnlessRace() {
    if (!GlobalVariable::isRaceMode()) gameObject()->SetActive(false);
}

void SpritePerfect::OnSuccess(rt::Vec3 position) {
    PlayHaptic(rt::HapticKind::HeavyImpact);
    Platform* p = FindPlatform(platformParent, this);
    if (!p) return;
    p->OnPlayerBounce(position, true);
    DOSpritePerfectEffect();
    if (!sr && spritePerfectEffect)
        sr = spritePerfectEffect->GetComponentInChildren<SkinRenderer>(true);
    // Without a renderer the bounce and effect have happened but neither perfect event is raised.
    // DOSpritePerfectEffect may already have hidden this object, so the events can go out from an
    // inactive one.
    if (!sr) return;
    ListenerManager::onPerfectSuccess->Invoke(PerfectSuccessType::SUCCESS);
    ListenerManager::onPerfect->Invoke(position);
    HideUnlessRace();
}

void SpritePerfect::DOSpritePerfectEffect() {
    Platform* p = FindPlatform(platformParent, this);
    rt::SceneObject* effect = p ? p->spritePerfectEffect.get() : nullptr;
    if (!effect) return;
    rt::Transform* t = &effect->transform();
    // The effect belongs to the platform, so it can outlast the marker hidden below. A replay
    // first ends the earlier tween, then grows from zero width to 2 and back, 0.3 seconds each
    // way.
    rt::DOKill(t);
    t->SetPosition(transform()->position());
    effect->SetActive(true);
    t->SetLocalScale({0, 1, 0});
    rt::DOScale(t, rt::Vec3{2, 1, 2}, 0.3f).SetLoops(2, rt::LoopType::Yoyo);
    HideUnlessRace();
}

// --- growth pickup ---------------------------------------------------------------------

void ParticleEffectScaleToPick::OnCloned(const rt::CloneMap& map) {
    SpriteScaleCollider::OnCloned(map);
    map.Remap(platformParent);
    map.Remap(parent);
}

void ParticleEffectScaleToPick::OnEnable() {
    // The pickup sits under a holder that sits under the platform, so the platform is looked up
    // two levels above.
    if (!parent) parent = gameObject()->parent();
    if (!platformParent && parent && parent->parent())
        platformParent = parent->parent()->GetComponent<Platform>();
    transform()->SetLocalPosition(rt::Vec3::Zero());
    DOMove();
}

void ParticleEffectScaleToPick::DOMove() {
    if (!MovesOffCentre()) return;
    SetLocalX(transform(), U(-max, max) * PlatformWidthRatio(platformParent.get()));
}

void ParticleEffectScaleToPick::DOAction(rt::Vec3) {
    if (PoolManager::instance)
        if (auto* burst = PoolManager::instance->GetExplosionParticle()) {
            burst->transform()->SetPosition(transform()->position());
            burst->particle.Emit(Util::GetRandomInt(3, 7));
            burst->particle.Play();
            burst->gameObject()->SetActive(true);
        }
    if (parent) parent->SetActive(false);
    ListenerManager::onPerfectScale->Invoke(true);
}

void ParticleEffectScaleToPick::OnDisable() {
    rt::DOKill(transform());
    transform()->SetLocalPosition(rt::Vec3::Zero());
}

// --- small effects ---------------------------------------------------------------------

void SphereExplosion::OnEnable() {
    rt::SceneObject* o = gameObject();
    // One velocity per child, replaced on every enable so the burst restarts from the centre.
    velocities.assign(size_t(o->childCount()), rt::Vec3::Zero());
    for (int i = 0; i < o->childCount(); ++i) {
        rt::SceneObject* child = o->GetChild(i);
        child->transform().SetLocalPosition(rt::Vec3::Zero());
        // Sideways either way, upward between maxForce and twice that, and the same push along
        // negative Z for each child.
        const rt::Vec3 force{U(-1.2f * maxForce, 1.2f * maxForce), U(maxForce, 2 * maxForce),
                             -maxForceZ};
        velocities[size_t(i)] = force * kForceToVelocity;
        const rt::Color tint = ColorHelper::RandomBrightColor();
        for (auto& c : child->components())
            if (auto* r = dynamic_cast<SkinRenderer*>(c.get())) r->material()->color = tint;
    }
}

void SphereExplosion::Update() {
    const float dt = rt::Time::deltaTime();
    rt::SceneObject* o = gameObject();
    // The second bound covers children added since the last enable; they stay put.
    for (int i = 0; i < o->childCount() && size_t(i) < velocities.size(); ++i) {
        rt::Vec3& v = velocities[size_t(i)];
        // Speed changes before position, so gravity already counts in the first frame.
        v.y -= kGravity * dt;
        rt::Transform& t = o->GetChild(i)->transform();
        t.SetLocalPosition(t.localPosition() + v * dt);
    }
}
