#pragma once
// Which home buttons a player sees and may press, from the level, the daily-login progress and
// the mailbox. Worked out in one place so the screen, its tests and the level-up screen agree.
#include "engine/core/Platform.h"

#include <string>

// The daily-login progress as the stored settings hold it.
struct HomeDaily {
    static constexpr int DayCount = 7;
    bool takenToday = false;    // the last claim was today (or a later date)
    bool cycleComplete = false; // all seven rewards taken

    // From "LastLoginDate" and "CurrentClaimed" against today's calendar date.
    static HomeDaily FromStored(const engine::CalendarDate& today);
    static HomeDaily From(const std::string& lastLoginDate, int currentClaimed,
                          const engine::CalendarDate& today);
};

struct HomeGates {
    // The first level at which each gated part of the hub opens.
    static constexpr int SupermarketLevel = 2, CanteenLevel = 2, PartTimeJobLevel = 2;
    static constexpr int WardrobeLevel = 2, DailyLevel = 2, PetLevel = 2;
    static constexpr int RoomDecorLevel = 3, BlindShipLevel = 3, MailLevel = 3, TravelLevel = 3;

    int level = 1;
    // Shown from their level (hidden below it).
    bool decor = false, blindShip = false, partTimeJob = false, canteen = false;
    bool travel = false, pet = false, mailButton = false, dailyButton = false;
    // Always shown; locked (lock icon, not pressable) below their level.
    bool supermarketOpen = false, roomDecorOpen = false;
    bool dailyBadge = false, mailBadge = false;
    // The daily-login popup opens by itself.
    bool dailyAutoOpen = false;

    static HomeGates For(int level, const HomeDaily& daily, size_t waitingMails);
};
