/*
 * Keeps a stream of made-up viewer comments running. StartComment builds a pool of hidden bubbles
 * and starts CommentLoop, which at each turn takes the next bubble round the pool, fills it with a
 * random name, line and avatar and pushes those on show up one place. _commentShowing runs from
 * oldest to newest, so trimming takes from its front. RestY holds where a bubble is heading rather
 * than where its tween has got to. Disabling stops the loop before the bubbles are destroyed.
 */
#include "live/VirtualCommentCtrl.h"

#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenVerbs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "live/LiveAudio.h"

#include <algorithm>

using engine::CanvasGroup;
using engine::GameObject;
using engine::Handle;

namespace {
// Null for a missing or empty list. The pointer goes into the asset's own list, so it is good only
// while that asset lives.
const std::string* PickText(const std::shared_ptr<const TextArraySO>& data) {
    if (!data || data->Texts.empty()) return nullptr;
    int n = static_cast<int>(data->Texts.size());
    return &data->Texts[static_cast<size_t>(engine::Random::Range(0, n))];
}

// Position and scale tweens hang on the rect, fades on the canvas group, so both are killed. A
// fade left over from Retire would switch a reused bubble off when it completed.
void StopMotion(CommentCtrl* bubble) {
    engine::TweenManager::Kill(engine::RectOf(bubble->gameObject()));
    if (auto* group = bubble->GetComponent<CanvasGroup>()) engine::TweenManager::Kill(group);
}
} // namespace

// A missing list is refused before anything is cleared. Emptying the pool here destroys no bubble;
// _made still holds them for Clear.
bool VirtualCommentCtrl::Init(std::shared_ptr<const TextArraySO> bots,
                              std::shared_ptr<const TextArraySO> comments) {
    if (!bots || !comments) return false;
    _commentShowing.clear();
    _commentQueue.clear();
    _commentPool.clear();
    _botNameData = std::move(bots);
    _showNext = true;
    return true;
}

void VirtualCommentCtrl::AddCmt(const Comment& comment) {
    if (!comment.Content.empty()) _commentQueue.push_back(comment);
}

std::string VirtualCommentCtrl::RandBotName() const {
    const std::string* name = PickText(_botNameData);
    return name ? *name : "Bot";
}

std::string VirtualCommentCtrl::RandComment() const {
    auto it = _commentDatas.find("English");
    const TextArraySO* data = it == _commentDatas.end() ? nullptr : it->second.get();
    if (!data || data->Texts.empty()) return "Hello!";
    const CommentTags onTable = _onTable ? _onTable() : CommentTags{};
    // Lines that fit what is on the table, small talk weighing 1 and a line naming something
    // there 3; never the same line twice in a row while another fits.
    _choices.clear();
    // Runs parallel to _choices, one weight per line, and both are rebuilt on each call.
    _weights.clear();
    int total = 0;
    const std::string* again = nullptr; // the line just shown, when it still fits
    for (const auto& t : data->Texts) {
        auto fit = _commentFits.find(t);
        bool tagged = fit != _commentFits.end();
        if (tagged && !comment_fits::Fits(fit->second, onTable)) continue;
        // Compared by text, so every copy of a line listed twice is held back together.
        if (t == _lastComment) {
            again = &t;
            continue;
        }
        _choices.push_back(&t);
        _weights.push_back(tagged ? 3 : 1);
        total += _weights.back();
    }
    if (_choices.empty()) return again ? *again : "Hello!"; // nothing else fits
    // With weights 1, 3, 1 the total is 5: draw 0 takes the first line, 1 to 3 the second, 4 the
    // third. A draw of 3 drops to 2 after the first weight and stops at the second, as 2 is below
    // 3. Being less than the total, the draw cannot run past the list.
    int draw = engine::Random::Range(0, total);
    size_t pick = 0;
    while (draw >= _weights[pick])
        draw -= _weights[pick++];
    _lastComment = *_choices[pick];
    return _lastComment;
}

std::shared_ptr<const engine::Sprite> VirtualCommentCtrl::RandBotAvatar() const {
    if (_botAvatarts.empty()) return nullptr;
    int n = static_cast<int>(_botAvatarts.size());
    return _botAvatarts[static_cast<size_t>(engine::Random::Range(0, n))];
}

std::pair<std::string, std::string> VirtualCommentCtrl::RandomBotAndComment() const {
    return {RandBotName(), RandComment()};
}

Comment VirtualCommentCtrl::GetCommet() const {
    RandBotName(); // drawn like every bot comment, though the record has no place for it
    Comment c;
    c.Content = RandComment();
    c.Avt = RandBotAvatar();
    c.IsUser = false;
    return c;
}

void VirtualCommentCtrl::StartComment() {
    auto english = _commentDatas.find("English");
    Init(_botNameData, english == _commentDatas.end() ? nullptr : english->second);
    // CommentLoop lowers this flag before its delay, so a loop stopped midway leaves it false, and
    // the new loop would wait on it for good.
    _showNext = true; // a missing asset still gives "Bot" and "Hello!" comments
    BuildPool();
    Stop();
    _commentLoop = StartRoutine(CommentLoop());
}

