#include "level/pool_manager.h"

#include <string>

#include "core/global_variable.h"
#include "core/listener_manager.h"
#include "core/util.h"
#include "gameplay/game_manager.h"
#include "level/platform.h"
#include "level/pool_manager_elements.h"
#include "platform/runtime/world.h"
#include "race/bot.h"
#include "shell/load_next_scene.h"

namespace {
constexpr rt::Vec3 kDiamondEuler{-90, 0, 0};
constexpr rt::Vec3 kNoRotation{0, 0, 0};

// Drops entries from the front until `size` remain, destroying each one's object: with 103 entries
// and a size of 100, the first three go. A list already short enough loses nothing.
template <class T>
void Trim(std::vector<T*>& list, size_t size, rt::World& w) {
    while (list.size() > size) {
        T* oldest = list.front();
        list.erase(list.begin());
        if (oldest) w.Destroy(oldest->gameObject());
    }
    list.shrink_to_fit();
}
}  // namespace

// Templates and settings copy; built pools do not.
PoolManager::PoolManager(const PoolManager& o)
    : rt::Component(o),
      botTemplate(o.botTemplate),
      textScore(o.textScore),
      platformTemplate(o.platformTemplate),
      diamondParticle(o.diamondParticle),
      explosionParticle(o.explosionParticle),
      explosionConfettiParticle(o.explosionConfettiParticle),
      m_LoadNextScene(o.m_LoadNextScene) {}

void PoolManager::Awake() {
    instance = this;
    GlobalVariable::textMessages = [](const std::string& text, rt::Vec3 position, float scale) {
        if (!instance) return;
        if (PoolManagerElementTextScore* label = instance->GetTextScoreAndPerfect())
            label->Show(text, position, scale);
    };
    gameObject()->DontDestroyOnLoad();
    platforms.reserve(numberOfPlatformToSpawnedAtStart);
    diamondParticles.reserve(numberOfDiamondParticlesToSpawnedAtStart);
    explosionParticles.reserve(numberOfExplosionParticlesToSpawnedAtStart);
    explosionConfettiParticles.reserve(numberOfConfettiParticlesToSpawnedAtStart);
    scoreAndPerfectTexts.reserve(numberOfTextScoresToSpawnedAtStart);
    bots.reserve(numberOfBotsToSpawnedAtStart);
    StartRoutine(StartUp());
}

void PoolManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    GlobalVariable::textMessages = nullptr;
}

// Clones the template under the pool and returns the wanted component, or null without a template.
// The caller must add the result to a list and set its active state.
template <class T>
T* PoolManager::Make(const rt::Ref<rt::SceneObject>& tmpl, int index, rt::Vec3 euler) {
    if (!tmpl) return nullptr;
    rt::SceneObject* o = world().Instantiate(tmpl.get(), gameObject());
    o->name = tmpl->name + std::to_string(index);
    o->transform().SetLocalPosition(rt::Vec3::Zero());
    o->transform().SetLocalEulerAngles(euler);
    T* c = o->GetComponent<T>();
    if (!c) c = o->AddComponent<T>();  // a bare template still pools
    return c;
}

// Returns the bot inactive, hence free, but does not list it; the callers do that.
Bot* PoolManager::MakeBot(int index) {
    Bot* b = Make<Bot>(botTemplate, index, kNoRotation);
    if (!b) return nullptr;
    b->gameObject()->name = "Bot " + std::to_string(index);
    b->gameObject()->SetActive(false);
    return b;
}

