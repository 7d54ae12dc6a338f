#include "level/pool_manager_elements.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/animate.h"
#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "platform/render/camera.h"
#include "platform/render/draw2d.h"
#include "platform/runtime/scene_object.h"
#include "platform/services/services.h"
#include "platform/services/translation.h"

void PoolManagerElement::Awake() {
    ListenerManager::onAnimFadeInEnd->AddListener<&PoolManagerElement::OnAnimFadeInEnd>(this);
}

void PoolManagerElement::OnAnimFadeInEnd() {
    gameObject()->SetActive(false);
    Clear();
}

// --- particles -------------------------------------------------------------------------

void ParticleEffect::Play() {
    ++plays;
    alive = true;
    for (auto& s : systems)
        if (s) s->Play(false);
}

void ParticleEffect::Emit(int count) {
    for (auto& s : systems)
        if (s) s->Emit(count);
}

void ParticleEffect::Clear() {
    alive = false;
    for (auto& s : systems)
        if (s) s->Clear(false);
}

bool ParticleEffect::Finished() const {
    if (!alive) return false;
    for (auto& s : systems) {
        if (!s) continue;
        if (s->particleCount() > 0) return false;
        // A one-shot burst emits only as it starts: once its particles are gone it shows
        // nothing more, though its cycle may still be running.
        if (s->isPlaying() && (s->looping || s->rateOverTime > 0)) return false;
    }
    return true;
}

void PoolManagerElementParticle::Update() {
    if (!particle.Finished()) return;
    particle.alive = false;
    gameObject()->SetActive(false);
}

void PoolManagerElementParticle::Awake() {
    PoolManagerElement::Awake();
    std::vector<rt::ParticleSystem*> found;
    gameObject()->GetComponentsInChildren(found, true);
    for (int i = 0; i < ParticleEffect::kMaxSystems; ++i)
        particle.systems[i] = i < int(found.size()) ? found[size_t(i)] : nullptr;
}

// --- floating texts --------------------------------------------------------------------

namespace {
// Readable over any disc colour and the sky: white with a dark outline, always facing the
// camera, not fogged, drawn over what is behind it.
constexpr float kTextSize = 0.6f;
constexpr float kTextOutline = 0.14f;
const rt::Color kTextOutlineColor = rt::Color::Hex(0x1b2a4a, 1.0f);
constexpr float kTextHold = 0.45f;
constexpr float kTextFade = 0.3f;
constexpr float kEdgeMargin = 0.02f;  // of the window's width

// Looks up the glyphs of everything the floating texts show (points, the praise words in
// the player's language, the fever word) while loading: the first look-up of a glyph keeps
// its metrics on the heap, which play must not do.
void WarmGlyphs(rt::draw2d::Font font) {
    std::string chars = "+0123456789\n";
    chars += GlobalVariable::kFeverWord;
    rt::Translation* t = rt::Services::Get().translation;
    for (const std::string& w : DefaultPerfectWords()) chars += t ? t->Translate(w) : w;
    rt::draw2d::MeasureText(font, 1, chars);
}
}  // namespace

void PoolManagerElementTextScore::KeepInsideTheView() {
    if (halfWidth_ <= 0 || !gameObject()->activeInHierarchy()) return;
    rt::Camera* cam = rt::Camera::main();
    if (!cam || cam->pixelWidth() <= 0) return;
    rt::Transform& t = gameObject()->transform();
    const rt::Vec3 p = t.position();
    const rt::Vec3 right = cam->transform()->TransformDirection({1, 0, 0});
    // Both points through the camera's matrices, made once: the same steps as
    // Camera::WorldToScreenPoint, which makes them (an inverse and a projection) per point.
    const rt::Mat4 view = cam->worldToCameraMatrix(), projection = cam->projectionMatrix();
    const float pw = float(cam->pixelWidth()), ph = float(cam->pixelHeight());
    auto toScreen = [&](rt::Vec3 w) -> rt::Vec3 {
        const rt::Vec3 eye = view.MultiplyPoint(w);
        const rt::Vec3 ndc = projection.MultiplyPoint(eye);
        return {(ndc.x * 0.5f + 0.5f) * pw, (ndc.y * 0.5f + 0.5f) * ph, -eye.z};
    };
    const rt::Vec3 centre = toScreen(p);
    if (centre.z <= 0) return;  // behind the camera
    const float halfPx = toScreen(p + right * halfWidth_).x - centre.x;
    if (halfPx <= 0) return;
    const float w = float(cam->pixelWidth()), margin = kEdgeMargin * w;
    float shiftPx = 0;
    if (2 * (halfPx + margin) >= w)
        shiftPx = w / 2 - centre.x;  // wider than the window: centred
    else if (centre.x - halfPx < margin)
        shiftPx = margin - (centre.x - halfPx);
    else if (centre.x + halfPx > w - margin)
        shiftPx = (w - margin) - (centre.x + halfPx);
    if (shiftPx != 0) t.SetPosition(p + right * (halfWidth_ * shiftPx / halfPx));
}

