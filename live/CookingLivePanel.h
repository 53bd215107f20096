#pragma once
// The cooking live session (GamePlayLivePanel): the one to three dishes of the run on the
// streamer's table, placed by how many there are, in the order they were cooked; the viewer
// comments beside the stream; a phone button that takes a flash photo; a settings button with
// the way home. When every dish on the table is finished, the results screen opens after
// _delayToNext seconds of real time (200 coins; the results screen pays them) and this screen
// hides. Opened by UIManager::ShowGamePlayLivePanel, which activates it: it sets itself up on
// every showing.
#include "core/DataCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "live/LiveItemMukbang.h"
#include "shell/IntroOuttro.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class UIImage;
} // namespace engine
class CharacterCtrl;
class VirtualCommentCtrl;

class GamePlayLivePanel : public engine::Component, public IScreen {
public:
    static constexpr int kRewardCoins = 200;

    engine::Handle<engine::Button> _phoneBtn;
    engine::Handle<VirtualCommentCtrl> _virtualCommentCtrl; // optional
    engine::Handle<CharacterCtrl> _character;
    engine::Handle<engine::UIImage> _flash;
    float _delayToNext = 1.2f;
    std::string _bgm; // clip name of the session's music
    engine::Handle<engine::Button> _setting;
    // The three dish objects on the table: fried chicken, noodles, drink.
    std::array<engine::Handle<engine::GameObject>, 3> _attachments;
    std::vector<engine::Handle<engine::RectTransform>> _attachOneFood, _attachTwoFood,
        _attachThreeFood;
    float flashInDuration = 0.05f;
    float flashOutDuration = 0.2f;
    bool isFlashing = false;

    void ShowPanel();
    void ShowIntro(UICallback onCompleted) override;
    void ShowOuttro(UICallback onCompleted) override;
    void SetupForMainGamePlay();
    void SetItemMukbangForMainGamePlay(CookMode mode, std::shared_ptr<const MukbangItemSO> item,
                                       const LiveItemMukbang::DecorList* decorItems,
                                       engine::RectTransform* attachPoint);
    void OnDone(ItemMukbang* item);
    void PlayFlash();
    void OnSetting();

    const std::vector<engine::Handle<ItemMukbang>>& MukbangItems() const { return _mukbangItems; }
    // The dish object of a cook mode (none for a mode without one).
    LiveItemMukbang* DishOf(CookMode mode) const;
    // Every dish is eaten and the results screen is on its way.
    bool IsResultsPending() const { return _toResults.IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const std::vector<engine::Handle<engine::RectTransform>>* PlacementFor(size_t dishes) const;
    void OpenResults();
    void PopServed(CookMode mode, int order);
    void BackHomeFromSetting();
    void EndFlash();

    std::vector<engine::Handle<ItemMukbang>> _mukbangItems;
    engine::Tween _toResults;
    engine::Tween _flashTween;
    bool _startComments = false;
};
