#pragma once
// A one-line text input. A tap focuses it: typed text arrives through the runtime's text handler
// (the platform's text input is started), Backspace removes one whole character, Return ends the
// edit, and a tap elsewhere or Escape ends it too. The text is plain (never markup), invalid
// UTF-8 becomes U+FFFD, control characters are dropped, and the character limit counts code
// points, so a multibyte name never ends in half a character.
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Assign(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Assign(std::move(text), false); }
    // 0: no limit. Counted in code points.
    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);
    Text* TextComponent() const { return text_c_.Get(); }
    void SetTextComponent(Text* t);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g);
    float CaretBlinkRate() const { return blinkRate_; }
    void SetCaretBlinkRate(float seconds) { blinkRate_ = seconds; }
    bool CaretVisible() const;

    bool IsFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    // What the platform's text and key events do while focused (tests and scripts call them).
    void AppendText(const std::string& utf8);
    void ProcessKey(const std::string& key);

    void OnPointerClick(PointerEventData& e) override;
    std::unique_ptr<Component> Clone() const override;
    void OnCloned(const Component& original) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Assign(std::string text, bool notify);
    void Refresh();
    void PlaceCaret();

    std::string text_;
    int limit_ = 0;
    Handle<Text> text_c_;
    Handle<Graphic> placeholder_;
    Handle<Graphic> caret_;
    float blinkRate_ = 0.53f;
    double blinkStart_ = 0;
    bool wasPointerDown_ = false;
};

} // namespace engine