// The order matters: the discs hook up their listeners only once a ListenerManager exists, and the
// warm objects stay active until scene 1 is the active one. Bots are built in one go, the other
// kinds one object per frame.
rt::Routine PoolManager::StartUp() {
    for (int i = 0; i < numberOfBotsToSpawnedAtStart; ++i)
        if (Bot* b = MakeBot(i)) bots.push_back(b);

    // Object 0 of each kind stays active at the origin while loading, so its materials are
    // ready before the game scene starts.
    auto build = [this](auto& list, int n, const rt::Ref<rt::SceneObject>& tmpl, rt::Vec3 euler,
                        int i) {
        using T = std::remove_pointer_t<typename std::decay_t<decltype(list)>::value_type>;
        T* c = Make<T>(tmpl, i, euler);
        if (!c) return;
        list.push_back(c);
        if (i == 0)
            warmObjects_.emplace_back(c->gameObject());
        else
            c->gameObject()->SetActive(false);
    };
    for (int i = 0; i < numberOfPlatformToSpawnedAtStart; ++i) {
        build(platforms, numberOfPlatformToSpawnedAtStart, platformTemplate, kNoRotation, i);
        if (!platforms.empty()) platforms.back()->GatherLooks();
        co_await rt::NextFrame();
    }
    for (int i = 0; i < numberOfTextScoresToSpawnedAtStart; ++i) {
        build(scoreAndPerfectTexts, 0, textScore, kNoRotation, i);
        co_await rt::NextFrame();
    }
    for (int i = 0; i < numberOfDiamondParticlesToSpawnedAtStart; ++i) {
        build(diamondParticles, 0, diamondParticle, kDiamondEuler, i);
        co_await rt::NextFrame();
    }
    for (int i = 0; i < numberOfExplosionParticlesToSpawnedAtStart; ++i) {
        build(explosionParticles, 0, explosionParticle, kNoRotation, i);
        co_await rt::NextFrame();
    }
    for (int i = 0; i < numberOfConfettiParticlesToSpawnedAtStart; ++i) {
        build(explosionConfettiParticles, 0, explosionConfettiParticle, kNoRotation, i);
        co_await rt::NextFrame();
    }

    while (!ListenerManager::instance) co_await rt::NextFrame();
    for (Platform* p : platforms) p->InitListeners();
    co_await rt::NextFrame();

    if (m_LoadNextScene) m_LoadNextScene->LaunchNextScene();
    while (world().scenes().activeSceneIndex() != 1) co_await rt::NextFrame();

    // Until it is hidden here, an index 0 object counts as in use, so Take passes over it.
    for (auto& o : warmObjects_) {
        if (o) o->SetActive(false);
        co_await rt::NextFrame();
    }
    warmObjects_.clear();
    ListenerManager::onSceneLoaded->AddListener<&PoolManager::OnSceneLoaded>(this);
    startUpDone_ = true;
}

// Starts at the counter modulo the list size: with 5 items and a counter of 7 it tries index 2,
// then 3, 4, 0 and 1. The modulo also keeps the index valid after the list has been trimmed.
template <class T>
T* PoolManager::Take(std::vector<T*>& list, int& counter, const rt::Ref<rt::SceneObject>& tmpl,
                     rt::Vec3 euler) {
    T* item = nullptr;
    // The next one not in use, starting with the one whose turn it is.
    for (size_t k = 0; k < list.size() && !item; ++k) {
        T* c = list[(size_t(counter) + k) % list.size()];
        if (!c->gameObject()->activeSelf()) item = c;
    }
    if (!item) {
        // All are still out: grow instead of taking one back.
        item = Make<T>(tmpl, int(list.size()), euler);
        if (item) {
            item->gameObject()->SetActive(false);
            list.push_back(item);
        }
    }
    // Moves by one per call, however many busy items were skipped, and also when the list grew.
    ++counter;
    return item;
}

Platform* PoolManager::GetPlatform(const GameManager* gameManager) {
    if (gameManager && gameManager->isGameOver) return nullptr;
    const size_t before = platforms.size();
    Platform* p = Take(platforms, countPlatformSpawn, platformTemplate, kNoRotation);
    // A changed size means Take has just built this disc, so it missed the InitListeners pass in
    // StartUp and needs its own.
    if (p && platforms.size() != before) p->InitListeners();
    return p;
}

