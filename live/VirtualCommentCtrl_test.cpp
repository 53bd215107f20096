/*
 * Tests the comment column in a small scene built anew for each test, and the cut of long lines by
 * itself. The column is driven through simulated time: after StartComment the first bubble comes
 * within a frame or two, and with the delay set to one second each further fx.Seconds(1.0f) brings
 * one more. Checks then read the list of shown bubbles, the pool and the texts. Random draws are
 * repeated often enough that a line which may come up practically must, so the sets of seen lines
 * can be compared exactly.
 */
#include "live/VirtualCommentCtrl.h"

#include <set>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "live/LiveTestSupport.h"

#include <gtest/gtest.h>

using live_test::LiveFixture;

namespace {

// Wraps the texts in an asset of their own. Lines({}) is an asset without lines, a different case
// from a null pointer, and the fallback test needs both.
std::shared_ptr<TextArraySO> Lines(std::vector<std::string> texts) {
    auto t = std::make_shared<TextArraySO>();
    t->Texts = std::move(texts);
    return t;
}

// The limit counts visible code points: a whole tag costs nothing, while a '<' that opens no tag
// counts as one. With "ab<color=#FF8800>cdef</color>" and a limit of 3, a, b and c are kept, the
// tag between them stays whole, and the dots follow.
TEST(CommentCutTest, CountsCharactersAndKeepsTagsWhole) {
    struct Case {
        const char* name;
        std::string content;
        int maxChar;
        std::string expected;
    };
    const std::string forty(40, 'a');
    const std::string thirty(30, 'a');
    const Case cases[] = {
        {"40 chars, max 30", forty, 30, thirty + "..."},
        {"exactly max", thirty, 30, thirty},
        {"shorter", "hi", 30, "hi"},
        {"code points, not bytes", "ÿummy 🍜🍜🍜", 7, "ÿummy 🍜..."},
        {"accents whole", "éééé", 4, "éééé"},
        {"tags are not characters", "<b>wow</b>", 3, "<b>wow</b>"},
        {"cut never inside a tag", "ab<color=#FF8800>cdef</color>", 3, "ab<color=#FF8800>c..."},
        {"closing tag right after the cut stays", "<b>abc</b>d", 3, "<b>abc</b>..."},
        {"a plain '<' counts", "a<3 noodles", 3, "a<3..."},
        {"size tag", "<size=30>big</size> bowl", 2, "<size=30>bi..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutCommentContent(c.content, c.maxChar), c.expected) << c.name;
    // The dots come on top of the limit: 30 kept characters and 3 dots make 33.
    EXPECT_EQ(engine::CodePointCount(CutCommentContent(forty, 30)), 33u);
}

class CommentColumnTest : public ::testing::Test {
protected:
    // The template is a child of the column and is switched off, so it is never taken for a shown
    // bubble. The delays are round numbers to keep the timing sums simple: one comment a second,
    // and effects that are over after 0.2 seconds.
    void SetUp() override {
        auto* col = engine::NewUIObject("Comments", fx.Root());
        engine::RectOf(col)->Place({0, 0}, {40, 300}, {600, 800}, {0, 0});
        column = col->AddComponent<VirtualCommentCtrl>();
        auto* tmpl = engine::NewUIObject("Bubble", col);
        engine::RectOf(tmpl)->Place({0, 0}, {0, 0}, {500, 100}, {0, 0});
        tmpl->AddComponent<engine::CanvasGroup>();
        auto* bubble = tmpl->AddComponent<CommentCtrl>();
        auto* txt = engine::NewUIObject("Text", tmpl)->AddComponent<engine::Text>();
        auto* name = engine::NewUIObject("Name", tmpl)->AddComponent<engine::Text>();
        bubble->_commentTxt = txt;
        bubble->_nameTxt = name;
        bubble->_maxChar = 30;
        tmpl->SetActive(false);
        column->_commentTemplate = bubble;
        column->_botNameData = Lines({"mochi_fan"});
        column->_commentDatas["English"] = Lines({"so crunchy!!"});
        column->_delayComment = 1.0f;
        column->_delayEffect = 0.2f;
        column->_sound.clear();
    }
    std::string TextOf(CommentCtrl* b) { return b->_commentTxt->GetText(); }
    // Counts over the pool and not over Showing(), so a bubble left active after it dropped out of
    // the list would be noticed.
    int ActiveBubbles() {
        int n = 0;
        for (auto& h : column->Pool())
            if (h && h->gameObject()->ActiveSelf()) ++n;
        return n;
    }
    // A failed ASSERT_TRUE leaves only this helper, which guards the two uses of the handle; the
    // calling test goes on.
    void ExpectListValid() {
        for (auto& h : column->Showing()) {
            ASSERT_TRUE(h);
            EXPECT_TRUE(h->gameObject()->ActiveSelf());
        }
    }

    // The scene behind fx holds the column, so the raw pointer below is good only while the
    // fixture lives.
    LiveFixture fx;
    VirtualCommentCtrl* column = nullptr;
};

// Goes through each way a text can be missing: an asset without lines, a null asset, no "English"
// entry beside another language, and an empty map. No avatars are set, so the avatar drawn is
// null.
TEST_F(CommentColumnTest, MissingTextsFallBack) {
    EXPECT_EQ(column->RandBotName(), "mochi_fan");
    EXPECT_EQ(column->RandComment(), "so crunchy!!");
    column->_botNameData = Lines({});
    column->_commentDatas["English"] = Lines({});
    EXPECT_EQ(column->RandBotName(), "Bot");
    EXPECT_EQ(column->RandComment(), "Hello!");
    column->_botNameData.reset();
    column->_commentDatas.erase("English");
    column->_commentDatas["French"] = Lines({"miam"});
    EXPECT_EQ(column->RandBotName(), "Bot");
    EXPECT_EQ(column->RandComment(), "Hello!") << "only the English lines are read";
    column->_commentDatas.clear();
    EXPECT_EQ(column->RandComment(), "Hello!");
    EXPECT_EQ(column->RandBotAvatar(), nullptr);

    column->StartComment(); // and the column still runs on the fallbacks
    fx.Frames(2);
    ASSERT_EQ(column->Showing().size(), 1u);
    EXPECT_EQ(TextOf(column->Showing()[0].Get()), "Hello!");
    EXPECT_EQ(column->Showing()[0]->_nameTxt->GetText(), "Bot");
}

// A list of one line is left out of the repeat check because it has nothing else to offer. With
// three lines, a given line has an even chance on every draw that doesn't follow itself, so 60
// draws as good as surely show them all.
TEST_F(CommentColumnTest, TheSameLineNeverComesTwiceInARow) {
    struct Case {
        std::vector<std::string> lines;
    } cases[] = {{{"so crunchy!!", "yum"}}, {{"a", "b", "c"}}, {{"only one"}}};
    for (auto& c : cases) {
        column->_commentDatas["English"] = Lines(c.lines);
        std::string last;
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) {
            std::string line = column->RandComment();
            seen.insert(line);
            if (c.lines.size() > 1) {
                EXPECT_NE(line, last) << "draw " << i;
            }
            last = line;
        }
        EXPECT_EQ(seen.size(), c.lines.size()) << "every line still comes up";
    }
}

// A refused Init returns false and logs an error. The valid comment after it shows that the bubble
// applies its own _maxChar: 40 characters become 30 and 3 dots.
TEST_F(CommentColumnTest, NullCommentIsRefused) {
    engine::LogCapture log;
    CommentCtrl* bubble = column->_commentTemplate.Get();
    EXPECT_FALSE(bubble->Init(nullptr, "x"));
    EXPECT_TRUE(log.Contains("Comment is null!", engine::LogLevel::Error));
    Comment c;
    c.Content = std::string(40, 'z');
    EXPECT_TRUE(bubble->Init(&c, "x"));
    EXPECT_EQ(engine::CodePointCount(TextOf(bubble)), 33u);
}

// Two comments are added but only the one with content is queued. The Init that succeeds then
// empties the queue, so comments waiting from before don't mix with the new texts.
TEST_F(CommentColumnTest, InitNeedsBothAssets) {
    EXPECT_FALSE(column->Init(nullptr, Lines({"a"})));
    EXPECT_FALSE(column->Init(Lines({"a"}), nullptr));
    column->AddCmt(Comment{nullptr, nullptr, "hi", true});
    column->AddCmt(Comment{});
    EXPECT_EQ(column->QueuedCount(), 1u) << "empty comments are not queued";
    EXPECT_TRUE(column->Init(Lines({"b"}), Lines({"c"})));
    EXPECT_EQ(column->QueuedCount(), 0u);
}

TEST_F(CommentColumnTest, NeverMoreThanMaxShowVisible) {
    column->_maxShow = 3;
    column->StartComment();
    ASSERT_EQ(column->Pool().size(), 8u);
    fx.Frames(1);
    // Taken while it is the only bubble. Its object stays in the pool after it leaves the list, so
    // the pointer can still be asked about its state below.
    CommentCtrl* first = column->Showing().at(0).Get();
    for (int i = 0; i < 3; ++i)
        fx.Seconds(1.0f);
    ASSERT_EQ(column->Showing().size(), 3u) << "the fourth comment pushed the first out";
    EXPECT_TRUE(std::none_of(column->Showing().begin(), column->Showing().end(),
                             [first](auto& h) { return h == first; }));
    // Longer than the 0.2 second effect but shorter than the wait for the next comment, so the
    // fade has ended and nothing new has come up.
    fx.Seconds(0.3f);
    EXPECT_FALSE(first->gameObject()->ActiveSelf()) << "faded away, then hidden";
    for (int i = 0; i < 10; ++i) {
        fx.Seconds(1.0f);
        EXPECT_LE(column->Showing().size(), 3u);
        ExpectListValid();
    }
    // Newest at the bottom, each older one _spacing higher once the motion has settled.
    fx.Seconds(0.5f);
    // The list runs oldest first, so entry i stands above entry i + 1. With three shown and a
    // spacing of 124, they settle 248, 124 and 0 above the newest.
    const auto& shown = column->Showing();
    for (size_t i = 0; i + 1 < shown.size(); ++i)
        EXPECT_NEAR(engine::RectOf(shown[i]->gameObject())->AnchoredPosition().y -
                        engine::RectOf(shown[i + 1]->gameObject())->AnchoredPosition().y,
                    column->_spacing, 0.5f);
}

// With as many visible as there are bubbles, the bubble taken next is still on show.
TEST_F(CommentColumnTest, ReusingAVisibleBubbleNeverBlanksTheColumn) {
    // Both limits are at least the pool size, so no bubble is retired for being one too many: the
    // ninth comment has to take the first bubble while it is still shown. The 20 further comments
    // go round the pool of 8 more than twice.
    for (int maxShow : {8, 12}) {
        column->_maxShow = maxShow;
        column->_totalPoolSize = 8;
        column->StartComment();
        fx.Frames(1);
        for (int i = 0; i < 20; ++i) {
            fx.Seconds(1.0f);
            ASSERT_FALSE(column->Showing().empty());
            CommentCtrl* newest = column->Showing().back().Get();
            EXPECT_TRUE(newest->gameObject()->ActiveSelf()) << "comment " << i;
            // The pool size is the bound here, even when _maxShow is 12.
            EXPECT_LE(column->Showing().size(), 8u);
            ExpectListValid();
        }
        EXPECT_EQ(ActiveBubbles(), 8);
        column->Clear();
    }
}

TEST_F(CommentColumnTest, ClearDestroysEveryBubbleOfEveryPool) {
    column->StartComment();
    fx.Seconds(2.5f);
    // The handles are copied because the restart replaces the pool, and Pool() would then no
    // longer list these bubbles.
    std::vector<engine::Handle<CommentCtrl>> made(column->Pool().begin(), column->Pool().end());
    column->StartComment(); // a restart makes a fresh pool; the old bubbles stay until Clear
    fx.Frames(1);
    made.insert(made.end(), column->Pool().begin(), column->Pool().end());
    column->Clear();
    // Gives a frame to any destruction that is put off until the frame ends, before the handles
    // are checked.
    fx.Frames(1);
    for (auto& h : made)
        EXPECT_FALSE(h) << "destroyed";
    EXPECT_TRUE(column->Showing().empty());
    EXPECT_TRUE(column->Pool().empty());
    fx.Seconds(2.0f);
    EXPECT_TRUE(column->Showing().empty()) << "nothing left to show";
}

// An empty pool doesn't end the loop; it keeps running with no bubble to show.
TEST_F(CommentColumnTest, PoolOfNoneShowsNothing) {
    column->_totalPoolSize = 0;
    column->StartComment();
    fx.Seconds(3.0f);
    EXPECT_TRUE(column->Showing().empty());
    EXPECT_TRUE(column->IsRunning());
}

// Stop and hiding differ: Stop leaves the shown bubbles where they are, while switching the object
// off empties the pool. Switching it on again doesn't restart the loop; only StartComment does.
TEST_F(CommentColumnTest, StoppedColumnShowsNoMoreAndHidingClears) {
    column->StartComment();
    fx.Seconds(1.5f);
    size_t shown = column->Showing().size();
    column->Stop();
    fx.Seconds(3.0f);
    EXPECT_EQ(column->Showing().size(), shown);
    column->gameObject()->SetActive(false);
    EXPECT_TRUE(column->Pool().empty());
    column->gameObject()->SetActive(true);
    fx.Seconds(3.0f);
    EXPECT_TRUE(column->Showing().empty()) << "shown again without StartComment";
}

// A viewer talks about what is on the table, not what could have been cooked: lines that name
// a food only while it is there, small talk always, and never the same line twice in a row.
TEST_F(CommentColumnTest, LinesFitWhatIsOnTheTable) {
    column->_commentDatas["English"] =
        Lines({"hi chat!", "yum yum", "so crispy", "slurp it!", "the fizz!!", "cola + chicken"});
    // A line needs all of its tags on the table: "cola + chicken" is expected with both there, but
    // not with chicken alone. "hi chat!" has no entry and so fits every table.
    column->_commentFits = {{"yum yum", {"food"}},
                            {"so crispy", {"chicken"}},
                            {"slurp it!", {"noodle"}},
                            {"the fizz!!", {"drink"}},
                            {"cola + chicken", {"cola", "chicken"}}};
    struct Case {
        const char* table;
        CommentTags onTable;
        std::set<std::string> expected;
    } cases[] = {
        {"nothing (the cooking menu)", {}, {"hi chat!"}},
        {"chicken", {"food", "chicken", "crunchy"}, {"hi chat!", "yum yum", "so crispy"}},
        {"chicken and cola",
         {"food", "chicken", "cola", "drink"},
         {"hi chat!", "yum yum", "so crispy", "the fizz!!", "cola + chicken"}},
        {"noodles", {"food", "noodle"}, {"hi chat!", "yum yum", "slurp it!"}},
    };
    for (auto& c : cases) {
        CommentTags table = c.onTable;
        // The function refers to the local table, so it has to be replaced before the next draw
        // once this turn of the loop is over.
        column->_onTable = [&table] { return table; };
        std::set<std::string> seen;
        std::string last;
        // Small talk is the rare case. With chicken and cola the weights are 1 for "hi chat!" and
        // 3 for each of four tagged lines; leaving out a tagged line just shown, its chance is 1
        // in 10, so 200 draws practically can't miss it.
        for (int i = 0; i < 200; ++i) {
            std::string line = column->RandComment();
            if (c.expected.size() > 1) {
                EXPECT_NE(line, last) << c.table;
            }
            last = line;
            seen.insert(line);
        }
        EXPECT_EQ(seen, c.expected) << c.table;
    }
    // The table is asked at every draw: once the chicken is eaten its lines stop.
    CommentTags table{"food", "chicken"};
    column->_onTable = [&table] { return table; };
    // One draw is made while the chicken is still there, so a column that kept the first answer
    // would fail the draws that follow.
    column->RandComment();
    table = {};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(column->RandComment(), "hi chat!");
    // Only tagged lines and nothing on the table: the fallback line, not one that does not fit.
    column->_commentDatas["English"] = Lines({"so crispy"});
    EXPECT_EQ(column->RandComment(), "Hello!");
}

} // namespace
