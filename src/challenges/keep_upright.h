#pragma once
// Keeps a card's face level while the card turns: the grid turns the cards for the inverted
// and flat camera kinds, and the card shows the turn while its texts stay readable and in
// place. Each frame this object takes the opposite of its parent's turn in the screen's plane
// (the only turn the interface draws); with showTurn it takes its grandparent's turn instead,
// so an icon on the level face still spins in place with its card.
#include "platform/runtime/component.h"

class KeepUpright : public rt::Component {
  public:
    RT_COMPONENT(KeepUpright)
    bool showTurn = false;

  protected:
    void LateUpdate() override;
};
