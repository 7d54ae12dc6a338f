#include "scenes/loading_scene.h"

#include "core/debug.h"
#include "core/listener_manager.h"
#include "core/quivra_helper.h"
#include "level/platform.h"
#include "level/pool_manager.h"
#include "level/pool_manager_elements.h"
#include "platform/runtime/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_objects.h"
#include "publisher/ad_placeholder.h"
#include "publisher/quivra_kit_ab_testing.h"
#include "race/bot.h"
#include "race/race_wiring.h"
#include "scenes/characters.h"
#include "scenes/menu_layout.h"
#include "scenes/templates/bot_template.h"
#include "scenes/templates/platform_template.h"
#include "shell/do_hide_when_load_done.h"
#include "shell/load_next_scene.h"
#include "shell/sound_manager.h"
#include "shell/tb_localization_manager.h"

namespace LoadingScene {

namespace {
template <class T>
rt::SceneObject* Template(rt::World& w, const char* name) {
    rt::SceneObject* t = w.CreateTemplate(name);
    t->AddComponent<T>();
    t->DontDestroyOnLoad();
    return t;
}
// Objects are built switched off, given their settings, then switched on, so their
// components wake up with the settings in place.
rt::SceneObject* Inactive(rt::World& w, const char* name, rt::SceneObject* parent = nullptr) {
    rt::SceneObject* o = w.CreateObject(name, parent);
    o->SetActive(false);
    return o;
}
// Above everything else (it hides whole scene switches) but a stand-in advertisement, whose
// close control must stay pressable whatever is under it.
constexpr int kCoverSortingOrder = AdPlaceholder::kSortingOrder - 1;

void BuildCoverPicture(rt::World& w, rt::SceneObject* canvas, DoHideWhenLoadDone* hider) {
    hider->canvas = canvas;
    canvas->AddComponent<rt::RectTransform>();
    canvas->AddComponent<rt::Canvas>()->sortingOrder = kCoverSortingOrder;
    rt::RectTransform* fill = rt::CreateUiObject(w, "CoverImage", canvas, {0, 0});
    fill->Stretch();
    auto* image = fill->gameObject()->AddComponent<rt::Image>();
    image->color = rt::Color::Black();
    // While the cover shows, it takes every touch: nothing hidden under it can be pressed.
    // Its canvas is switched off once it has faded out, and touches reach the game again.
    image->raycastTarget = true;
    hider->image = image;
    // Where the title screen shows the name, so the one on the cover hands over to it.
    rt::RectTransform* name = rt::CreateUiObject(w, "CoverTitle", canvas, MenuLayout::kTitleSize);
    name->SetAnchoredPosition(MenuLayout::kTitlePos);
    auto* title = name->gameObject()->AddComponent<rt::Text>();
    title->text = "Pogward";
    title->font = MenuLayout::kDisplayFont;
    title->fontSize = MenuLayout::kTitleFontSize;
    title->bestFit = true;
    title->bestFitMinSize = 80;
    title->color = rt::Color::White();
    title->outlineWidth = 0;
    title->raycastTarget = false;
    hider->title = title;
}

}  // namespace

rt::SceneObject* MakePlatformTemplate(rt::World& w) {
    return Templates::Platform(w);
}
rt::SceneObject* MakeBotTemplate(rt::World& w) {
    // Bots wear the character models, so those exist before the first bot is dressed.
    Characters::RegisterAll(w);
    RaceWiring::LinkRoadAndChallenges();
    return Templates::Bot(w);
}
rt::SceneObject* MakeTextScoreTemplate(rt::World& w) {
    return Template<PoolManagerElementTextScore>(w, "TextScore");
}
rt::SceneObject* MakeDiamondParticleTemplate(rt::World& w) {
    return Templates::DiamondBurst(w);
}
rt::SceneObject* MakeExplosionParticleTemplate(rt::World& w) {
    return Templates::GrowthBurst(w);
}
rt::SceneObject* MakeConfettiTemplate(rt::World& w) {
    return Templates::Confetti(w);
}

void Build(rt::World& w) {
    w.CreateObject("ListenerManager")->AddComponent<ListenerManager>();
    SoundManager::Create(w);
    rt::SceneObject* localization = w.CreateObject("TBLocalizationManager");
    localization->DontDestroyOnLoad();
    localization->AddComponent<TBLocalizationManager>();

    rt::SceneObject* debug = w.CreateObject("Debug");
    debug->AddComponent<Debug>();
    debug->AddComponent<QuivraKitABTesting>();

    // The bootstrap object carries the cover as its hider, so the cover survives every load.
    rt::SceneObject* helper = Inactive(w, "QuivraHelper");
    rt::SceneObject* cover = Inactive(w, "Cover", helper);
    rt::SceneObject* canvas = w.CreateObject("Canvas Cover", cover);
    BuildCoverPicture(w, canvas, cover->AddComponent<DoHideWhenLoadDone>());
    helper->AddComponent<QuivraHelper>()->hider = cover;
    helper->SetActive(true);

    rt::SceneObject* loaderObject = w.CreateObject("LoadNextScene");
    LoadNextScene* loader = loaderObject->AddComponent<LoadNextScene>();

    rt::SceneObject* pools = Inactive(w, "PoolManager");
    PoolManager* pm = pools->AddComponent<PoolManager>();
    pm->platformTemplate = MakePlatformTemplate(w);
    pm->botTemplate = MakeBotTemplate(w);
    pm->textScore = MakeTextScoreTemplate(w);
    pm->diamondParticle = MakeDiamondParticleTemplate(w);
    pm->explosionParticle = MakeExplosionParticleTemplate(w);
    pm->explosionConfettiParticle = MakeConfettiTemplate(w);
    pm->m_LoadNextScene = loader;
    pools->SetActive(true);
}

}  // namespace LoadingScene