void PoolManagerElementTextScore::Awake() {
    PoolManagerElement::Awake();
    textLabel.culling = false;  // a label partly off screen still renders
    rt::TextMesh* m = gameObject()->GetComponent<rt::TextMesh>();
    if (!m) {
        m = gameObject()->AddComponent<rt::TextMesh>();
        m->characterSize = kTextSize;
        m->outlineWidth = kTextOutline;
        m->outlineColor = kTextOutlineColor;
        m->faceCamera = true;
        m->fog = false;
    }
    mesh_ = m;
    // Room for the longest praise or score once, so a longer one met mid-run does not grow it.
    constexpr size_t kLongestText = 48;
    textLabel.text.reserve(kLongestText);
    m->text.reserve(kLongestText);
    WarmGlyphs(m->font);
    Sync();
}

void PoolManagerElementTextScore::Sync() {
    rt::TextMesh* m = mesh_.get();
    if (!m) return;
    if (m->text != textLabel.text) m->text = textLabel.text;
    m->color = textLabel.color;
    m->color.a *= nearAlpha_;
    m->outlineColor.a = kTextOutlineColor.a * m->color.a;
}

float PoolManagerElementTextScore::DepthFromCamera() const {
    const rt::Camera* cam = rt::Camera::main();
    if (!cam) return 0;
    const float depth = -cam->worldToCameraMatrix().MultiplyPoint(transform()->position()).z;
    return depth > 0 ? depth : 0;
}

void PoolManagerElementTextScore::FadeWhenNear() {
    if (!(shownDepth_ > 0) || !gameObject()->activeInHierarchy()) return;
    const float share = DepthFromCamera() / shownDepth_;
    nearAlpha_ = std::clamp((share - kNearGoneAt) / (kNearFadeFrom - kNearGoneAt), 0.0f, 1.0f);
}

void PoolManagerElementTextScore::Show(const std::string& text, rt::Vec3 position, float rise) {
    rt::SceneObject* o = gameObject();
    o->SetActive(true);
    rt::Transform& t = o->transform();
    t.SetPosition(position);
    textLabel.text = text;
    textLabel.color.a = 1;
    shownDepth_ = DepthFromCamera();
    nearAlpha_ = 1;

    halfWidth_ = 0;
    if (rt::TextMesh* m = mesh_.get())
        halfWidth_ = 0.5f * m->characterSize *
                     (rt::draw2d::MeasureText(m->font, 1, text).x + 2 * m->outlineWidth);
    KeepInsideTheView();

    const float y0 = position.y;
    StartRoutine(Animate(0.6f, Ease::OutQuad, true, [&t, y0, rise](float k) {
        rt::Vec3 p = t.position();
        p.y = y0 + rise * k;
        t.SetPosition(p);
    }));
    StartRoutine([](PoolManagerElementTextScore* self) -> rt::Routine {
        // Fully readable for most of its life, then gone quickly: a long fade reads as a
        // grey ghost over the pale sky.
        co_await rt::WaitRealSeconds(kTextHold);
        co_await Animate(kTextFade, Ease::Linear, true,
                         [self](float k) { self->textLabel.color.a = 1.0f - k; });
        self->StopAllRoutines();
        self->gameObject()->SetActive(false);
    }(this));
    t.SetLocalScale(rt::Vec3::Zero());
    StartRoutine(Animate(0.2f, Ease::OutQuad, false,
                         [&t](float k) { t.SetLocalScale(rt::Vec3::One() * k); }));
}
