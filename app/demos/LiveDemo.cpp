// The live stream on its own: the streamer behind her table in the stream room, three foods to
// drag to her mouth, the viewer comments running, a coin bar and a button that flies coins into
// it. Each food eaten up flies its coins too.
#include "app/demos/Demo.h"
#include "core/CookMukbangItemSO.h"
#include "core/DataCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/CharacterCtrl.h"
#include "live/ClaimCoinCtrl.h"
#include "live/LiveLayout.h"
#include "live/StepItemMukbang.h"
#include "live/VirtualCommentCtrl.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/Observer.h"
#include "shell/SceneSingletonRegistrar.h"

#include <memory>
#include <string>
#include <vector>

namespace {
using namespace engine;

const Color kInk = Color::Hex(0x5A3D45);

// One row of the demo's menu. The x offset is measured from the table's centre, and size serves
// both the resting icon and the tool, so the two match in scale.
struct Food {
    const char* name;
    std::vector<std::string> steps; // eaten (0) to whole (last)
    EmotionType emotion;
    SoundType sound;
    float x;
    Vec2 size;
};

// Aspect is preserved, so size is a box the sprite fits into rather than its exact drawn size. An
// empty sprite name skips SetSprite; PlaceFood relies on that for pictures whose steps arrive
// through the record.
UIImage* Picture(const char* name, GameObject* parent, const std::string& sprite, Vec2 anchor,
                 Vec2 pos, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    GameObject* go = NewUIObject(name, parent);
    RectOf(go)->Place(anchor, pos, size, pivot);
    auto* img = go->AddComponent<UIImage>();
    if (!sprite.empty()) img->SetSprite(sprite);
    img->SetPreserveAspect(true);
    return img;
}

// Wires the pictures and the offset first and calls Init last, once the record is filled. The
// bottom pivot makes foods of different heights stand on one line, 250 above the table's lower
// edge.
StepItemMukbang* PlaceFood(GameObject* table, const Food& f) {
    GameObject* go = NewUIObject(std::string(f.name), table);
    RectOf(go)->Place({0.5f, 0}, {f.x, 250}, {f.size.x, f.size.y}, {0.5f, 0});
    auto* item = go->AddComponent<StepItemMukbang>();
    item->_icon = Picture("Icon", go, "", {0.5f, 0}, {0, 0}, f.size, {0.5f, 0});
    // The tool hangs from the food's top so the food meets her lips first.
    UIImage* tool = Picture("Tool", go, "", {0.5f, 0}, {0, 0}, f.size, {0.5f, 0.8f});
    // The tool must not catch the pointer in place of the food it belongs to.
    tool->SetRaycastTarget(false);
    item->_tool = tool;
    item->_heightOffset = 90;
    auto record = std::make_shared<CookMukbangItemSO>();
    record->name = f.name;
    record->Steps = f.steps;
    record->Emotion = f.emotion;
    record->EatSound = f.sound;
    // Static, so the address handed to Init stays valid after this function returns; the foods
    // share the one empty list.
    static const LiveItemMukbang::DecorList kNoIngredients; // foods of the demo are plain
    item->Init(record, &kNoIngredients);
    return item;
}

// The running count and the widgets that show it. The text must be set before Add is called, since
// Add writes to it unchecked.
struct CoinBar {
    Text* text = nullptr;
    UIImage* icon = nullptr;
    int coins = 1250;
    void Add(int n) {
        coins += n;
        text->SetText(std::to_string(coins));
    }
};

} // namespace