PoolManagerElementTextScore* PoolManager::GetTextScoreAndPerfect() {
    auto* t = Take(scoreAndPerfectTexts, countTextScoreSpawn, textScore, kNoRotation);
    // Stops routines left from an earlier showing, which could otherwise move, fade or hide the
    // label during its next one.
    if (t) t->StopTweens();
    return t;
}

PoolManagerElementDiamondParticle* PoolManager::GetDiamondParticle() {
    auto* d = Take(diamondParticles, countDiamondParticleSpawn, diamondParticle, kDiamondEuler);
    if (d) d->StopAllRoutines();
    return d;
}

PoolManagerElementExplosionParticle* PoolManager::GetExplosionParticle() {
    auto* e = Take(explosionParticles, countExplosionParticleSpawn, explosionParticle, kNoRotation);
    if (e) e->StopAllRoutines();
    return e;
}

PoolManagerElementExplosionConfetti* PoolManager::GetExplosionConfettiParticle() {
    auto* c = Take(explosionConfettiParticles, countConfettiParticleSpawn,
                   explosionConfettiParticle, kNoRotation);
    if (c) c->StopAllRoutines();
    return c;
}

Bot* PoolManager::GetBot() {
    for (Bot* b : bots)
        if (!b->gameObject()->activeSelf()) return b;
    Bot* b = MakeBot(int(bots.size()));
    if (b) bots.push_back(b);
    return b;
}

// Recalls all bots, even those racing, then picks a random set. The result points to a member list
// that the next call overwrites; it is null for a count of zero or less, after the recall has been
// done.
std::vector<Bot*>* PoolManager::GetBots(int numberOfBotsNeeded) {
    listBotFinded.clear();
    for (Bot* b : bots) {
        b->gameObject()->SetActive(false);
        b->canSpeedUp = false;
    }
    // Shuffling the pool itself makes its first entries a random pick without repeats.
    Util::Shuffle(bots);
    if (numberOfBotsNeeded <= 0) return nullptr;
    const size_t need = size_t(numberOfBotsNeeded);
    for (size_t i = 0; i < bots.size() && i < need; ++i) listBotFinded.push_back(bots[i]);
    while (listBotFinded.size() < need) {
        // The shortfall is built new: asking for 32 with 30 in the pool makes two, named "Bot 30"
        // and "Bot 31".
        Bot* b = MakeBot(int(bots.size()));
        if (!b) break;  // no template: hand out what there is
        bots.push_back(b);
        listBotFinded.push_back(b);
    }
    return &listBotFinded;
}

// Puts objects back by deactivating them; the lists keep their size and the counters their turn.
void PoolManager::Reset() {
    for (Bot* b : bots) {
        b->StopAllRoutines();
        b->gameObject()->SetActive(false);
    }
    for (auto* t : scoreAndPerfectTexts) {
        t->StopTweens();
        t->gameObject()->SetActive(false);
    }
    for (Platform* p : platforms) p->gameObject()->SetActive(false);
    for (auto* d : diamondParticles) {
        d->gameObject()->SetActive(false);
        // Clearing also drops the effect's alive flag, so on its next activation Update does not
        // take it for a spent burst before it has played.
        d->particle.Clear();
    }
    for (auto* e : explosionParticles) {
        e->gameObject()->SetActive(false);
        e->particle.Clear();
    }
}

void PoolManager::OnSceneLoaded() {
    rt::World& w = world();
    Trim(platforms, numberOfPlatformToSpawnedAtStart, w);
    Trim(diamondParticles, numberOfDiamondParticlesToSpawnedAtStart, w);
    Trim(explosionParticles, numberOfExplosionParticlesToSpawnedAtStart, w);
    Trim(explosionConfettiParticles, numberOfConfettiParticlesToSpawnedAtStart, w);
    Trim(scoreAndPerfectTexts, numberOfTextScoresToSpawnedAtStart, w);
}
