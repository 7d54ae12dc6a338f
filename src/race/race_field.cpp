#include "race/race_field.h"

#include <algorithm>

#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/saved_state.h"
#include "gameplay/game_manager.h"
#include "level/pool_manager.h"
#include "platform/runtime/scene_object.h"
#include "race/bot.h"
#include "race/bot_skin.h"
#include "race/race_links.h"
#include "race/race_manager.h"

namespace {
// Bots placed on rows 1, 4, 7, ...; every fourth one may take boosts.
constexpr int kBoostEvery = 4;

float RacerZ(const rt::Ref<Ranking>& r) {
    const Ranking* k = r.get();
    // An empty reference sorts behind every real racer.
    return k ? k->transform()->position().z : -1e30f;
}
}  // namespace

void RaceField::Awake() {
    instance = this;
    listRace.reserve(PoolManager::numberOfBotsToSpawnedAtStart + 1);
    // A character bought or chosen in the shop while a field stands re-dresses its bots.
    if (ListenerManager::onUpdateCurrentCharacter)
        ListenerManager::onUpdateCurrentCharacter->AddListener<&RaceField::OnCharacterChanged>(
            this);
}

void RaceField::OnDestroy() {
    if (ListenerManager::onUpdateCurrentCharacter)
        ListenerManager::onUpdateCurrentCharacter->RemoveListener<&RaceField::OnCharacterChanged>(
            this);
    if (instance == this) instance = nullptr;
}

void RaceField::DressBots() {
    RaceManager* rm = RaceManager::instance;
    if (!rm) return;
    std::vector<std::string> taken;
    taken.reserve(listRace.size() + 1);
    // The player's model is taken from the outset, so a bot wearing it has to change.
    taken.push_back(std::string(CharacterResources::kPrefix) + Saved::SELECTED_ITEM.Get());
    for (auto& ref : listRace) {
        Ranking* k = ref.get();
        BotSkin* skin = k ? k->gameObject()->GetComponent<BotSkin>() : nullptr;
        // Racers without a BotSkin are passed over.
        if (!skin) continue;
        std::string path = skin->wornPath;
        // A bot keeps its model unless that is already taken. If the player picks the model of one
        // bot, that bot gets another and the rest stay as they are.
        if (path.empty() || std::find(taken.begin(), taken.end(), path) != taken.end())
            path = rm->GetSkinPathAvoiding(taken);
        skin->Wear(path);
        taken.push_back(std::move(path));
    }
}

void RaceField::DressBot(Ranking* bot) {
    RaceManager* rm = RaceManager::instance;
    BotSkin* skin = bot ? bot->gameObject()->GetComponent<BotSkin>() : nullptr;
    if (!rm || !skin) return;
    std::vector<std::string> taken;
    taken.reserve(listRace.size() + 1);
    taken.push_back(std::string(CharacterResources::kPrefix) + Saved::SELECTED_ITEM.Get());
    for (auto& ref : listRace) {
        Ranking* k = ref.get();
        if (!k || k == bot) continue;
        if (BotSkin* other = k->gameObject()->GetComponent<BotSkin>())
            if (!other->wornPath.empty()) taken.push_back(other->wornPath);
    }
    const std::string& path = skin->wornPath;
    if (path.empty() || std::find(taken.begin(), taken.end(), path) != taken.end())
        skin->Wear(rm->GetSkinPathAvoiding(taken));
    else
        skin->Wear(path);
}

RaceField* RaceField::For(rt::Component* runController) {
    // Without a controller this is the current field, which may be null.
    if (!runController) return instance;
    rt::SceneObject* o = runController->gameObject();
    if (RaceField* f = o->GetComponent<RaceField>()) return f;
    return o->AddComponent<RaceField>();
}

Ranking* RaceField::PlayerRanking() {
    rt::Transform* root = RaceLinks::Root();
    if (!root) return nullptr;
    rt::SceneObject* ball = root->owner();
    Ranking* r = ball->GetComponent<Ranking>();
    if (!r) r = ball->AddComponent<Ranking>();
    // Filled only while empty, so a label already set stays.
    if (!r->textUI) r->textUI = playerRankLabel ? playerRankLabel : menuRankLabel;
    return r;
}

void RaceField::InitRace(rt::Component* runController, bool isGameOver) {
    // A set-up still running would add its bots to the new field. It has to be stopped on the
    // component that started it, if that still exists.
    if (setUp_ && setUpOwner_) setUpOwner_->StopRoutine(setUp_);
    setUp_ = {};
    if (isGameOver) return;
    if (!GlobalVariable::isRaceMode()) {
        if (PoolManager::instance) PoolManager::instance->GetBots(-1);
        return;
    }
    raceLost = false;
    // The bots of an earlier field in this scene (a mode switched back and forth) go back to
    // the pool before the new field is placed.
    for (auto& r : listRace)
        if (Ranking* k = r.get())
            if (k->gameObject()->GetComponent<Bot>()) k->gameObject()->SetActive(false);
    // Cleared only after the loop above, which finds the old bots through this list.
    listRace.clear();
    numOfRacer = 0;
    if (Ranking* r = PlayerRanking()) listRace.emplace_back(r);
    rt::Component* owner = runController ? runController : this;
    setUpOwner_.Reset(owner);
    setUp_ = owner->StartRoutine(SetUpBots());
}

rt::Routine RaceField::SetUpBots() {
    const int n = RaceManager::instance ? RaceManager::instance->numOfBotsToSpawn : 0;
    for (int i = 0; i < n; ++i) {
        PoolManager* pm = PoolManager::instance;
        Bot* b = pm ? pm->GetBot() : nullptr;
        if (!b) break;
        Ranking* r = b->gameObject()->GetComponent<Ranking>();
        if (!r) r = b->gameObject()->AddComponent<Ranking>();
        listRace.emplace_back(r);
        DressBot(r);
        b->SetPosition(i);
        if (i % kBoostEvery == 0) b->canSpeedUp = true;
        co_await rt::NextFrame();
    }
    numOfRacer = int(listRace.size());
    UpdateRanking();
}

void RaceField::UpdateRanking() {
    if (!GlobalVariable::isRaceMode()) return;
    // Ranks stay as they stood when the run ended.
    if (GameManager::instance && GameManager::instance->isGameOver) return;
    // Ascending by z, so the leader comes last. Racers level with each other may land in either
    // order.
    std::sort(
        listRace.begin(), listRace.end(),
        [](const rt::Ref<Ranking>& a, const rt::Ref<Ranking>& b) { return RacerZ(a) < RacerZ(b); });
    // The field's size while bots are still being placed keeps every shown rank positive.
    const int racers = std::max(numOfRacer, int(listRace.size()));
    // With six racers, index 0 shows rank 6 and index 5 shows rank 1. During set-up numOfRacer is
    // still 0, so three listed racers show 3, 2 and 1.
    for (size_t i = 0; i < listRace.size(); ++i)
        if (Ranking* r = listRace[i].get()) r->SetText(racers - int(i));
}
