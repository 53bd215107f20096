#pragma once
// One day of the daily-login popup: "Day N", its coins or its wardrobe item, the highlight of the
// current day, and the dimmed cover with a check mark once the day is taken.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "shell/IntroOuttro.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
class Text;
class UIImage;
} // namespace engine

class DailyRewardSlot : public engine::Component {
public:
    static constexpr float TickTime = 0.25f;

    engine::Handle<engine::GameObject> _iconRewared; // the cover of a taken day (may be absent)
    engine::Handle<engine::GameObject> _light;       // highlight of the current day
    engine::Handle<engine::UIImage> _icon;           // the wardrobe reward's picture
    engine::Handle<engine::UIImage> _tick;
    engine::Handle<engine::GameObject> _coinGroup; // coin picture and amount (may be absent)
    engine::Handle<engine::Text> _coinTxt;         // may be absent
    engine::Handle<engine::Text> _dayTxt;

    // A coin day (day is 0-based).
    void Init(int coin, int day);
    // A wardrobe day showing the item's picture (none: the day shows no picture).
    void Init(std::shared_ptr<const engine::Sprite> itemIcon, int day);
    void SetClaimed();
    void SetCurrentClaim();
    // The cover shows, the tick grows in over 0.25 s, and 0.25 s later onComplete runs.
    void SetClaimToDay(UICallback onComplete);

    bool IsClaimedShown() const;
    bool IsHighlighted() const;

private:
    void Reset(int day);
    engine::Routine ClaimToDay(UICallback onComplete);
};
