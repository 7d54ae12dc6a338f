#include "challenges/create_challenge_grid.h"

#include <algorithm>

#include "challenges/button_challenge.h"
#include "challenges/challenge.h"
#include "core/listener_manager.h"
#include "platform/runtime/scene_object.h"
#include "platform/tween/shortcuts.h"

using LM = ListenerManager;

rt::Vec3 CreateChallengeGrid::TurnFor(CHALLENGE_CAMERA challengeCamera) {
    switch (challengeCamera) {
        case CHALLENGE_CAMERA::CAMERA_INVERT:
            return {180, 0, 0};
        case CHALLENGE_CAMERA::CAMERA_ORTHO:
            return {30, 30, 30};
        default:
            return {0, 0, 0};
    }
}

void CreateChallengeGrid::Awake() {
    instance = this;
    // From creation rather than from the first start: the grid sits in the screen, which is
    // closed (inactive) most of the time, and must follow every choice of camera kind.
    LM::onClickedChallengeCameraType->AddListener<&CreateChallengeGrid::OnChangeChallengeCamera>(
        this);
}

void CreateChallengeGrid::OnDestroy() {
    LM::onClickedChallengeCameraType->RemoveListener<&CreateChallengeGrid::OnChangeChallengeCamera>(
        this);
    if (instance == this) instance = nullptr;
}

void CreateChallengeGrid::DOAction() {
    Challenge* challenge = Challenge::instance;
    if (challenge) challenge->ApplyChallengeList();
    m_ButtonChallenge.clear();
    // The screen is usually closed (inactive) when the grid refreshes.
    gameObject()->GetComponentsInChildren(m_ButtonChallenge, true);
    // Without a challenge controller there are no levels to show: the buttons keep what they
    // showed last.
    levels = challenge ? challenge->levels : std::vector<std::shared_ptr<ChallengeLevel>>{};
    const size_t n = std::min(m_ButtonChallenge.size(), levels.size());
    for (size_t i = 0; i < n; ++i) {
        levels[i]->challengeCamera = m_CHALLENGE_CAMERA;
        m_ButtonChallenge[i]->Refresh(levels[i], m_CHALLENGE_CAMERA, int(i));
    }
}

void CreateChallengeGrid::OnChangeChallengeCamera(CHALLENGE_CAMERA challengeCamera) {
    const rt::Vec3 turn = TurnFor(challengeCamera);
    // A new choice takes over from a turn still running; the buttons' other tweens go on.
    for (rt::Tween& t : turns_) t.Kill();
    turns_.clear();
    const float scale = challengeCamera == CHALLENGE_CAMERA::CAMERA_ORTHO ? orthoScale : 1.0f;
    for (rt::SceneObject* child : gameObject()->children()) {
        turns_.push_back(rt::DOLocalRotate(&child->transform(), turn, kTurnDuration,
                                           rt::RotateMode::FastBeyond360)
                             .SetRealClock());
        turns_.push_back(rt::DOScale(&child->transform(), scale, kTurnDuration).SetRealClock());
    }
    m_CHALLENGE_CAMERA = challengeCamera;
    DOAction();
}

void CreateChallengeGrid::SettleTurn() {
    const rt::Vec3 turn = TurnFor(m_CHALLENGE_CAMERA);
    const float scale = m_CHALLENGE_CAMERA == CHALLENGE_CAMERA::CAMERA_ORTHO ? orthoScale : 1.0f;
    for (rt::SceneObject* child : gameObject()->children()) {
        child->transform().SetLocalEulerAngles(turn);
        child->transform().SetLocalScale({scale, scale, scale});
    }
}
