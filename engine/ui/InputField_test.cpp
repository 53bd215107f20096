/*
 * Checks text entry, focus and the caret of an input field against a test platform. The fixture
 * builds a field with a text and a placeholder; tests focus it with simulated taps, then call
 * AppendText and ProcessKey directly in place of platform events. They compare the resulting text,
 * the events raised and the starts and stops of text input.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/UIImage.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {
class InputFieldTest : public ::testing::Test, public WidgetFixture {
protected:
    InputFieldTest() {
        auto* go = NewUIObject("NameField", Root());
        // The field covers x 100 to 500 and y 100 to 180, so the tests' taps at (200, 140) land on
        // it and a press at (900, 1500) does not.
        RectOf(go)->Place({0, 0}, {100, 100}, {400, 80}, {0, 0});
        go->AddComponent<UIImage>();
        field = go->AddComponent<InputField>();
        auto* label = NewUIObject("Text", go);
        RectOf(label)->Stretch(10, 0, 10, 0);
        text = label->AddComponent<Text>();
        auto* hint = NewUIObject("Placeholder", go);
        RectOf(hint)->Stretch(10, 0, 10, 0);
        placeholder = hint->AddComponent<Text>();
        placeholder->SetText("Your name");
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        Frames(1);
    }
    // No frame runs between press and release, so focus here comes from the click event and not
    // from Update's polling.
    void Tap(Vec2 p) {
        EventSystem::PointerDown(p);
        EventSystem::PointerUp(p);
    }
    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
};
} // namespace

TEST_F(InputFieldTest, TheLimitCountsCodePointsOfMultibyteInput) {
    struct Case {
        const char* name;
        int limit;
        std::vector<std::string> typed;
        std::string expected;
    };
    // Bytes are written as escapes: an accented letter takes two and the emoji four, yet each
    // counts as one. In the invalid case both bad bytes turn into U+FFFD, which fills the limit of
    // 3 and cuts off the z.
    const Case cases[] = {
        {"ascii", 5, {"abc", "def"}, "abcde"},
        {"accents", 3, {"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"}, "\xC3\xA9\xC3\xA9\xC3\xA9"},
        {"emoji in one event", 2, {"a\xF0\x9F\x8D\x9C\xF0\x9F\x8D\x9C"}, "a\xF0\x9F\x8D\x9C"},
        {"no limit", 0, {"\xE2\x82\xAC", "\xE2\x82\xAC"}, "\xE2\x82\xAC\xE2\x82\xAC"},
        {"invalid bytes become one character each", 3, {"a\xFF\xFEz"}, "a\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"control characters are dropped", 10, {"a\nb\tc\x7F"}, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before the limit changes, so nothing is left over from the previous case.
        field->SetText("");
        field->SetCharacterLimit(c.limit);
        for (auto& s : c.typed)
            field->AppendText(s);
        EXPECT_EQ(field->GetText(), c.expected);
        if (c.limit > 0) {
            EXPECT_LE(CodePointCount(field->GetText()), static_cast<size_t>(c.limit));
        }
    }
}

TEST_F(InputFieldTest, TapFocusesTypingGoesThroughTheRuntimeAndReturnEndsTheEdit) {
    std::vector<std::string> changes, ends;
    field->onValueChanged.Add([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.Add([&](const std::string& s) { ends.push_back(s); });
    EXPECT_TRUE(placeholder->Enabled());
    Tap({200, 140});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_EQ(platform.textInputStarts, 1);
    EXPECT_FALSE(placeholder->Enabled());

    // What the platform's events do, through the runtime's handlers.
    platform.fonts.renders = 0;
    field->AppendText("Mi");
    field->AppendText("\xC3\xB1");
    // Has to remove both bytes of the letter just typed, which leaves "Mi" and not a broken
    // sequence.
    field->ProcessKey("Backspace");
    field->AppendText("n<b>");
    EXPECT_EQ(field->GetText(), "Min<b>");
    EXPECT_FALSE(text->RichText()); // typed text is shown as typed
    EXPECT_EQ(text->GetText(), "Min<b>");
    field->ProcessKey("Return");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(platform.textInputStops, 1);
    // One entry for each call that changed the text: the four characters of "n<b>" arrive together
    // and count once.
    EXPECT_EQ(changes, (std::vector<std::string>{"Mi", "Mi\xC3\xB1", "Mi", "Min<b>"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Min<b>"}));
}

TEST_F(InputFieldTest, ATapElsewhereEndsTheEditAndTheCaretBlinks) {
    Tap({200, 140});
    ASSERT_TRUE(field->IsFocused());
    int visible = 0, hidden = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        field->CaretVisible() ? ++visible : ++hidden;
    }
    // Both counts have a loose lower bound, so the test proves that the caret blinks without
    // fixing the exact frames.
    EXPECT_GT(visible, 30);
    EXPECT_GT(hidden, 30);
    auto* caret = text->gameObject()->FindChild("Caret");
    ASSERT_NE(caret, nullptr);

    EventSystem::PointerDown({900, 1500});
    // This frame is needed while the pointer is down: Update compares the pointer state from frame
    // to frame and would miss a press released before it ran.
    Frames(1);
    EventSystem::PointerUp({900, 1500});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(caret->GetComponent<Graphic>()->Enabled());
    // Not interactable: a tap does not focus.
    field->SetInteractable(false);
    Tap({200, 140});
    EXPECT_FALSE(field->IsFocused());
}
