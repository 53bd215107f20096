#pragma once
// Seven daily rewards, one per calendar day (days need not follow each other): coins, an outfit on
// day 3 and a hairstyle on day 7. The progress lives in the stored settings ("LastLoginDate" as
// ISO 8601 text, "CurrentClaimed" 0..7). A day counts as taken while the stored date is today or
// later, for the claim button, the home badge and the popup opening by itself alike, so a clock
// set back waits for the calendar to pass the stored day instead of offering a claim that gives
// nothing. A claim saves the coins first and marks the day only once they are on disk: quitting
// at any moment leaves the coins paid or the day still open, never neither.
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
    // Reads both keys (the count clamped to 0..7, an unreadable date as never); always true.
    bool LoadData();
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
    void GiveReward(int day);
    void SaveLoginData();
    void HideDailyLogin();

    static DailyLoginPopup* Build(engine::GameObject* canvas);
    static DailyLoginPopup* BuildInto(UIManager& ui, engine::GameObject* canvas);

private:
    void FetchWardrobeRewards();
    void RefreshSlots();
    bool UnlockWardrobeReward(int day);
};
