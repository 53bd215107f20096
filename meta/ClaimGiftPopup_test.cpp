/*
 * Drives the gift popup through taps and elapsed time, and checks what the player would see at
 * each point. Each test builds the popup on the fixture's canvas, shows it with a made-up mail,
 * taps the overlay button and moves the clock with Seconds. Since the food comes 0.7 s after the
 * opening tap, waits of 0.75 s land just past it, and the tap after that closes the popup.
 */
#include "meta/ClaimGiftPopup.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "shell/GameTest.h"

namespace {

class GiftTest : public GameTest {
protected:
    GiftTest() : GameTest(Screens()) {}

protected:
    // Name and ItemsRewad get the same string, so one argument decides whether the food can be
    // found.
    static ItemMailData Mail(MailType type, const std::string& food = "StrawberryMilk") {
        ItemMailData m;
        m.Id = 2;
        m.MailType = type;
        m.Name = m.ItemsRewad = food;
        return m;
    }
    // An empty track 0 gives an empty string, so a comparison fails cleanly instead of reading
    // through null.
    static std::string Playing(ClaimGiftPopup* p) {
        auto* entry = p->_gift->State().GetCurrent(0);
        return entry ? entry->GetAnimation().Name : std::string();
    }
    bool Tap(ClaimGiftPopup* p) { return p->OverlayBtn()->Press(); }
};

TEST_F(GiftTest, TheBoxIdlesThenOneTapOpensItOnceAndTheNextTapCloses) {
    auto* popup = ClaimGiftPopup::Build(canvas);
    int opened = 0;
    popup->ShowPanel(Mail(MailType::Food), [&] { ++opened; });
    EXPECT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->_background->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->_table->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->_food->gameObject()->ActiveSelf());
    EXPECT_EQ(Playing(popup), ClaimGiftPopup::IDLE);
    EXPECT_TRUE(popup->_gift->State().GetCurrent(0)->Loop);

    Seconds(0.5f);
    Tap(popup);
    Tap(popup); // a quick second tap
    EXPECT_EQ(Playing(popup), ClaimGiftPopup::OPEN);
    Seconds(0.3f);
    Tap(popup);
    EXPECT_EQ(opened, 0) << "the food comes 0.7 s after the tap";
    EXPECT_TRUE(popup->gameObject()->ActiveSelf()) << "taps while it opens do nothing";
    // 0.3 + 0.45 = 0.75 s since the first tap. Had a later tap restarted the wait, only 0.45 s
    // would have counted and the food would still be missing.
    Seconds(0.45f);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(popup->_food->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->_gift->gameObject()->ActiveSelf());
    Tap(popup);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    EXPECT_TRUE(Popup::ActivePopups().empty());
    EXPECT_EQ(opened, 1);
}

TEST_F(GiftTest, OnlyAFoodMailShowsItsFood) {
    struct Case {
        ItemMailData mail;
        bool foodShown;
        bool warned;
    };
    const Case cases[] = {{Mail(MailType::Food), true, false},
                          {Mail(MailType::Coin), false, false},
                          {Mail(MailType::Food, "NoSuchSnack"), false, true}};
    auto* popup = ClaimGiftPopup::Build(canvas);
    for (const auto& c : cases) {
        // A new capture per case keeps one case's warning from counting for the next.
        engine::LogCapture log;
        int opened = 0;
        popup->ShowPanel(c.mail, [&] { ++opened; });
        Tap(popup);
        Seconds(0.75f);
        EXPECT_EQ(opened, 1) << c.mail.ItemsRewad;
        EXPECT_EQ(popup->_food->gameObject()->ActiveSelf(), c.foodShown) << c.mail.ItemsRewad;
        EXPECT_EQ(log.Contains("Mail food not found"), c.warned) << c.mail.ItemsRewad;
        Tap(popup);
        EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    }
}

TEST_F(GiftTest, ShownAgainTheBoxIsWholeAndTheFoodGone) {
    auto* popup = ClaimGiftPopup::Build(canvas);
    popup->ShowPanel(Mail(MailType::Food), nullptr);
    Tap(popup);
    Seconds(0.75f);
    Tap(popup);
    // No new Build: the same popup must undo what the first opening left behind.
    popup->ShowPanel(Mail(MailType::Food), nullptr);
    EXPECT_TRUE(popup->_gift->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->_food->gameObject()->ActiveSelf());
    EXPECT_EQ(Playing(popup), ClaimGiftPopup::IDLE);
}

} // namespace
