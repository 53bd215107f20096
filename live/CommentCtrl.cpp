/*
 * Fills one comment bubble and sizes it, after cutting its line to a number of visible characters
 * with the markup kept intact. Init skips parts whose handle is empty, so a layout may leave some
 * out. Copies get their handles in two steps: Clone takes them over still pointing into the
 * original, and OnCloned then replaces each with its counterpart in the copy. Init belongs after
 * both steps.
 */
#include "live/CommentCtrl.h"

#include "engine/core/Log.h"
#include "engine/ui/CloneRemap.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/Utf8.h"

#include <cctype>

namespace {
// Six digits, or eight with alpha. A short form such as "#fff" is refused, so its tag counts as
// visible text.
bool IsHexRun(std::string_view s) {
    if (s.size() != 6 && s.size() != 8) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// "12" and "12.5" pass; "+2" and "50%" do not, which makes their tag plain text.
bool IsNumber(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return false;
    return true;
}

// Length of the markup tag starting at s[i], or 0 when what starts there is plain text.
size_t TagLength(std::string_view s, size_t i) {
    // i must be inside s. For "<b>Hi" at 0, close is 2, the tag is "b" and the length 3; in "a < b
    // > c" the text between the brackets is " b ", which is no known tag, so it gives 0.
    if (s[i] != '<') return 0;
    size_t close = s.find('>', i);
    if (close == std::string_view::npos) return 0;
    std::string_view tag = s.substr(i + 1, close - i - 1);
    bool known = tag == "b" || tag == "/b" || tag == "/color" || tag == "/size" ||
                 (tag.starts_with("color=#") && IsHexRun(tag.substr(7))) ||
                 (tag.starts_with("size=") && IsNumber(tag.substr(5)));
    return known ? close - i + 1 : 0;
}
} // namespace

std::string CutCommentContent(std::string_view content, int maxChar) {
    size_t limit = maxChar > 0 ? static_cast<size_t>(maxChar) : 0;
    size_t i = 0, shown = 0, cut = std::string_view::npos;
    while (i < content.size()) {
        if (size_t tag = TagLength(content, i)) {
            i += tag;
            continue;
        }
        // Checked only when another visible character turns up, so a line of exactly maxChar
        // characters, or one followed by nothing but tags, stays whole. With maxChar 2,
        // "<b>Hi</b>" is unchanged and "<b>Hi!</b>" becomes "<b>Hi...". A limit of zero or less
        // turns any visible text into "...".
        if (shown == limit) {
            cut = i; // one character more than fits: the line is cut here
            break;
        }
        // Moves i past the whole code point, so the cut never lands inside a multi-byte character.
        engine::DecodeUtf8At(content, i);
        ++shown;
    }
    if (cut == std::string_view::npos) return std::string(content);
    return std::string(content.substr(0, cut)) + "...";
}

bool CommentCtrl::Init(const Comment* comment, const std::string& name) {
    if (!comment) {
        engine::Log::Error("Comment is null!");
        return false;
    }
    if (auto* txt = _commentTxt.Get()) txt->SetText(CutCommentContent(comment->Content, _maxChar));
    if (auto* txt = _nameTxt.Get()) txt->SetText(name);
    // For the player's own comment, or one without a picture, the avatar keeps the sprite it
    // already has.
    if (auto* avatar = _avatar.Get(); avatar && !comment->IsUser && comment->Avt)
        avatar->SetSprite(comment->Avt);
    if (comment->FrameCmt) {
        if (auto* f = _avtFrame.Get()) f->SetSprite(comment->FrameCmt);
        if (auto* f = _cmtFrame.Get()) f->SetSprite(comment->FrameCmt);
    }
    // The bubble takes its final size now, before it is placed and pushed up.
    if (auto* rt = _content.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    // Inner before outer, so the root is laid out around the size the content has just taken.
    if (auto* rt = engine::RectOf(gameObject()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    return true;
}

// _restY is left at 0, as it belongs to one bubble's place in the column.
std::unique_ptr<engine::Component> CommentCtrl::Clone() const {
    auto c = std::make_unique<CommentCtrl>();
    c->_commentTxt = _commentTxt;
    c->_nameTxt = _nameTxt;
    c->_avatar = _avatar;
    c->_avtFrame = _avtFrame;
    c->_cmtFrame = _cmtFrame;
    c->_maxChar = _maxChar;
    c->_content = _content;
    c->_contentSizeFitter = _contentSizeFitter;
    return c;
}

void CommentCtrl::OnCloned(const engine::Component& original) {
    using engine::Remap;
    // Without this step, Init on a copy would write its text and pictures into the original.
    _commentTxt = Remap(original, *this, _commentTxt.Get());
    _nameTxt = Remap(original, *this, _nameTxt.Get());
    _avatar = Remap(original, *this, _avatar.Get());
    _avtFrame = Remap(original, *this, _avtFrame.Get());
    _cmtFrame = Remap(original, *this, _cmtFrame.Get());
    _content = Remap(original, *this, _content.Get());
    _contentSizeFitter = Remap(original, *this, _contentSizeFitter.Get());
}