// Managers come first, then the panel from back to front: room, streamer, table with foods,
// comments, coin bar and button. Once this returns, callbacks drive the coins: a press or a
// finished food calls fly, and the flight's callback adds to the bar.
NOMCAST_DEMO(live) {
    GameObject* managers = GameObject::Create("Managers");
    // Held inactive while the components are added, so that all four are present before the first
    // one wakes.
    managers->SetActive(false);
    managers->AddComponent<SceneSingletonRegistrar>();
    managers->AddComponent<Observer>();
    managers->AddComponent<GameManager>();
    managers->AddComponent<AudioManager>();
    managers->SetActive(true);
    DataCache::LiveStreamMode = LiveStreamMode::Cook;
    ItemMukbang::ClearBlockPick(); // every live screen starts with the food free to pick

    Canvas* canvas = NewCanvas("Canvas");
    GameObject* panel = NewUIObject("LiveDemoPanel", canvas->gameObject());
    RectOf(panel)->Stretch();
    Picture("Room", panel, "room_stream", {0.5f, 0.5f}, {0, 0}, {1080, 1920})
        ->SetRaycastTarget(false);

    CharacterCtrl* streamer = live_layout::BuildStreamer(panel, {0, 520}, {820, 995});
    // The spot under her mouth where the finger goes so the food meets her lips.
    GameObject* feed = NewUIObject("FeedSpot", streamer->mPoint()->gameObject());
    // The 90 here mirrors the _heightOffset set in PlaceFood; change them together.
    RectOf(feed)->Place({0.5f, 0.5f}, {0, -90}, {20, 20});

    GameObject* table = NewUIObject("Table", panel);
    RectOf(table)->Place({0.5f, 0}, {0, 0}, {1080, 640}, {0.5f, 0});
    table->AddComponent<UIImage>()->SetSprite(std::string("table_top"));
    table->GetComponent<UIImage>()->SetRaycastTarget(false);

    // Offsets and widths keep the foods apart: the drumstick spans -455 to -205, the donut -115 to
    // 115 and the tea 235 to 405.
    const Food foods[] = {
        {"Drumstick",
         {"chicken_drumstick_99", "chicken_drumstick_1", "chicken_drumstick_2",
          "chicken_drumstick_3", "chicken_drumstick_4"},
         EmotionType::Licklips,
         SoundType::Thigh,
         -330,
         {250, 250}},
        {"Donut",
         {"donut_1", "donut_2", "donut_3", "donut_4"},
         EmotionType::Happy,
         SoundType::Snack,
         0,
         {230, 230}},
        {"BobaTea",
         {"boba_tea_99", "boba_tea_1", "boba_tea_2", "boba_tea_3", "boba_tea_4"},
         EmotionType::Relax,
         SoundType::Drink,
         320,
         {170, 280}},
    };
    std::vector<StepItemMukbang*> items;
    for (const Food& f : foods)
        items.push_back(PlaceFood(table, f));

    VirtualCommentCtrl* comments = live_layout::BuildCommentColumn(panel, {14, 600}, 330);

    // Coin bar, top right.
    static CoinBar bar;
    // The bar is static because the callbacks use it after this function has returned. Resetting
    // it drops the widgets of an earlier opening and starts the count at 1250 again.
    bar = CoinBar{};
    UIImage* barBack = Picture("CoinBar", panel, "panel", {1, 1}, {-40, -70}, {300, 96}, {1, 1});
    barBack->SetType(ImageType::Sliced);
    // With 40 kept on each side, only the middle 220 by 16 of the 300 by 96 bar stretches, so the
    // corners hold their shape.
    barBack->SetBorder({40, 40, 40, 40});
    barBack->SetColor({1, 1, 1, 0.9f});
    bar.icon = Picture("CoinIcon", barBack->gameObject(), "coin", {0, 0.5f}, {20, 0}, {84, 84});
    bar.text = NewUIObject("CoinTxt", barBack->gameObject())->AddComponent<Text>();
    RectOf(bar.text->gameObject())->Place({0, 0.5f}, {118, 0}, {170, 70}, {0, 0.5f});
    bar.text->SetFontSize(44);
    bar.text->SetBold(true);
    bar.text->SetColor(kInk);
    bar.text->SetAlignment(TextAnchor::MiddleLeft);
    bar.text->SetText(std::to_string(bar.coins));

    // The claim button.
    UIImage* btnImg =
        Picture("ClaimBtn", panel, "button_pill_yellow", {0, 1}, {40, -70}, {300, 120}, {0, 1});
    btnImg->SetType(ImageType::Sliced);
    auto* btn = btnImg->gameObject()->AddComponent<Button>();
    Text* btnTxt = NewUIObject("Label", btnImg->gameObject())->AddComponent<Text>();
    RectOf(btnTxt->gameObject())->Stretch(0, 10, 0, 0);
    btnTxt->SetText("Claim +200");
    btnTxt->SetFontSize(40);
    btnTxt->SetBold(true);
    btnTxt->SetColor(Color::White());
    btnTxt->SetShadow();
    btnTxt->SetAlignment(TextAnchor::MiddleCenter);
    btnTxt->SetRaycastTarget(false);

    ClaimCoinCtrl* coinFlight = live_layout::BuildClaimCoin(panel, 8);
    // The target is read on each call, so it follows the icon's current place. The amount is added
    // in the flight's callback rather than at the press: a claim of 200 takes 1250 to 1450 only
    // then.
    auto fly = [coinFlight](Vec2 from, int amount) {
        Vec2 to = bar.icon->Rect()->WorldPosition();
        coinFlight->PlayAnim(from, to, amount, true, false, [amount] { bar.Add(amount); });
    };
    btn->onClick.Add([fly] { fly({540, 1000}, 200); }); // from the stream to the bar
    // The items' pivot is at their foot, so the coins start 150 above it, within the food's
    // picture, instead of at the table line.
    for (StepItemMukbang* item : items)
        item->onDone = [fly](ItemMukbang* it) {
            fly(RectOf(it->gameObject())->WorldPosition() + Vec2{0, 150}, 50);
        };
    comments->StartComment();
}
