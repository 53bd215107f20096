#pragma once
// Seven daily rewards, one per calendar day (days need not follow each other): coins, an outfit on
// day 3 and a hairstyle on day 7. The progress lives in the stored settings ("LastLoginDate" as
// ISO 8601 text, "CurrentClaimed" 0..7). A day counts as taken while the stored date is today or
// later, for the claim button, the home badge and the popup opening by itself alike, so a clock
// set back waits for the calendar to pass the stored day instead of offering a claim that gives
// nothing. A claim writes its coins and the new count of rewards taken (the save's login record)
// in one save write, then the stored settings; should the game stop between the two, the next
// start sees the save ahead and brings the settings up to it (dated that day), so a day's coins
// are never lost nor paid twice.
#include "core/DateTime.h"
#include "core/ItemDecorData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "shell/Popup.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Sprite;
} // namespace engine
class DailyRewardSlot;
class UIManager;

class DailyLoginPopup : public Popup {
public:
    static constexpr const char* LAST_CLAIMED_DATE = "LastLoginDate";
    static constexpr const char* CURRENT_CLAIMED = "CurrentClaimed";
    static constexpr int DayCount = 7;
    static constexpr int OutfitDay = 2, HairDay = 6; // 0-based
    static constexpr const char* NotSaved = "Could not save. Please try again";

    std::vector<engine::Handle<DailyRewardSlot>> _dailySlots;
    engine::Handle<engine::Button> _claimBtn;
    std::vector<int32_t> _dayRewards{100, 150, 0, 200, 250, 300, 0};
    std::shared_ptr<engine::AudioClip> _tickSound;
    UICallback _callOnCloseDone;
    std::optional<DateTime> _lastLoginDate; // none: never claimed (or unreadable)
    int _currentClaimed = 0;
    bool _isLoaded = false;
    // The login-reward outfits and hairstyles in catalogue order: the first of each is the reward
    // of day 3 and day 7.
    std::vector<ItemDecorData> bodyData, hairData;

    // The stored count has reached seven.
    static bool IsComplete();
    // Reads both keys (the count clamped to 0..7, an unreadable date as never), after bringing
    // them up to a claim the save holds; always true.
    bool LoadData();
    // The save's count of rewards taken is ahead of the stored settings: they take it over,
    // dated now. Returns whether anything changed.
    static bool CatchUpWithSave();
    // The stored date is today or later.
    bool IsClaimed();
    // A later calendar day than the stored one (always true when never claimed).
    bool IsNewDay() const;
    bool CanClaim() const { return IsNewDay() && _currentClaimed < DayCount; }

    // Fresh data, the slots set up, the popup opened.
    void ShowDailyPopup();
    void ShowPopup(UICallback callbackOnComplete = nullptr) override;
    // Takes today's reward (nothing unless one is due).
    void OnClaim();
    // False (nothing given, a toast) when the save could not be written.
    bool GiveReward(int day);
    void SaveLoginData();
    void HideDailyLogin();

    static DailyLoginPopup* Build(engine::GameObject* canvas);
    static DailyLoginPopup* BuildInto(UIManager& ui, engine::GameObject* canvas);

private:
    void FetchWardrobeRewards();
    void RefreshSlots();
    bool UnlockWardrobeReward(int day);
};
