#include "shell/button_ghost.h"

#include "core/saved_state.h"

void ButtonGhost::ShowMark() {
    if (imageNO) imageNO->SetActive(!Saved::ButtonGhost.Get());
}

void ButtonGhost::OnClicked() {
    Saved::ButtonGhost.Set(!Saved::ButtonGhost.Get());
    Prefs::Save();
    ShowMark();
}
