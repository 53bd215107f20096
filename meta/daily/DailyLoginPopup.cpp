/*
 * Decides whether a daily reward is due, pays it and shows the result in the popup. LoadData
 * brings the settings level with the save and copies them into _currentClaimed and _lastLoginDate,
 * the two fields that the tests for a due reward read. ShowDailyPopup must run before OnClaim has
 * any effect, since it loads that state, fetches the wardrobe items and sets up the slots. A claim
 * goes from OnClaim to GiveReward, which writes the save first and moves on the fields and the
 * settings after that.
 */
#include "meta/daily/DailyLoginPopup.h"

#include "core/DataManager.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Sprite.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "meta/HomeGates.h"
#include "meta/HomePanel.h"
#include "meta/RewardFlight.h"
#include "meta/daily/DailyRewardSlot.h"
#include "shell/AudioManager.h"
#include "shell/DataManagerComponent.h"
#include "shell/ItemDecorManager.h"
#include "shell/UIManager.h"

#include <algorithm>
#include <tuple>

namespace {

DataManager* Data() {
    return DataManagerComponent::HasInstance() ? DataManagerComponent::Current() : nullptr;
}

// Clamped on reading, so a stored 12 counts as 7 and a stored -4 as 0; the stored value itself is
// left alone.
int StoredClaimed() {
    return std::clamp(engine::Prefs::GetInt(DailyLoginPopup::CURRENT_CLAIMED, 0), 0,
                      DailyLoginPopup::DayCount);
}

HomePanel* Home() {
    return UIManager::HasInstance()
               ? dynamic_cast<HomePanel*>(UIManager::Instance()->_homePanel.Get())
               : nullptr;
}

// Goes through engine::Time::Today, as IsNewDay does, so an overridden date governs both the stamp
// and the comparison.
DateTime Now() {
    engine::CalendarDate d = engine::Time::Today();
    DateTime t;
    t.Year = d.year;
    t.Month = d.month;
    t.Day = d.day;
    t.Hour = d.hour;
    t.Minute = d.minute;
    t.Second = d.second;
    return t;
}

} // namespace

bool DailyLoginPopup::IsComplete() {
    return StoredClaimed() >= DayCount;
}

// Moves the settings forward only. With 4 in the save and 3 in the settings, the settings become 4
// with today's date, so nothing more is due today; with 0 in the save and 3 in the settings,
// nothing changes.
bool DailyLoginPopup::CatchUpWithSave() {
    DataManager* data = Data();
    if (!data) return false;
    int saved = std::clamp(data->Savegame().DailySavegame.TotalDayLogin, 0, DayCount);
    if (saved <= StoredClaimed()) return false;
    engine::Log::Warning("Daily reward {0} is in the save but not in the settings", saved);
    engine::Prefs::SetString(LAST_CLAIMED_DATE, Now().ToIso());
    engine::Prefs::SetInt(CURRENT_CLAIMED, saved);
    engine::Prefs::Save();
    return true;
}

// Catching up has to come first, or the fields would be filled from settings that lag behind the
// save.
bool DailyLoginPopup::LoadData() {
    CatchUpWithSave();
    _currentClaimed = StoredClaimed();
    std::string text = engine::Prefs::GetString(LAST_CLAIMED_DATE, "");
    _lastLoginDate = text.empty() ? std::nullopt : DateTime::FromIso(text);
    if (!text.empty() && !_lastLoginDate)
        engine::Log::Warning("Last login date is not a date: {0}", text);
    return true;
}

bool DailyLoginPopup::IsNewDay() const {
    if (!_lastLoginDate) return true;
    engine::CalendarDate today = engine::Time::Today();
    // Compares year, then month, then day, and ignores the time: 2026-12-31 23:50 is before
    // 2027-01-01 00:05, although the month and day numbers are smaller.
    return std::tie(_lastLoginDate->Year, _lastLoginDate->Month, _lastLoginDate->Day) <
           std::tie(today.year, today.month, today.day);
}

// Not a plain query: it reloads both fields and, through LoadData, may write the settings.
bool DailyLoginPopup::IsClaimed() {
    LoadData();
    return !IsNewDay();
}

void DailyLoginPopup::ShowDailyPopup() {
    LoadData();
    _isLoaded = true;
    ShowPopup(nullptr);
    // Comes after ShowPopup, because the pictures of the wardrobe days are taken from the lists it
    // fetches.
    RefreshSlots();
}

void DailyLoginPopup::ShowPopup(UICallback callbackOnComplete) {
    FetchWardrobeRewards();
    Popup::ShowPopup(std::move(callbackOnComplete));
}

