/*
 * Edits one line of plain text and shows it through a Text, a placeholder and a caret. One field
 * at a time has the focus, held in a handle shared by all fields, and only that field receives the
 * runtime's text and key events. Changes to the text pass through Assign, which cleans and trims
 * them, then calls Refresh to update the visuals before listeners hear of it. Update watches for
 * presses elsewhere and keeps the caret in place.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/ui/CloneRemap.h"
#include "engine/ui/Runtime.h"
#include "engine/ui/Utf8.h"

#include <cmath>

namespace engine {
namespace {
Handle<InputField>& Focused() {
    static Handle<InputField> f;
    return f;
}

// Printable code points only: no control characters, no line breaks in a one-line field.
std::u32string Clean(std::string_view utf8) {
    std::u32string out;
    for (char32_t c : DecodeUtf8(utf8))
        if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) out.push_back(c);
    return out;
}
} // namespace

void InputField::Awake() {
    Selectable::Awake();
    Refresh();
}

bool InputField::IsFocused() const {
    return Focused().Get() == this;
}

void InputField::SetCharacterLimit(int limit) {
    limit_ = std::max(0, limit);
    // Trims the present text to the new limit; listeners are told only if that shortens it.
    Assign(text_, true);
}

void InputField::SetTextComponent(Text* t) {
    text_c_ = t;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    Refresh();
}

void InputField::Assign(std::string text, bool notify) {
    std::string clean = EncodeUtf8(Clean(text));
    if (limit_ > 0) clean = TruncateCodePoints(clean, static_cast<size_t>(limit_));
    // Text that ends up the same after cleaning and trimming raises no event and does not restart
    // the blink.
    if (clean == text_) return;
    text_ = std::move(clean);
    blinkStart_ = Time::UnscaledNow();
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::AppendText(const std::string& utf8) {
    if (!IsInteractable()) return;
    // Cleaning comes before counting, so dropped control characters use up none of the limit.
    std::u32string add = Clean(utf8);
    if (add.empty()) return;
    std::string next = text_;
    size_t count = CodePointCount(next);
    for (char32_t c : add) {
        if (limit_ > 0 && count >= static_cast<size_t>(limit_)) break;
        AppendUtf8(next, c);
        ++count;
    }
    Assign(std::move(next), true);
}

void InputField::ProcessKey(const std::string& key) {
    if (key == "Backspace") {
        std::string next = text_;
        if (PopLastCodePoint(next)) Assign(std::move(next), true);
    } else if (key == "Return" || key == "Enter" || key == "Keypad Enter" || key == "Escape") {
        DeactivateInputField();
    }
}

void InputField::ActivateInputField() {
    if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable()) return;
    // The old field must finish first: its deactivation clears the shared handlers and stops text
    // input, which would undo the setup below if it came later. Its onEndEdit fires here.
    if (InputField* other = Focused().Get()) other->DeactivateInputField();
    Focused() = this;
    Handle<InputField> self(this);
    Runtime::SetTextHandler([self](const std::string& s) {
        if (InputField* f = self.Get()) f->AppendText(s);
    });
    Runtime::SetKeyHandler([self](const std::string& k) {
        if (InputField* f = self.Get()) f->ProcessKey(k);
    });
    if (Platform* p = Runtime::GetPlatform()) p->StartTextInput();
    blinkStart_ = Time::UnscaledNow();
    // Notes a press that is already held, so Update does not take it for a new one.
    wasPointerDown_ = EventSystem::IsPointerDown();
    Refresh();
}

void InputField::DeactivateInputField() {
    // The check lets OnDisable and OnDestroy call this at any time; an unfocused field neither
    // touches another field's handlers nor fires onEndEdit.
    if (!IsFocused()) return;
    Focused().Reset();
    Runtime::SetTextHandler(nullptr);
    Runtime::SetKeyHandler(nullptr);
    if (Platform* p = Runtime::GetPlatform()) p->StopTextInput();
    Refresh();
    // Comes last, so listeners find the field already unfocused and its visuals up to date.
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::Update() {
    Selectable::Update();
    bool down = EventSystem::IsPointerDown();
    // Only the change from up to down counts. A press on nothing also ends the edit, as does one
    // on a child object, since the pressed object must be the field's own.
    if (IsFocused() && down && !wasPointerDown_) {
        // A new touch somewhere else ends the edit.
        GameObject* pressed = EventSystem::PressedObject();
        if (pressed != gameObject()) DeactivateInputField();
    }
    wasPointerDown_ = down;
    if (IsFocused())
        PlaceCaret(); // the text may have moved (layout, alignment)
    else if (Graphic* caret = caret_.Get())
        caret->SetEnabled(false);
}

bool InputField::CaretVisible() const {
    if (!IsFocused()) return false;
    if (blinkRate_ <= 0) return true;
    // Even half-periods show the caret: at a rate of 0.53, 0.6 s gives phase 1.13 and hides it,
    // 1.2 s gives 2.26 and shows it. Assign resets the start, so the caret is visible right after
    // typing.
    double phase = (Time::UnscaledNow() - blinkStart_) / blinkRate_;
    return static_cast<long long>(std::floor(phase)) % 2 == 0;
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    DeactivateInputField();
}

void InputField::Refresh() {
    if (Text* t = text_c_.Get()) {
        t->SetRichText(false); // typed text is never markup
        t->SetText(text_);
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty() && !IsFocused());
    PlaceCaret();
}

void InputField::PlaceCaret() {
    Text* t = text_c_.Get();
    if (!t || !t->gameObject()) return;
    Graphic* caret = caret_.Get();
    if (!caret) {
        // An existing child named Caret is reused before a new one is made. The text's colour is
        // copied only at this point.
        GameObject* go = t->gameObject()->FindChild("Caret");
        if (!go) go = NewUIObject("Caret", t->gameObject());
        caret = go->GetComponent<Graphic>();
        if (!caret) caret = go->AddComponent<SolidRect>();
        caret->SetRaycastTarget(false);
        caret->SetColor(t->Color());
        caret_ = caret;
    }
    float lineHeight = 0;
    Vec2 end = t->EndCaretPosition(&lineHeight);
    if (lineHeight <= 0) lineHeight = static_cast<float>(t->FontSize());
    // With a line height of 40 the caret is 32 high and shifted by 4. Its width is 8% of the font
    // size but at least 3, so font size 50 gives 4.
    float h = lineHeight * 0.8f;
    RectOf(caret->gameObject())
        ->Place(t->Rect()->Pivot(), {end.x + 2, end.y + lineHeight * 0.1f},
                {std::max(3.0f, t->FontSize() * 0.08f), h}, {0, 0});
    caret->SetEnabled(CaretVisible());
}

std::unique_ptr<Component> InputField::Clone() const {
    auto c = std::make_unique<InputField>();
    CopySelectableTo(*c);
    c->text_ = text_;
    c->limit_ = limit_;
    c->text_c_ = text_c_;
    c->placeholder_ = placeholder_;
    c->caret_ = caret_;
    c->blinkRate_ = blinkRate_;
    return c;
}

// Clone copied the handles as they were, pointing at the original's parts, so each one goes
// through Remap here. Focus is not copied.
void InputField::OnCloned(const Component& original) {
    Selectable::OnCloned(original);
    text_c_ = Remap(original, *this, text_c_.Get());
    placeholder_ = Remap(original, *this, placeholder_.Get());
    caret_ = Remap(original, *this, caret_.Get());
}

} // namespace engine
