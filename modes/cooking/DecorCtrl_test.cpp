// The dish display: first ingredient of a kind wins, flours and sauces draw the chicken piece's
// own looks, an Id beyond the piece's pictures draws nothing, and an invisible flour needs a
// piece to go on.
#include "modes/cooking/DecorCtrl.h"
#include "shell/GameTest.h"

#include "engine/ui/UIImage.h"

namespace {

class DecorCtrlTest : public GameTest {
protected:
    DecorCtrlTest() : GameTest(Recipes()) {}

protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* go = engine::NewUIObject("Dish", canvas);
        dish = go->AddComponent<DecorCtrl>();
        for (DecorType type : {DecorType::Chicken, DecorType::Flour, DecorType::Sauce}) {
            auto* img = engine::NewUIObject("Image", go)->AddComponent<engine::UIImage>();
            img->gameObject()->SetActive(false);
            dish->_slots[type].emplace_back(img);
        }
        pieceA = Ingredient(DecorType::Chicken, 0);
        pieceB = Ingredient(DecorType::Chicken, 1);
    }
    engine::UIImage* Image(DecorType type) { return (*dish->GetSlot(type))[0].Get(); }
    std::string Drawn(DecorType type) {
        auto* img = Image(type);
        if (!img->gameObject()->ActiveSelf() || !img->GetSprite()) return "";
        return img->GetSprite()->name;
    }
    // A copy of a shipped ingredient with another Id.
    static std::shared_ptr<const DecorItemSO> WithId(const DecorItemSO& item, int id) {
        auto copy = std::make_shared<DecorItemSO>(item);
        copy->Id = id;
        return copy;
    }
    DecorCtrl* dish = nullptr;
    std::shared_ptr<const DecorItemSO> pieceA, pieceB;
};

TEST_F(DecorCtrlTest, InitKeepsTheFirstOfAKindAndAddReplacesIt) {
    auto flour = Ingredient(DecorType::Flour, 2);
    EXPECT_FALSE(dish->DecorItems());
    ASSERT_TRUE(dish->Init({pieceA, flour, pieceB}));
    EXPECT_EQ(dish->ItemOf(DecorType::Chicken), pieceA);
    EXPECT_EQ(Drawn(DecorType::Chicken), ""); // Init draws nothing
    EXPECT_FALSE(dish->Init({}));             // keeps the old dish
    EXPECT_EQ(dish->ItemOf(DecorType::Flour), flour);
    dish->AddDecor(pieceB);
    EXPECT_EQ(dish->ItemOf(DecorType::Chicken), pieceB);
    EXPECT_EQ(Drawn(DecorType::Chicken), pieceB->ItemIMG);
}

TEST_F(DecorCtrlTest, FlourAndSauceDrawThePiecesOwnLooks) {
    auto flour = Ingredient(DecorType::Flour, 2);
    auto sauce = Ingredient(DecorType::Sauce, 3);
    dish->Clear();
    dish->AddDecor(pieceA);
    dish->AddDecor(flour);
    EXPECT_EQ(Drawn(DecorType::Flour), pieceA->ItemIMGCookeds[2]);
    dish->AddDecor(sauce);
    EXPECT_EQ(Drawn(DecorType::Sauce), pieceA->ItemIMGSauce[3]);
    dish->ApplyFlourCook(flour);
    EXPECT_EQ(Drawn(DecorType::Flour), pieceA->ItemIMGFlour[2]);
    EXPECT_FLOAT_EQ(Image(DecorType::Flour)->Alpha(), 0);
}

TEST_F(DecorCtrlTest, AnIdBeyondThePiecesPicturesDrawsNothing) {
    // A piece with fried looks for only one flour: flour 2 must not read past them, even
    // though the floured list is long enough.
    auto shortPiece = std::make_shared<DecorItemSO>(*pieceA);
    shortPiece->ItemIMGCookeds.resize(1);
    dish->Clear();
    dish->AddDecor(shortPiece);
    dish->AddDecor(Ingredient(DecorType::Flour, 2));
    EXPECT_EQ(Drawn(DecorType::Flour), "");
    EXPECT_FALSE(Image(DecorType::Flour)->gameObject()->ActiveSelf());
    for (int bad : {-1, 4, 99}) {
        dish->AddDecor(WithId(*Ingredient(DecorType::Sauce, 0), bad));
        EXPECT_EQ(Drawn(DecorType::Sauce), "") << bad;
        dish->ApplyFlourCook(WithId(*Ingredient(DecorType::Flour, 0), bad));
        EXPECT_EQ(Drawn(DecorType::Flour), "") << bad;
    }
    dish->AddDecor(Ingredient(DecorType::Flour, 0));
    EXPECT_EQ(Drawn(DecorType::Flour), shortPiece->ItemIMGCookeds[0]);
}

TEST_F(DecorCtrlTest, WithoutAPieceFlourAndSauceDrawNothing) {
    auto flour = Ingredient(DecorType::Flour, 0);
    auto sauce = Ingredient(DecorType::Sauce, 0);
    dish->Clear();
    dish->ApplyFlourCook(flour);
    EXPECT_EQ(dish->ItemOf(DecorType::Flour), nullptr); // nothing at all
    EXPECT_EQ(Drawn(DecorType::Flour), "");
    dish->AddDecor(sauce);
    EXPECT_EQ(dish->ItemOf(DecorType::Sauce), sauce); // recorded, not drawn
    EXPECT_EQ(Drawn(DecorType::Sauce), "");
}

TEST_F(DecorCtrlTest, RemovingAndClearingHideThePictures) {
    dish->Clear();
    dish->AddDecor(pieceA);
    dish->RemoveDecor(DecorType::Sauce); // no sauce: only the sauce pictures are touched
    EXPECT_EQ(Drawn(DecorType::Chicken), pieceA->ItemIMG);
    dish->RemoveDecor(pieceA);
    EXPECT_EQ(dish->ItemOf(DecorType::Chicken), nullptr);
    EXPECT_FALSE(Image(DecorType::Chicken)->gameObject()->ActiveSelf());
    dish->SetDecorItems({pieceB, Ingredient(DecorType::Flour, 1)});
    dish->Clear();
    ASSERT_TRUE(dish->DecorItems());
    EXPECT_TRUE(dish->DecorItems()->empty());
    for (DecorType t : {DecorType::Chicken, DecorType::Flour, DecorType::Sauce})
        EXPECT_EQ(Image(t)->GetSprite(), nullptr);
}

TEST_F(DecorCtrlTest, APieceOrNoodlePopsFromZeroToItsLayoutScale) {
    auto* rt = Image(DecorType::Chicken)->Rect();
    rt->SetLocalScale(0.8f);
    dish->Clear();
    dish->AddDecor(pieceA);
    EXPECT_FLOAT_EQ(rt->LocalScale().x, 0);
    dish->AddDecor(pieceB); // cut short: the next pop still ends at the layout scale
    Run(0.6f);
    EXPECT_NEAR(rt->LocalScale().x, 0.8f, 1e-4);
}

} // namespace
