/*
 * Keeps the badge's name, level, experience bar and avatar in line with the save, and builds those
 * parts. Enabling subscribes to renames and then reads everything afresh; disabling stops the
 * avatar and unsubscribes. A rename notice only triggers a new read of the name, so the save has
 * to be updated before the notice goes out. Build sets the handles while the object is inactive,
 * because waking it runs OnEnable, which uses them. The avatar and bar helpers are static and work
 * without a badge.
 */
#include "meta/UserProfile.h"

#include "core/LevelUtils.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/Skin.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/LevelProcessCtrl.h"
#include "meta/SettingArt.h"
#include "shell/DataManagerComponent.h"
#include "shell/Observer.h"
#include "shell/ScenesKit.h"

#include <fmt/format.h>

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

namespace {

// Null while no data component exists. Callers check for it and leave their texts as they are.
DataManager* Data() {
    return DataManagerComponent::HasInstance() ? DataManagerComponent::Current() : nullptr;
}

// Adding and removing both use this, so RemoveObserver gets the same object and method that were
// registered.
ObserverCallback NameListener(UserProfile* p) {
    return {p, &UserProfile::OnChangeName};
}

} // namespace

// Runs on each enabling, so a rename missed while the badge was disabled is picked up here.
void UserProfile::OnEnable() {
    if (Observer::HasInstance())
        Observer::Instance()->AddObserver(ObserverTopics::OnChangeName, NameListener(this));
    if (auto* data = Data()) {
        OnChangeName();
        if (auto* t = _levelTxt.Get())
            t->SetText(fmt::format("Level {0}", data->LevelSavegame().Level));
    }
    DressAvatar(_skeletonAvt.Get());
    // Has to come after the level text above: it replaces "Level 2" with the bare "2" that the
    // small badge shows.
    LoadProfile();
}

void UserProfile::OnDisable() {
    // Stops the idle loop; DressAvatar starts it again at the next enabling.
    if (auto* avatar = _skeletonAvt.Get()) avatar->State().ClearTracks();
    if (Observer::HasInstance())
        Observer::Instance()->RemoveObserver(ObserverTopics::OnChangeName, NameListener(this));
}

void UserProfile::OnChangeName() {
    auto* data = Data();
    if (auto* t = _userNameTxt.Get(); t && data) t->SetText(data->UserInfo().UserName);
}

// The bar's maximum is the experience the current level asks for in the table. With level 2, 1
// experience and a requirement of 3, the bar gets maximum 3 and value 1.
void UserProfile::LoadProfile() {
    auto* data = Data();
    if (!data) return;
    const auto& level = data->LevelSavegame();
    if (auto* t = _levelTxt.Get()) t->SetText(fmt::format("{0}", level.Level));
    auto* bar = _levelProcess.Get();
    if (!bar) return;
    const LeveData* row = nullptr;
    // The row stays null both when there is no table and when the table has no entry for the
    // level; either way a warning is logged and the maximum becomes 0.
    if (auto* table = data->LevelTable())
        row = LevelUtils::GetExpDataByLevel(table->LevelDatas, level.Level);
    if (!row) engine::Log::Warning("No level table row for level {0}", level.Level);
    bar->SetMaxValue(row ? static_cast<float>(row->ExpComplete) : 0.0f);
    bar->SetCurrentValue(static_cast<float>(level.Exp));
}

// Does nothing until the graphic has skeleton data, since the skins are looked up in it.
void UserProfile::DressAvatar(engine::SkeletonGraphic* avatar) {
    if (!avatar || !avatar->SkeletonDataShared()) return;
    if (auto* data = Data()) {
        const auto& worn = data->SkinCollectionSavegame();
        // Builds the skin's name from kind and id: hair with id 3 gives "hair/3", and an empty
        // slot falls back to the given default, such as "hair/0".
        auto part = [](const char* kind, const std::optional<SkinSavegame>& s, const char* none) {
            return s ? fmt::format("{0}/{1}", kind, s->Id) : std::string(none);
        };
        // The three parts are merged into one skin because the skeleton is given a single one. A
        // name the skeleton doesn't know is skipped, so an unknown id costs that part and not the
        // whole outfit.
        engine::Skin outfit("avatar-outfit");
        for (const std::string& name :
             {part("hair", worn.EquippedHair, "hair/0"), part("body", worn.EquippedBody, "body/0"),
              part("hat", worn.EquippedHat, "hat/none")})
            if (const engine::Skin* s = avatar->GetSkeleton().FindSkin(name)) outfit.AddSkin(*s);
        avatar->GetSkeleton().SetSkin(outfit);
        // Resets the slots once the skin is changed, so they take their attachments from the new
        // outfit.
        avatar->GetSkeleton().SetSlotsToSetupPose();
    }
    // Outside the data check, so the avatar idles even when there is no save to dress it from.
    avatar->State().SetAnimation(0, "Idle", true);
}

