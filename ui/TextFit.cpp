/*
 * Goes through the texts under a root and reports those that overflow their box or run past the
 * ends of the ribbon behind them. Faults without an argument visits the canvases and hands each
 * root to the other Faults, which gathers the texts and lets Check judge them one by one. Ribbon
 * and ink are compared as horizontal extents in canvas units, so the two rects may have different
 * scales.
 */
#include "ui/TextFit.h"

#include "engine/core/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <fmt/format.h>

#include <algorithm>

namespace TextFit {
namespace {
using engine::GameObject;
using engine::Vec2;

// Climbs from the object to the top, because a faded group anywhere above hides the text too.
// Alphas are tested singly, not multiplied: two nested groups at 0.05 don't count as hidden.
bool Hidden(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->Parent())
        if (auto* cg = g->GetComponent<engine::CanvasGroup>(); cg && cg->Alpha() <= 0.01f)
            return true;
    return false;
}

// x extent in canvas units of a local-space rect of `rt`.
std::pair<float, float> WorldX(const engine::RectTransform* rt, const engine::Rect& r) {
    // Both edges are taken at mid height, and min and max put them back in order when a negative
    // scale mirrors the rect.
    float a = rt->LocalToWorld({r.x, r.y + r.h * 0.5f}).x;
    float b = rt->LocalToWorld({r.x + r.w, r.y + r.h * 0.5f}).x;
    return {std::min(a, b), std::max(a, b)};
}

// The face of the ribbon under a label: the sliced picture on the text's parent, less the
// outer half of each rounded end as drawn (ends shrink together when the rect is narrower
// than both).
bool RibbonFace(const engine::Text* text, float& x0, float& x1) {
    GameObject* parent = text->gameObject()->Parent();
    if (!parent) return false;
    auto* img = parent->GetComponent<engine::UIImage>();
    if (!img || !img->IsActiveAndEnabled() || img->Type() != engine::ImageType::Sliced ||
        !img->GetSprite())
        return false;
    auto b = img->Border();
    if (b[0] <= 0 && b[2] <= 0) return false;
    auto* rt = engine::RectOf(parent);
    engine::Rect r = rt->LocalRect();
    // At a height of 40 a picture must be at least 60 wide to count as a ribbon.
    if (r.w < r.h * 1.5f) return false; // a round badge, not a ribbon
    float sum = (b[0] + b[2]) * img->BorderScale();
    // k turns borders into their drawn width. With borders of 30 each, a BorderScale of 1 and a
    // width of 40, k is 2/3: each end is drawn 20 wide, and the face loses 10 on either side,
    // leaving 20.
    float k = (sum > r.w && sum > 0 ? r.w / sum : 1.0f) * img->BorderScale();
    engine::Rect face{r.x + b[0] * k * 0.5f, r.y, r.w - (b[0] + b[2]) * k * 0.5f, r.h};
    std::tie(x0, x1) = WorldX(rt, face);
    return true;
}

void Check(engine::Text* t, std::vector<std::string>& out) {
    // Texts that show nothing can't break the rule: switched off, empty or almost transparent.
    if (!t->IsActiveAndEnabled() || t->GetText().empty() || t->Color().a <= 0.01f) return;
    if (Hidden(t->gameObject())) return;
    auto* rt = engine::RectOf(t->gameObject());
    if (!rt) return;
    const std::string& s = t->GetText();
    if (t->Overflows()) {
        out.push_back(fmt::format("{} \"{}\" does not fit its {:.0f}x{:.0f} box",
                                  t->gameObject()->Path(), s, rt->LocalRect().w,
                                  rt->LocalRect().h));
        // An overflowing text is not measured against its ribbon as well, so a text gives one line
        // at most.
        return;
    }
    float f0 = 0, f1 = 0;
    if (!RibbonFace(t, f0, f1)) return;
    engine::Rect ink = t->InkBounds();
    if (ink.w <= 0) return;
    auto [i0, i1] = WorldX(rt, ink);
    // Half a canvas unit of overrun is allowed: on a face of 100 to 300, ink from 99.6 to 300.4
    // passes.
    if (i0 < f0 - 0.5f || i1 > f1 + 0.5f)
        out.push_back(fmt::format("{} \"{}\" runs over the ends of its ribbon ({:.0f}..{:.0f} on "
                                  "a face of {:.0f}..{:.0f})",
                                  t->gameObject()->Path(), s, i0, i1, f0, f1));
}

} // namespace

std::vector<std::string> Faults(GameObject* root) {
    std::vector<std::string> out;
    // A null or hidden root gives an empty list, which looks the same as a root without faults.
    if (!root || !root->ActiveInHierarchy()) return out;
    std::vector<engine::Text*> texts;
    root->GetComponentsInChildren<engine::Text>(texts);
    for (engine::Text* t : texts)
        Check(t, out);
    return out;
}

std::vector<std::string> Faults() {
    std::vector<std::string> out;
    for (engine::Canvas* c : engine::Canvas::All()) {
        GameObject* root = c->gameObject();
        // The match is by exact name, so renaming one of these canvases would bring its texts into
        // the check.
        if (root->Name() == "AdCanvas" || root->Name() == "ReviewCanvas") continue;
        auto found = Faults(root);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

} // namespace TextFit
