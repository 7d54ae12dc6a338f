#include "economy/upgrade_manager.h"

#include <algorithm>
#include <string>

#include "core/debug.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "core/util.h"
#include "gameplay/game_manager.h"
#include "gameplay/smooth_camera_2d.h"
#include "platform/render/camera.h"
#include "platform/runtime/world.h"
#include "platform/tween/shortcuts.h"
#include "publisher/event_manager.h"
#include "shell/canvas_menu_manager.h"
#include "shell/decor_element_order.h"

namespace Tobrelle::Pogward {

using LM = ListenerManager;

namespace {
rt::Transform* MainCameraTransform() {
    rt::Camera* cam = rt::Camera::main();
    return cam ? cam->transform() : nullptr;
}
}  // namespace

void UpgradeManager::Awake() {
    // The first manager is kept across scene loads, so one that wakes later removes itself and
    // leaves the shared state alone.
    if (instance && instance != this) {
        world().Destroy(gameObject());
        return;
    }
    instance = this;
    UPGRADABLES_SPAWNED.clear();
    gameObject()->DontDestroyOnLoad();
}

void UpgradeManager::Start() {
    if (instance != this) return;
    LM::onSceneLoaded->AddListener<&UpgradeManager::UpdateListUpgradable>(this);
    LM::onSceneLoaded->AddListener<&UpgradeManager::ResetPositions>(this);
    LM::onAnimFadeInEnd->AddListener<&UpgradeManager::ResetPositions>(this);
    LM::onAnimFadeOutStart->AddListener<&UpgradeManager::ResetPositions>(this);
    // The load that made this manager has already been announced before its start, so the
    // first spawn would otherwise wait for the next reload and a restarted game would show
    // an empty world on its title screen.
    UpdateListUpgradable();
}

void UpgradeManager::OnDestroy() {
    // Only the registered manager subscribed, so a duplicate must neither clear instance nor
    // remove listeners.
    if (instance != this) return;
    instance = nullptr;
    if (!LM::onSceneLoaded) return;
    LM::onSceneLoaded->RemoveListener<&UpgradeManager::UpdateListUpgradable>(this);
    LM::onSceneLoaded->RemoveListener<&UpgradeManager::ResetPositions>(this);
    LM::onAnimFadeInEnd->RemoveListener<&UpgradeManager::ResetPositions>(this);
    LM::onAnimFadeOutStart->RemoveListener<&UpgradeManager::ResetPositions>(this);
}

// The result is capped at the number of pieces, so it can bound a loop over UPGRADABLES: a saved 7
// with 5 pieces gives 5. m_level keeps the uncapped value.
int UpgradeManager::level() {
    m_level = Saved::UpgradeManager_level.Get();
    return std::min(m_level, int(UPGRADABLES.size()));
}

void UpgradeManager::level(int value) {
    m_level = value;
    Saved::UpgradeManager_level.Set(std::min(value, int(UPGRADABLES.size())));
}

// Each owned level adds the same step, and the sum is cut to a whole number. With a first price of
// 100, an update of 10 and a factor of 2, level 3 costs 100 + 3 * 20 = 160.
int UpgradeManager::price() {
    float p = price_first;
    const int n = level();
    for (int i = 0; i < n; ++i) p += price_update * price_mutl;
    m_price = int(p);
    return m_price;
}

bool UpgradeManager::sold_out() {
    return level() >= int(UPGRADABLES.size());
}

bool UpgradeManager::CanUpgrade() {
    if (Debug::isDebugBuild()) return true;
    GameManager* gm = GameManager::instance;
    return gm && Util::GetDiamond() >= price();
}

float UpgradeManager::diffCamera() const {
    return SmoothCamera2D::instance ? SmoothCamera2D::instance->z : kDefaultCameraZ;
}

void UpgradeManager::DoUpgrade() {
    // Sold out, a level bought now would be paid and never built.
    if (!CanUpgrade() || isUpgrading || sold_out()) return;
    isUpgrading = true;
    // Nothing is paid without a run controller: leave the way open for the next purchase.
    if (!GameManager::instance) {
        isUpgrading = false;
        return;
    }
    {
        Prefs::Batch commit;  // the price and the level in one save
        // A development build buys what the balance does not cover, spending what it has.
        const int cost = price();
        const int paid = Debug::isDebugBuild() ? std::min(cost, Util::GetDiamond()) : cost;
        if (!Util::SpendDiamonds(paid)) {
            isUpgrading = false;
            return;
        }
        level(level() + 1);
    }
    if (CanvasMenuManager* menu = CanvasMenuManager::instance)
        if (menu->diamondText) menu->diamondText->text = std::to_string(Util::GetDiamond());
    UpdateListUpgradable();
    const int newLevel = level();
    EventManager::OnUnlockWorldBuilder(newLevel);
    if (SmoothCamera2D* rig = SmoothCamera2D::instance) rig->SetEnabled(false);
    FlyOut(newLevel);
    Rise(newLevel);
}

void UpgradeManager::FlyOut(int newLevel) {
    rt::SceneObject* shown = lastActivated.get();
    const auto* order = shown ? shown->GetComponent<DecorElementOrder>() : nullptr;
    // A piece can bring its own viewing distance; without one the camera uses the normal depth.
    const float z = order ? order->cameraPositionZ : diffCamera();
    rt::DOMoveZ(MainCameraTransform(), z, kFlightDuration)
        .OnStart([newLevel] { LM::onUpdateWorldBuilder->Invoke(newLevel); })
        .OnUpdate([] { LM::doBlockTouch->Invoke(true); });
}

void UpgradeManager::Rise(int newLevel) {
    rt::SceneObject* shown = lastActivated.get();
    if (!shown) {
        FlyBack(newLevel);
        return;
    }
    // Hidden while it is moved down, then shown at its starting point. With yDecal 2 and a depth
    // of 10, it starts at -8 and rises to 2.
    shown->SetActive(false);
    rt::Transform& t = shown->transform();
    rt::Vec3 p = t.localPosition();
    t.SetLocalPosition({p.x, p.y - kRiseDepth, p.z});
    shown->SetActive(true);
    rt::DOLocalMoveY(&t, yDecal, kRiseDuration)
        .OnUpdate([this] {
            // Repeated on each update, so touch stays blocked even if something else lifts the
            // block during the rise.
            isUpgrading = true;
            LM::doBlockTouch->Invoke(true);
        })
        .OnComplete([this, newLevel] { FlyBack(newLevel); });
}

void UpgradeManager::FlyBack(int newLevel) {
    isUpgrading = true;
    rt::Tween back = rt::DOMoveZ(MainCameraTransform(), diffCamera(), kFlightDuration);
    // A tween that is not running would never reach OnComplete, and isUpgrading would stay set, so
    // the flight ends here directly.
    if (!back.IsActive()) {
        EndFlight(newLevel);
        return;
    }
    back.OnUpdate([this] {
            isUpgrading = true;
            LM::doBlockTouch->Invoke(true);
        })
        .OnComplete([this, newLevel] { EndFlight(newLevel); });
}

void UpgradeManager::EndFlight(int newLevel) {
    // The rig was only paused for the flight; the run that follows needs it.
    if (SmoothCamera2D* rig = SmoothCamera2D::instance) rig->SetEnabled(true);
    LM::onUpdateWorldBuilderDone->Invoke(newLevel);
    LM::doBlockTouch->Invoke(false);
    // Cleared last, so listeners of the two events above still find the upgrade in progress.
    isUpgrading = false;
}

void UpgradeManager::UpdateListUpgradable() {
    // Drops its own subscription, so after the first run it works only when called directly, as
    // DoUpgrade does.
    LM::onSceneLoaded->RemoveListener<&UpgradeManager::UpdateListUpgradable>(this);
    const int n = level();
    for (int i = 0; i < n; ++i) {
        rt::SceneObject* tpl = UPGRADABLES[size_t(i)].get();
        if (!tpl) continue;
        // Copies are recognised by their template's name, and an entry that reads null does not
        // count. Going from level 2 to 3, the first two pieces are skipped if their copies still
        // exist.
        const bool spawned =
            std::any_of(UPGRADABLES_SPAWNED.begin(), UPGRADABLES_SPAWNED.end(),
                        [&](auto& s) { return s && s->name.find(tpl->name) != std::string::npos; });
        if (spawned) continue;
        rt::SceneObject* copy = world().Instantiate(tpl);
        if (!copy) continue;
        // The check above relies on the copy bearing this name.
        copy->name = tpl->name;
        copy->SetActive(true);
        UPGRADABLES_SPAWNED.emplace_back(copy);
        copy->SetParent(PREFAB_DECOR.get(), true);
        rt::Vec3 p = copy->transform().localPosition();
        // The height is local to the parent, so it is set after the parenting; x and z are kept.
        copy->transform().SetLocalPosition({p.x, yDecal, p.z});
        // Ends as the last piece spawned in this pass, and keeps its old value when nothing was
        // spawned.
        lastActivated = copy;
    }
    ResetPositions();
}

// Moves the entries of UPGRADABLES themselves, not the copies spawned from them.
void UpgradeManager::ResetPositions() {
    for (auto& t : UPGRADABLES)
        if (t) t->transform().SetLocalPosition({0, yDecal, 0});
}

}  // namespace Tobrelle::Pogward