void VirtualCommentCtrl::BuildPool() {
    _commentPool.clear();
    _commentShowing.clear();
    _poolIndex = 0;
    CommentCtrl* tmpl = _commentTemplate.Get();
    if (!tmpl) return;
    for (int i = 0; i < _totalPoolSize; ++i) {
        GameObject* go = GameObject::Instantiate(*tmpl->gameObject(), gameObject());
        auto* bubble = go ? go->GetComponent<CommentCtrl>() : nullptr;
        // A copy without the component is passed over, so the pool can be smaller than
        // _totalPoolSize; the round in ShowNextComment uses the real size.
        if (!bubble) continue;
        Comment c = GetCommet();
        bubble->Init(&c, RandBotName());
        go->SetActive(false);
        _commentPool.emplace_back(bubble);
        _made.emplace_back(bubble);
    }
}

void VirtualCommentCtrl::Stop() {
    if (_commentLoop) StopRoutine(_commentLoop);
    _commentLoop = {};
}

bool VirtualCommentCtrl::IsRunning() const {
    return _commentLoop && IsRoutineRunning(_commentLoop);
}

void VirtualCommentCtrl::Clear() {
    // Walks _made rather than the pool, since Init and BuildPool empty the pool while its bubbles
    // still exist.
    for (auto& h : _made)
        if (CommentCtrl* bubble = h.Get()) {
            StopMotion(bubble);
            GameObject::Destroy(bubble->gameObject());
        }
    _made.clear();
    _commentPool.clear();
    _commentShowing.clear();
    _commentQueue.clear();
    _poolIndex = 0;
}

void VirtualCommentCtrl::OnDisable() {
    Stop();
    Clear();
}

engine::Routine VirtualCommentCtrl::CommentLoop() {
    for (;;) {
        co_await engine::WaitUntil{[this] { return _showNext; }};
        _showNext = false;
        ShowNextComment();
        co_await engine::WaitSeconds{_delayComment};
        _showNext = true;
    }
}

void VirtualCommentCtrl::ShowNextComment() {
    if (_commentPool.empty()) return;
    auto size = static_cast<int>(_commentPool.size());
    _poolIndex = std::clamp(_poolIndex, 0, size - 1);
    CommentCtrl* bubble = _commentPool[static_cast<size_t>(_poolIndex)].Get();
    _poolIndex = (_poolIndex + 1) % size;
    if (!bubble) return;

    // A bubble still on show is taken off the list first, or the list's trimming below would
    // hide the very bubble that just came up.
    std::erase_if(_commentShowing, [bubble](const Handle<CommentCtrl>& h) { return h == bubble; });
    StopMotion(bubble);
    GameObject* go = bubble->gameObject();
    go->SetActive(true);
    Comment c = GetCommet();
    bubble->Init(&c, RandBotName());
    go->SetAsLastSibling();
    auto* rt = engine::RectOf(go);
    rt->SetAnchoredPosition({0, 0});
    rt->SetLocalScale(1.0f);
    // The new bubble starts from 0 and is raised with the others below, so it settles one spacing
    // up. With a spacing of 100, three bubbles rest at 100, 200 and 300.
    bubble->SetRestY(0);

    _commentShowing.emplace_back(bubble);
    while (static_cast<int>(_commentShowing.size()) > std::max(0, _maxShow)) {
        CommentCtrl* oldest = _commentShowing.front().Get();
        _commentShowing.erase(_commentShowing.begin());
        if (oldest) Retire(oldest);
    }
    // Raise uses its bubble without a null check, so handles to destroyed bubbles go first.
    std::erase_if(_commentShowing, [](const Handle<CommentCtrl>& h) { return !h; });
    for (auto& h : _commentShowing)
        Raise(h.Get());
    // False when _maxShow is 0 or less: the new bubble has then just been retired, and a fade-in
    // would work against its fade-out.
    bool shown = !_commentShowing.empty() && _commentShowing.back() == bubble;
    if (shown) {
        if (auto* group = bubble->GetComponent<CanvasGroup>()) {
            group->SetAlpha(0);
            engine::DOFade(group, 1, _delayEffect * 0.7f);
        }
        // The pop-in has to start after Raise, which kills the tweens on this rect.
        rt->SetLocalScale(0.85f);
        engine::DOScale(rt, 1.0f, _delayEffect).SetEase(engine::Ease::OutBack);
    }
    LiveAudio::PlayEffect(_sound);
}

// Moves a bubble up one place from where it is heading.
void VirtualCommentCtrl::Raise(CommentCtrl* bubble) {
    auto* rt = engine::RectOf(bubble->gameObject());
    engine::TweenManager::Kill(rt);
    // Adds to the resting place, not the present position, so a bubble interrupted in mid-move
    // still ends on a whole place.
    bubble->SetRestY(bubble->RestY() + _spacing);
    engine::DOAnchorPosY(rt, bubble->RestY(), _delayEffect).SetEase(_easeMove);
}

// The oldest bubble fades as it leaves, then is hidden.
void VirtualCommentCtrl::Retire(CommentCtrl* bubble) {
    StopMotion(bubble);
    GameObject* go = bubble->gameObject();
    auto* group = bubble->GetComponent<CanvasGroup>();
    if (!group || _delayEffect <= 0) {
        go->SetActive(false);
        return;
    }
    // The bubble may be destroyed before the fade ends, so the callback holds a handle and checks
    // it.
    Handle<GameObject> obj(go);
    engine::DOFade(group, 0, _delayEffect).OnComplete([obj] {
        if (GameObject* g = obj.Get()) g->SetActive(false);
    });
    auto* rt = engine::RectOf(go);
    // Already off _commentShowing, the bubble gets no Raise, so it is moved up here to keep pace
    // with the rest.
    bubble->SetRestY(bubble->RestY() + _spacing);
    engine::DOAnchorPosY(rt, bubble->RestY(), _delayEffect).SetEase(_easeMove);
}
