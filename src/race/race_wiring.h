#pragma once
// Connects the race to the road's platforms and the challenge in force. The run controller's
// own links (the ball, GameOver) are set by the run controller when it wakes.
struct RaceWiring {
    static void LinkRoadAndChallenges();
};
