#pragma once
// The race field of one run: the racers (the ball first, then the bots), placed at the start
// and ranked by how far along the road they are. Lives beside the run controller, which calls
// InitRace when a run is prepared or the mode switches, and UpdateRanking at every bounce.
#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/text.h"
#include "race/ranking.h"

class RaceField : public rt::Component {
  public:
    RT_COMPONENT(RaceField)
    RaceField() = default;
    RaceField(const RaceField& o) : rt::Component(o), playerRankLabel(o.playerRankLabel) {}

    static inline RaceField* instance = nullptr;

    std::vector<rt::Ref<Ranking>> listRace;
    int numOfRacer = 0;
    // The interface label that shows the ball's rank; the menu's by default.
    rt::Ref<rt::Text> playerRankLabel;
    static inline rt::Ref<rt::Text> menuRankLabel;
    // A bot has finished first in this run (the loss is counted once).
    bool raceLost = false;

    // The field beside this run controller, made on first use.
    static RaceField* For(rt::Component* runController);

    // Outside races: no bots. In races: the ball's ranking, then one bot a frame, bot i placed
    // on row 3i + 1 and allowed to boost when i is a multiple of 4. The set-up routine runs on
    // the run controller, so stopping its routines stops the set-up too.
    void InitRace(rt::Component* runController, bool isGameOver);
    // Sorts by z and shows rank 1 on the racer furthest along.
    void UpdateRanking();
    // The ball's ranking, added to the ball when it has none.
    Ranking* PlayerRanking();
    // Every bot of the field in a model of its own: none the player's, none another bot's
    // while there are models to spare.
    void DressBots();
    // The same for one bot joining the field: it keeps its model unless the player or another
    // racer wears it; the others are left as they are.
    void DressBot(Ranking* bot);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    rt::Routine SetUpBots();
    void OnCharacterChanged(const std::string&) { DressBots(); }
    rt::RoutineHandle setUp_;
    rt::Ref<rt::Component> setUpOwner_;
};
