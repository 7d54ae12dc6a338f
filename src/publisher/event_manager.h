#pragma once
// The game's analytics events. Each builds its values in a fixed key order and hands them to
// the analytics sink; building or sending never lets an error reach the game.
#include <string>

class EventManager {
  public:
    static void OnGameStart();
    static void OnGameOver(int score, bool useAContinue);
    static void OnClickedWheelOfFortune(int level);
    static void OnClickedDailyReward(int day);
    static void OnClicked(const std::string& buttonName);
    static void OnUnlockCharacter(const std::string& name);
    static void OnUnlockPlatform(const std::string& name);
    static void OnUnlockWorldBuilder(int worldbuilder_number);
};
