/*
 * Keeps a label in step with the saved best score on scene loads. Start subscribes and also calls
 * OnSceneLoaded itself, so the first text does not wait for the event.
 */
#include "scoring/best_score_text.h"

#include "core/listener_manager.h"
#include "core/util.h"
#include "platform/runtime/scene_object.h"
#include "scoring/term.h"

std::string BestScoreText::Compose(int bestScore) {
    if (bestScore == 0) return Scoring::Term("SWIPE_TO_MOVE", "Hold and drag to steer");
    return Scoring::Term("BEST_SCORE", "Best score") + ":\n" + std::to_string(bestScore);
}

void BestScoreText::Start() {
    ListenerManager::onSceneLoaded->AddListener<&BestScoreText::OnSceneLoaded>(this);
    OnSceneLoaded();
}

void BestScoreText::OnDestroy() {
    ListenerManager::onSceneLoaded->RemoveListener<&BestScoreText::OnSceneLoaded>(this);
}

void BestScoreText::OnSceneLoaded() {
    text = Compose(Util::GetBestScore());
    if (bestScoreText && gameObject()->activeInHierarchy()) bestScoreText->text = text;
}

// Catches up with a text that OnSceneLoaded composed while the object was inactive.
void BestScoreText::OnEnable() {
    if (bestScoreText && !text.empty()) bestScoreText->text = text;
}
