#pragma once
// How a race ends, on the run controller's side: a bot finishing first, the ball finishing
// first, and the race's score.
#include <string>

#include "platform/math/vec.h"

class GameManager;

struct RaceEndings {
    // Camera placement that looks at the finish: above and behind the flag.
    static constexpr float kCameraAboveFinish = 6.4f;
    static constexpr float kCameraBehindFinish = 13.22f;
    static constexpr float kCameraFlight = 1.0f;

    // A bot hopped past the last row: count the loss, freeze play, fly the camera to the
    // finish and end the run with the fall. Only once per run.
    static void GameOverRace(GameManager* gm);
    // Where the camera looks at the finish: the flag platform, or, before it has been laid,
    // the finish row at the road's last height.
    static rt::Vec3 FinishPoint();

    // The ball's rank is 1.
    static bool PlayerIsFirst();
    // "YOU WIN" or "YOU LOSE" in the race label; a loss with the ball's place.
    static void SetRaceText(const char* text);
    // The ball fell out of a race (no continue in races): the banner says it is lost.
    static void ShowFallLoss();
    // The label's text in the current language ("YOU WIN" and "YOU LOSE" are translated).
    static std::string Translated(const std::string& text);
    // The score of a race: 300 per race level played.
    static int RaceScore();
};