// ------------------------------------------------------------------------------------ layout

LevelProcessCtrl* UserProfile::BuildLevelBar(GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    auto* root = kit::Node("LevelProcess", parent, anchor, pos, size);
    kit::Picture(root, "progress_back")->SetRaycastTarget(false);
    auto* fillGo = kit::Node("Fill", root, {0.5f, 0.5f}, {0, 0}, size);
    engine::RectOf(fillGo)->Stretch();
    auto* fill = kit::Picture(fillGo, "progress_fill");
    // A filled image reveals part of the pill instead of squeezing it, so its rounded end keeps
    // its shape.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    auto* bar = root->AddComponent<LevelProcessCtrl>();
    bar->_fill = fill;
    // The bar shows experience only: it never rolls over to a level of its own.
    bar->_maxLevel = 1;
    bar->_level = 1;
    // Sized from the bar's height and set 30 over its left end: a bar 56 high gets a star 90
    // square.
    auto* star =
        kit::Node("Star", root, {0, 0.5f}, {-30, 2}, {size.y + 34, size.y + 34}, {0, 0.5f});
    kit::Picture(star, "xp_star")->SetPreserveAspect(true);
    return bar;
}

engine::SkeletonGraphic* UserProfile::BuildAvatar(GameObject* parent, Vec2 anchor, Vec2 pos,
                                                  float size) {
    auto* frame = kit::Node("Avatar", parent, anchor, pos, {size, size});
    auto* back = kit::Picture(frame, "button_round_sky");
    back->SetColor({1, 1, 1, 0.55f});
    back->SetRaycastTarget(false);
    frame->AddComponent<engine::RectMask>();
    // The head of the streamer fills the window; the rest of the body is clipped below it.
    float scale = size / 620;
    auto* skel = kit::Node("Skeleton", frame, {0.5f, 0.5f}, {0, -600 * scale}, {size, size});
    auto* g = skel->AddComponent<engine::SkeletonGraphic>();
    g->SetSkeletonData(std::string("streamer"));
    g->SetFit(engine::SkeletonFit::None);
    g->SetScale(scale);
    g->SetRaycastTarget(false);
    // A little larger than the window, so the clip edge never peeks out.
    auto* ring = kit::Node("Frame", frame, {0.5f, 0.5f}, {0, 0}, {size + 8, size + 8});
    // Comes after the skeleton in the frame, so the ring is drawn over it.
    auto* ringImg = ring->AddComponent<engine::UIImage>();
    ringImg->SetSprite(SettingArt::AvatarFrame());
    ringImg->SetRaycastTarget(false);
    return g;
}

UserProfile* UserProfile::Build(GameObject* parent, Vec2 anchor, Vec2 pos) {
    auto* root = kit::Panel("UserProfile", parent, anchor, pos, {660, 230});
    root->SetActive(false); // wired before it wakes
    auto* profile = root->AddComponent<UserProfile>();
    profile->_skeletonAvt = BuildAvatar(root, {0, 0.5f}, {128, 4}, 180);
    auto* name = kit::Node("UserNameTxt", root, {0, 1}, {240, -34}, {390, 76}, {0, 1});
    auto* nameTxt = kit::Label(name, "", 46, kit::Ink, TextAnchor::MiddleLeft, true);
    nameTxt->SetRichText(false); // a typed name, never markup
    // A long name shrinks from 46 down to 26 to fit. The overflow setting below keeps it on one
    // line instead of breaking it.
    nameTxt->SetBestFit(true, 26, 46);
    nameTxt->SetWrap(engine::HorizontalWrap::Overflow);
    profile->_userNameTxt = nameTxt;
    auto* badge = kit::Node("LevelBadge", root, {0, 0}, {240, 30}, {96, 104}, {0, 0});
    kit::Picture(badge, "level_badge")->SetPreserveAspect(true);
    auto* lv = kit::Label(badge, "1", 44, engine::Color::White(), TextAnchor::MiddleCenter, true,
                          "LevelTxt");
    engine::RectOf(lv->gameObject())->Stretch(0, 8, 0, 0);
    lv->SetOutline(kit::Ink, 4);
    profile->_levelTxt = lv;
    profile->_levelProcess = BuildLevelBar(root, {0, 0}, {540, 82}, {250, 56});
    // Triggers OnEnable with all the handles in place, which replaces the placeholder texts when
    // there is a save.
    root->SetActive(true);
    return profile;
}
