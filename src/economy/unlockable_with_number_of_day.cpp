/*
 * Ties the item to the days since the first start, which day() supplies to both the condition and
 * the gauge.
 */
#include "economy/unlockable_with_number_of_day.h"

#include "economy/first_start_date.h"

namespace Tobrelle::Shop {

int UnlockableWithNumberOfDay::day() {
    return FirstStartDate::DaysSinceFirstStart();
}

bool UnlockableWithNumberOfDay::IsUnlocked() {
    return isAlreadyUnlocked() || day() >= target;
}

std::string UnlockableWithNumberOfDay::GetDescription() {
    std::string fallback = "Play {0} days";
    // Swaps the three characters of "{0}": target 7 gives "Play 7 days".
    fallback.replace(fallback.find("{0}"), 3, std::to_string(target));
    return Translated("PLAY_X_DAYS", fallback);
}

}  // namespace Tobrelle::Shop
