#pragma once
// Puts every static of the game back to its first-use value, so a new world starts fresh.
void ResetGameStatics();
