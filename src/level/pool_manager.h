#pragma once
// Every object the game shows many times: built one per frame behind the loading cover,
// handed out round-robin (skipping ones still in use), grown only when all are in use and
// trimmed back after each scene load. An object is in use exactly while it is active.
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"

class Platform;
class Bot;
class GameManager;
class LoadNextScene;
class PoolManagerElementDiamondParticle;
class PoolManagerElementExplosionParticle;
class PoolManagerElementExplosionConfetti;
class PoolManagerElementTextScore;

class PoolManager : public rt::Component {
  public:
    RT_COMPONENT(PoolManager)
    PoolManager() = default;
    PoolManager(const PoolManager& o);

    static inline PoolManager* instance = nullptr;

    static constexpr int numberOfBotsToSpawnedAtStart = 30;
    static constexpr int numberOfPlatformToSpawnedAtStart = 100;
    static constexpr int numberOfTextScoresToSpawnedAtStart = 5;
    static constexpr int numberOfDiamondParticlesToSpawnedAtStart = 5;
    static constexpr int numberOfExplosionParticlesToSpawnedAtStart = 3;
    static constexpr int numberOfConfettiParticlesToSpawnedAtStart = 3;

    std::vector<Platform*> platforms;
    std::vector<PoolManagerElementDiamondParticle*> diamondParticles;
    std::vector<PoolManagerElementExplosionParticle*> explosionParticles;
    std::vector<PoolManagerElementExplosionConfetti*> explosionConfettiParticles;
    std::vector<PoolManagerElementTextScore*> scoreAndPerfectTexts;
    rt::Ref<rt::SceneObject> botTemplate;
    std::vector<Bot*> bots;
    rt::Ref<rt::SceneObject> textScore;
    rt::Ref<rt::SceneObject> platformTemplate;
    rt::Ref<rt::SceneObject> diamondParticle;
    rt::Ref<rt::SceneObject> explosionParticle;
    rt::Ref<rt::SceneObject> explosionConfettiParticle;
    rt::Ref<LoadNextScene> m_LoadNextScene;
    int countPlatformSpawn = 0;
    std::vector<Bot*> listBotFinded;
    int countTextScoreSpawn = 0;
    int countDiamondParticleSpawn = 0;
    int countExplosionParticleSpawn = 0;
    int countConfettiParticleSpawn = 0;

    // Null while the run is over (the counter does not move then).
    Platform* GetPlatform(const GameManager* gameManager);
    PoolManagerElementTextScore* GetTextScoreAndPerfect();
    PoolManagerElementDiamondParticle* GetDiamondParticle();
    PoolManagerElementExplosionParticle* GetExplosionParticle();
    PoolManagerElementExplosionConfetti* GetExplosionConfettiParticle();
    Bot* GetBot();
    std::vector<Bot*>* GetBots(int numberOfBotsNeeded);
    void Reset();
    void OnSceneLoaded();

    // True once the start-up sequence has registered its scene hook.
    bool startUpDone() const { return startUpDone_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    rt::Routine StartUp();
    template <class T>
    T* Make(const rt::Ref<rt::SceneObject>& tmpl, int index, rt::Vec3 euler);
    template <class T>
    T* Take(std::vector<T*>& list, int& counter, const rt::Ref<rt::SceneObject>& tmpl,
            rt::Vec3 euler);
    Bot* MakeBot(int index);

    std::vector<rt::Ref<rt::SceneObject>> warmObjects_;  // index-0 objects shown during loading
    bool startUpDone_ = false;
};
