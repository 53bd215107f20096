/*
 * Turns stored login progress, player level and mail count into plain flags. HomeDaily condenses
 * the stored values first, and HomeGates::For combines them with the level, touching no widgets or
 * settings itself.
 */
#include "meta/HomeGates.h"

#include "core/DateTime.h"
#include "core/StoredSettings.h"
#include "engine/core/Log.h"

#include <tuple>

HomeDaily HomeDaily::FromStored(const engine::CalendarDate& today) {
    return From(StoredSettings::GetLastLoginDate(), StoredSettings::GetCurrentClaimed(), today);
}

HomeDaily HomeDaily::From(const std::string& lastLoginDate, int currentClaimed,
                          const engine::CalendarDate& today) {
    HomeDaily d;
    // Set before the early returns, so a finished cycle counts even with no readable date.
    d.cycleComplete = currentClaimed >= DayCount;
    if (lastLoginDate.empty()) return d;
    auto last = DateTime::FromIso(lastLoginDate);
    if (!last) {
        // An unreadable date counts as never: the worst case is one extra offer of the popup.
        engine::Log::Warning("Last login date is not a date: {0}", lastLoginDate);
        return d;
    }
    // Compares year, then month, then day: a last login of 2 March against 28 February is later,
    // because the month decides before the day.
    d.takenToday = std::tie(last->Year, last->Month, last->Day) >=
                   std::tie(today.year, today.month, today.day);
    return d;
}

HomeGates HomeGates::For(int level, const HomeDaily& daily, size_t waitingMails) {
    HomeGates g;
    g.level = level;
    g.decor = level >= WardrobeLevel;
    g.pet = level >= PetLevel;
    g.blindShip = level >= BlindShipLevel;
    g.travel = level >= TravelLevel;
    g.partTimeJob = level >= PartTimeJobLevel;
    g.canteen = level >= CanteenLevel;
    g.supermarketOpen = level >= SupermarketLevel;
    g.roomDecorOpen = level >= RoomDecorLevel;
    // No level test here: the badge sits inside the daily button and is hidden with it.
    g.dailyBadge = !daily.takenToday && !daily.cycleComplete;
    g.dailyButton = level >= DailyLevel && !daily.cycleComplete;
    g.dailyAutoOpen = g.dailyButton && !daily.takenToday;
    g.mailButton = level >= MailLevel;
    g.mailBadge = waitingMails > 0;
    return g;
}