// Init wipes a slot's marks, so the claimed state and the highlight are set after it.
void DailyLoginPopup::RefreshSlots() {
    for (int d = 0; d < static_cast<int>(_dailySlots.size()); ++d) {
        auto* slot = _dailySlots[d].Get();
        if (!slot) continue;
        if (d == OutfitDay || d == HairDay) {
            const auto& items = d == OutfitDay ? bodyData : hairData;
            slot->Init(items.empty() ? nullptr
                                     : engine::AssetStore::Find<engine::Sprite>(items.front().icon),
                       d);
        } else {
            slot->Init(d < static_cast<int>(_dayRewards.size()) ? _dayRewards[d] : 0, d);
        }
        if (d < _currentClaimed) slot->SetClaimed();
    }
    // With 3 taken, slot 3 is lit when a reward is due and slot 2, the one just taken, when it is
    // not. The range check below leaves all slots dark for -1 (none taken, none due) and for 7
    // (all taken, a later day).
    int light = IsNewDay() ? _currentClaimed : _currentClaimed - 1;
    if (light >= 0 && light < static_cast<int>(_dailySlots.size()))
        if (auto* slot = _dailySlots[light].Get()) slot->SetCurrentClaim();
    if (auto* b = _claimBtn.Get()) b->gameObject()->SetActive(CanClaim());
}

void DailyLoginPopup::OnClaim() {
    // The button's test and the badge's are the same: nothing is due on a day already taken.
    if (!_isLoaded || !CanClaim()) return;
    // Kept before GiveReward, which moves _currentClaimed on to the next day.
    int day = _currentClaimed;
    if (!GiveReward(day)) return;
    // The callback runs after the tick animation, when the popup may be gone, so it holds a handle
    // instead of this.
    engine::Handle<DailyLoginPopup> self(this);
    if (day < static_cast<int>(_dailySlots.size()))
        if (auto* slot = _dailySlots[day].Get())
            slot->SetClaimToDay([self] {
                if (auto* p = self.Get()) p->HideDailyLogin();
            });
    if (auto* b = _claimBtn.Get()) b->gameObject()->SetActive(false);
}

bool DailyLoginPopup::GiveReward(int day) {
    if (day < 0 || day >= static_cast<int>(_dayRewards.size())) return false;
    DataManager* data = Data();
    if (!data) return false;
    if (day == OutfitDay || day == HairDay) UnlockWardrobeReward(day);
    // A negative table entry pays nothing instead of taking coins away.
    int32_t reward = std::max(_dayRewards[day], 0);
    int claimed = std::clamp(_currentClaimed + 1, 0, static_cast<int>(_dailySlots.size()));
    // Coins and the day in one write: both reach the disk or neither does.
    if (!data->ClaimDailyReward(reward, claimed)) {
        engine::Log::Warning("Daily reward not written: the day stays open");
        if (UIManager::HasInstance()) UIManager::Instance()->ShowNotify(NotSaved);
        return false;
    }
    // The coins are already in the balance here; the flight only shows them, starting from the
    // day's slot or, without one, from the popup.
    if (reward > 0) {
        engine::GameObject* from = gameObject();
        if (day < static_cast<int>(_dailySlots.size()) && _dailySlots[day])
            from = _dailySlots[day]->gameObject();
        reward_flight::FlySavedCoinsHome(reward_flight::CentreOf(from), reward, false);
    }
    if (_tickSound && AudioManager::HasInstance())
        AudioManager::Instance()->PlaySoundEffect(_tickSound);
    // Memory moves on only after the save was written, so after a failed write CanClaim still
    // holds and the same day can be tried again.
    _currentClaimed = claimed;
    _lastLoginDate = Now();
    SaveLoginData();
    // Has to follow SaveLoginData, because the home badge is worked out from the stored settings.
    if (auto* home = Home()) home->CheckDailyNotifi();
    return true;
}

void DailyLoginPopup::SaveLoginData() {
    engine::Prefs::SetString(LAST_CLAIMED_DATE, _lastLoginDate ? _lastLoginDate->ToIso() : "");
    engine::Prefs::SetInt(CURRENT_CLAIMED, _currentClaimed);
    engine::Prefs::Save();
}

void DailyLoginPopup::HideDailyLogin() {
    HidePopup(_callOnCloseDone);
}

void DailyLoginPopup::FetchWardrobeRewards() {
    // Emptied before the manager is looked for, so without one no items from an earlier opening
    // remain.
    bodyData.clear();
    hairData.clear();
    if (!ItemDecorManager::HasInstance()) return;
    auto* decor = ItemDecorManager::Instance();
    bodyData = decor->GetItemByUnlockType(TypeItemDecor::body, TypeUnlockItemDecor::loginreward);
    hairData = decor->GetItemByUnlockType(TypeItemDecor::hair, TypeUnlockItemDecor::loginreward);
}

bool DailyLoginPopup::UnlockWardrobeReward(int day) {
    // Any day other than OutfitDay selects the hairstyle, so the caller must pass one of the two
    // wardrobe days.
    const auto& items = day == OutfitDay ? bodyData : hairData;
    if (items.empty() || !ItemDecorManager::HasInstance()) {
        engine::Log::Warning("No login-reward item for day {0}", day + 1);
        return false;
    }
    // Unlocked and worn at once (the manager saves).
    ItemDecorManager::Instance()->UnlockAndEquipItem(
        day == OutfitDay ? TypeItemDecor::body : TypeItemDecor::hair, items.front().id);
    return true;
}
