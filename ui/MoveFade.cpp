/*
 * Plays a slide, with an optional fade, from settings loaded as JSON. ShowIntro and ShowOuttro
 * differ only in the asset and ease they pass to Play, which places the element at its start and
 * runs one sequence. Both share sequence_, so at most one motion runs at a time.
 */
#include "ui/MoveFade.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

// A missing key keeps the value the struct already holds, so an asset need list only what differs.
void from_json(const nlohmann::json& j, MoveFadeSO& so) {
    so.Duration = j.value("Duration", so.Duration);
    so.Relative = j.value("Relative", so.Relative);
    so.FromFade = j.value("FromFade", so.FromFade);
    so.ToFade = j.value("ToFade", so.ToFade);
    so.UseX = j.value("UseX", so.UseX);
    so.FromX = j.value("FromX", so.FromX);
    so.ToX = j.value("ToX", so.ToX);
    so.UseY = j.value("UseY", so.UseY);
    so.FromY = j.value("FromY", so.FromY);
    so.ToY = j.value("ToY", so.ToY);
}

std::optional<MoveFadeSO> MoveFadeSO::Load(const std::string& path) {
    return engine::AssetStore::LoadData<MoveFadeSO>(path);
}

void MoveFade::ShowIntro(UICallback callbackOnComplete) {
    Play(_moveFadeIntro, _introEase, std::move(callbackOnComplete));
}

void MoveFade::ShowOuttro(UICallback callbackOnComplete) {
    Play(_moveFadeOuttro, _outtroEase, std::move(callbackOnComplete));
}

void MoveFade::OnDisable() {
    // A hidden element's motion ends where it would have ended, so its caller hears back.
    sequence_.Kill(true);
}

void MoveFade::Play(const std::optional<MoveFadeSO>& so, engine::Ease ease, UICallback callback) {
    auto* rt = engine::RectOf(gameObject());
    auto* group = GetComponent<engine::CanvasGroup>();
    // The callback still runs when nothing can be played, so a caller waiting on it is not left
    // hanging.
    if (!so || !rt || (fade_ && !group)) {
        engine::Log::Warning("MoveFade on {0}: no move asset, rect or canvas group", Name());
        if (callback) callback();
        return;
    }
    // A new play finishes the running one first, so every play calls back once.
    sequence_.Kill(true);
    // Each play is measured from anchored zero, not from where the last one ended: with UseX and
    // FromX 300 it starts at x 300.
    rt->SetAnchoredPosition({0, 0});
    engine::Vec2 c = rt->AnchoredPosition();
    engine::Vec2 start{so->UseX ? so->FromX + (so->Relative ? c.x : 0) : c.x,
                       so->UseY ? so->FromY + (so->Relative ? c.y : 0) : c.y};
    rt->SetAnchoredPosition(start);
    sequence_ = engine::Sequence::Create();
    sequence_.Append(
        engine::DOAnchorPos(rt, {c.x + so->ToX, c.y + so->ToY}, so->Duration).SetEase(ease));
    if (fade_) {
        group->SetAlpha(so->FromFade);
        // Joined rather than appended, so the fade runs alongside the move.
        sequence_.Join(engine::DOFade(group, so->ToFade, so->Duration).SetEase(ease));
    }
    sequence_.SetLink(gameObject());
    if (callback) sequence_.OnComplete(std::move(callback));
}
