#include "scenes/templates/bot_template.h"

#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/text_mesh.h"
#include "platform/runtime/world.h"
#include "race/bot.h"
#include "race/bot_skin.h"
#include "race/rank_label_fit.h"
#include "race/ranking.h"

namespace {
// The label floats clear of the tallest model (the wizard's hat) and turns to the camera, so
// the standings read from behind the ball.
constexpr float kLabelHeight = 1.35f;
constexpr float kLabelSize = 0.7f;
constexpr rt::Color kLabelColor = rt::Color::Hex(0xffffff);
constexpr rt::Color kLabelOutline = rt::Color::Hex(0x1b2a4a, 0.8f);
// Same shadow as the ball's, a little lighter: the ball stays the one to watch.
constexpr rt::Color kShadowColor = rt::Color::Hex(0x000000, 0.2f);
constexpr float kShadowRadius = 0.56f;
// Bots land where the ball does, on the disc top: the shadow lies just on it and the model
// sits one radius above (the ball's own seating).
constexpr float kShadowY = 0.02f;
constexpr float kSeatHeight = 0.5f;
}  // namespace

namespace Templates {

rt::SceneObject* Bot(rt::World& w) {
    rt::SceneObject* t = w.CreateTemplate("Bot");
    t->DontDestroyOnLoad();

    rt::SceneObject* skin = w.CreateObject("SkinParent", t);
    skin->transform().SetLocalPosition({0, kSeatHeight, 0});
    rt::SceneObject* shadow = w.CreateObject("Shadow", t);
    shadow->transform().SetLocalPosition({0, kShadowY, 0});
    auto shadowMat = rt::Material::Make(kShadowColor, false, rt::BlendMode::Transparent);
    shadowMat->fog = false;
    auto* body = shadow->AddComponent<rt::MeshRenderer>(rt::shapes::Disc(kShadowRadius, 0.02f, 24),
                                                        shadowMat);

    rt::SceneObject* label = w.CreateObject("Rank", t);
    label->transform().SetLocalPosition({0, kLabelHeight, 0});
    auto* text = label->AddComponent<rt::TextMesh>();
    text->characterSize = kLabelSize;
    text->color = kLabelColor;
    text->outlineWidth = 0.12f;
    text->outlineColor = kLabelOutline;
    text->faceCamera = true;
    label->AddComponent<RankLabelFit>()->label = text;

    auto* bot = t->AddComponent<::Bot>();
    bot->m_renderer = body;
    t->AddComponent<BotSkin>();
    t->GetComponent<BotSkin>()->skinParent = skin;
    t->GetComponent<BotSkin>()->m_name = "Bot";
    t->AddComponent<Ranking>()->text3D = text;
    return t;
}

}  // namespace Templates
