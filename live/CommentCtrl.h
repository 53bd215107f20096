#pragma once
// One viewer comment bubble of the live column: avatar, bot name and the chat line, cut to
// _maxChar characters. Cloned from a template by VirtualCommentCtrl.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
struct Sprite;
class Text;
class UIImage;
class RectTransform;
class ContentSizeFitter;
} // namespace engine

struct Comment {
    std::shared_ptr<const engine::Sprite> Avt;      // avatar picture
    std::shared_ptr<const engine::Sprite> FrameCmt; // frame of the bubble
    std::string Content;
    bool IsUser = false; // written by the player; bots are false
};

// The first maxChar characters (code points) of a line followed by "...", or the line whole when
// it is not longer. Markup tags (<b>, <color=#..>, <size=..> and their ends) do not count as
// characters and are never cut in two.
std::string CutCommentContent(std::string_view content, int maxChar);

class CommentCtrl : public engine::Component {
public:
    engine::Handle<engine::Text> _commentTxt;
    engine::Handle<engine::Text> _nameTxt; // optional: the bot's name above the line
    engine::Handle<engine::UIImage> _avatar;
    engine::Handle<engine::UIImage> _avtFrame;
    engine::Handle<engine::UIImage> _cmtFrame;
    int _maxChar = 44;
    engine::Handle<engine::RectTransform> _content;
    engine::Handle<engine::ContentSizeFitter> _contentSizeFitter;

    // Fills the bubble and lays it out at once; false (logged) for a missing comment.
    bool Init(const Comment* comment, const std::string& name);

    // Where the column is taking this bubble (its anchored y once the push-up ends).
    float RestY() const { return _restY; }
    void SetRestY(float y) { _restY = y; }

    std::unique_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::Component& original) override;

private:
    float _restY = 0;
};
