/*
 * Hands the notes over by swapping with an empty list, so each is reported once.
 */
#include "bot/ScreenVisit.h"

std::vector<std::string> ScreenVisit::TakeWins() {
    std::vector<std::string> wins;
    wins.swap(wins_);
    return wins;
}
