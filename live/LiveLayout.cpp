/*
 * Builds the object trees that live screens share and wires their components together.
 * BuildSessionFrame makes the whole stage, calling BuildStreamer and BuildCommentColumn on the
 * way, and returns plain pointers to its parts; WireSession then copies those into the session
 * panel. BuildClaimCoin and BuildProductPlace stand apart and return one component each. Children
 * are created in drawing order, so moving a block changes what covers what. The gear, camera and
 * dot pictures are computed pixel by pixel from distance functions, while the other pictures are
 * looked up by name.
 */
#include "live/LiveLayout.h"

#include "core/ContentNeeds.h"
#include "core/TextArraySO.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Platform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/FrameCapture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StaticLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "live/AfterEatState.h"
#include "live/BeforeEatState.h"
#include "live/CharacterCtrl.h"
#include "live/ClaimCoinCtrl.h"
#include "live/CommentFits.h"
#include "live/EatingState.h"
#include "live/IdleState.h"
#include "live/LiveSessionPanel.h"
#include "live/SelfieState.h"
#include "live/StateMachine.h"
#include "live/SupermarketItemMukbang.h"
#include "live/VirtualCommentCtrl.h"
#include "live/pet/PetDecor.h"
#include "live/pet/PetLayout.h"
#include "live/room/RoomItem.h"
#include "shell/ScenesKit.h"
#include "ui/CoinBarCtrl.h"

#include <algorithm>
#include <cmath>
#include <functional>

using engine::Color;
using engine::GameObject;
using engine::NewUIObject;
using engine::RectOf;
using engine::UIImage;
using engine::Vec2;

namespace {

// One piece of her room, centred at anchoredPos of the screen's bottom centre.
void RoomPiece(GameObject* root, const char* name, TypeRoomDecor type, Vec2 anchoredPos,
               float scale) {
    // The 100 by 100 rect is only a base size that the scale works on. The picture ignores
    // touches, so room pieces cannot block what lies behind them.
    GameObject* go = NewUIObject(name, root);
    RectOf(go)->Place({0.5f, 0}, anchoredPos, {100, 100});
    RectOf(go)->SetLocalScale(scale);
    auto* img = go->AddComponent<engine::UIImage>();
    img->SetRaycastTarget(false);
    auto* piece = go->AddComponent<RoomDecor::RoomItem>();
    piece->type = type;
    piece->image = img;
}

// The viewers' faces (tools/viewerart): a column of comments reads as different people.
constexpr int kViewerFaces = 8;

std::string ViewerFace(int i) {
    return "viewer_face_" + std::to_string(i);
}

// The initialiser runs the registration while static objects are set up, before a builder is
// called. A new asset name in a builder below belongs in this list as well. Only the default room
// and music are listed: a different o.room or o.bgm is not covered here.
const bool kNeeds = ContentNeeds::Register([] {
    ContentNeeds::Skeleton("streamer", "LiveLayout");
    ContentNeeds::Sprite("panel", "LiveLayout");
    ContentNeeds::Sprite("coin", "LiveLayout");
    ContentNeeds::Text(TextArraySO::BotNamesPath, "LiveLayout");
    ContentNeeds::Text(TextArraySO::ChatEnglishPath, "LiveLayout");
    for (int i = 0; i < kViewerFaces; ++i)
        ContentNeeds::Sprite(ViewerFace(i), "LiveLayout");
    for (const char* s :
         {"room_stream", "table_top", "button_round_sky", "button_round_pink", "heart"})
        ContentNeeds::Sprite(s, "LiveLayout");
    ContentNeeds::Sound("music-live", "LiveLayout");
});

const Color kInk = Color::Hex(0x4A2F2A);
constexpr Vec2 kCentre{0.5f, 0.5f};

// A face that is not found is skipped, so the list can be shorter than kViewerFaces or even empty.
// Code that picks from it must go by its size, not by the constant.
std::vector<std::shared_ptr<const engine::Sprite>> Avatars() {
    std::vector<std::shared_ptr<const engine::Sprite>> list;
    for (int i = 0; i < kViewerFaces; ++i)
        if (auto s = engine::AssetStore::Find<engine::Sprite>(ViewerFace(i))) list.push_back(s);
    return list;
}

engine::Text* Label(GameObject* parent, const char* name, int size, Color c) {
    auto* t = NewUIObject(name, parent)->AddComponent<engine::Text>();
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetRaycastTarget(false);
    return t;
}

// A chat bubble as live streams show them: dark glass, the name in colour, the line in white.
GameObject* BubbleTemplate(GameObject* column, float width) {
    // The column's spacing has to stay above this height, or neighbouring bubbles overlap.
    const float h = 88;
    GameObject* go = NewUIObject("CommentBubble", column);
    RectOf(go)->Place({0, 0}, {0, 0}, {width, h}, {0, 0});
    go->AddComponent<engine::CanvasGroup>();
    auto* bubble = go->AddComponent<CommentCtrl>();

    GameObject* back = NewUIObject("Back", go);
    RectOf(back)->Stretch(30, 0, 0, 0);
    auto* frame = back->AddComponent<engine::UIImage>();
    frame->SetSprite("panel");
    frame->SetType(engine::ImageType::Sliced);
    frame->SetBorder({36, 36, 36, 36});
    frame->SetColor({0.24f, 0.13f, 0.17f, 0.5f});
    frame->SetRaycastTarget(false);

    // The avatar is centred at x 32 and is 64 wide, so it covers 0 to 64; both texts start at 76,
    // which leaves a gap of 12.
    GameObject* avt = NewUIObject("Avatar", go);
    RectOf(avt)->Place({0, 0.5f}, {32, 0}, {64, 64});
    auto* avatar = avt->AddComponent<engine::UIImage>();
    avatar->SetRaycastTarget(false);

    engine::Text* name = Label(go, "Name", 24, Color::Hex(0xFFD27A));
    name->SetBold(true);
    name->SetShadow();
    RectOf(name->gameObject())->Place({0, 1}, {76, -8}, {width - 90, 30}, {0, 1});
    engine::Text* line = Label(go, "Content", 27, Color::White());
    line->SetShadow();
    RectOf(line->gameObject())->Place({0, 1}, {76, -38}, {width - 90, 42}, {0, 1});
    line->SetBestFit(true, 14, 27); // the longest line (30 characters and "...") fits whole

    bubble->_commentTxt = line;
    bubble->_nameTxt = name;
    bubble->_avatar = avatar;
    bubble->_maxChar = 30;
    // The template itself stays inactive so that it does not show up as an empty bubble in the
    // column.
    go->SetActive(false);
    return go;
}

// A small picture drawn in code (no atlas holds one): `inside(x, y)` in -1..1, y up, returns a
// signed distance in pixels (positive inside) for the white shape; a dark outline rings it.
std::shared_ptr<const engine::Sprite> DrawIcon(const std::string& name, int n,
                                               const std::function<float(float, float)>& inside,
                                               bool outlined = true) {
    // The buffer starts fully transparent, and pixels beyond the outline are left that way. The
    // outline is 7% of the picture's size, 6.72 pixels at n = 96, which is 0.14 in the units that
    // `inside` works in. A shape must therefore stay within about 0.86 of the centre, or its
    // outline is cut off at the picture's edge.
    engine::Image img;
    img.width = img.height = n;
    img.rgba.assign(static_cast<size_t>(n) * n * 4, 0);
    const float half = static_cast<float>(n) / 2;
    const float outline = outlined ? static_cast<float>(n) * 0.07f : 0.0f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Samples the middle of the pixel, with v turned over because rows run downwards. At n
            // = 96, pixel (0, 0) gives u = -0.99 and v = 0.99.
            float u = (static_cast<float>(x) + 0.5f - half) / half;
            float v = (half - static_cast<float>(y) - 0.5f) / half;
            float d = inside(u, v) * half; // pixels
            // The half pixel makes a soft edge one pixel wide. With an outline, d = 0 gives body
            // 0.5 and ring 1: an opaque colour halfway between ink and white. At d = -3 body is 0
            // and ring still 1, so the pixel is plain ink. Without an outline ring equals body,
            // and the edge fades out instead.
            float body = engine::Clamp01(d + 0.5f);
            float ring = engine::Clamp01(d + outline + 0.5f);
            if (ring <= 0) continue;
            Color c = Color::Lerp(kInk, Color::White(), body);
            auto* px = &img.rgba[(static_cast<size_t>(y) * n + x) * 4];
            px[0] = static_cast<uint8_t>(c.r * 255);
            px[1] = static_cast<uint8_t>(c.g * 255);
            px[2] = static_cast<uint8_t>(c.b * 255);
            px[3] = static_cast<uint8_t>(ring * 255);
        }
    return engine::FrameCapture::SpriteFromImage(img, name);
}

// Signed distance to a box with rounded corners, positive inside: hw and hh are half sizes, r the
// corner radius. The box is shrunk by r, measured, and grown back by r. For the camera body (0.84,
// 0.56, 0.2) the centre gives qx = -0.64 and qy = -0.36, so the result is 0.36 + 0.2 = 0.56, the
// distance to the nearest side. At u = 0.84, v = 0 it is 0.
float RoundBox(float u, float v, float hw, float hh, float r) {
    float qx = std::abs(u) - hw + r, qy = std::abs(v) - hh + r;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return -(outside + std::min(std::max(qx, qy), 0.0f) - r);
}

std::shared_ptr<const engine::Sprite> GearIcon() {
    return DrawIcon("icon_gear", 96, [](float u, float v) {
        // The rim radius swings between 0.66 and 0.86 eight times round the circle, which makes
        // eight teeth. The factor 2.5 with the clamp flattens the cosine wave into tooth tops and
        // gaps with short slopes between. Taking the minimum with r - 0.24 cuts the hole in the
        // middle. The tips plus the outline, 0.86 + 0.14, just reach the picture's edge.
        float r = std::hypot(u, v), a = std::atan2(v, u);
        float tooth = 0.66f + 0.2f * engine::Clamp01(std::cos(a * 8) * 2.5f + 0.4f);
        return std::min(tooth - r, r - 0.24f);
    });
}

std::shared_ptr<const engine::Sprite> CameraIcon() {
    return DrawIcon("icon_camera", 96, [](float u, float v) {
        // The maximum of two distances joins shapes: the body, set slightly low, and a small bump
        // at its upper left.
        float body = std::max(RoundBox(u, v + 0.08f, 0.84f, 0.56f, 0.2f),
                              RoundBox(u + 0.3f, v - 0.5f, 0.24f, 0.14f, 0.08f));
        // The minimum cuts away the band between radius 0.2 and 0.36. That band is narrower than
        // two outline widths, so it fills with ink entirely and reads as a dark lens ring around a
        // white disc.
        float lens = std::hypot(u, v + 0.08f);
        return std::min(body, std::max(lens - 0.36f, 0.2f - lens));
    });
}

// The button sits on the back plate's object and the icon is a child drawn over it. The icon
// ignores touches, so a press on it still reaches the button.
engine::Button* IconButton(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos,
                           const char* back, std::shared_ptr<const engine::Sprite> icon) {
    GameObject* go = kit::Node(name, parent, anchor, pos, {132, 132});
    kit::Picture(go, back);
    auto* btn = go->AddComponent<engine::Button>();
    GameObject* ic = kit::Node("Icon", go, kCentre, {0, 4}, {72, 72});
    auto* img = ic->AddComponent<UIImage>();
    img->SetSprite(icon);
    img->SetRaycastTarget(false);
    return btn;
}

// The LIVE plate runs from x 36 to 214 and the viewers plate starts at 230; if the first grows,
// the second has to move. The viewer count is a fixed text, and the session frame keeps no pointer
// to it.
void LiveBadge(GameObject* panel) {
    GameObject* badge = kit::Node("LiveBadge", panel, {0, 1}, {36, -56}, {178, 74}, {0, 1});
    kit::Picture(badge, "panel", Color::Hex(0xFF5F73));
    GameObject* dot = kit::Node("Dot", badge, {0, 0.5f}, {38, 2}, {22, 22});
    auto* dotImg = dot->AddComponent<UIImage>();
    dotImg->SetSprite(DrawIcon(
        "icon_dot", 32, [](float u, float v) { return 0.8f - std::hypot(u, v); }, false));
    dotImg->SetRaycastTarget(false);
    GameObject* label = kit::Node("Label", badge, {0, 0.5f}, {60, 2}, {110, 60}, {0, 0.5f});
    kit::Label(label, "LIVE", 40, Color::White(), engine::TextAnchor::MiddleLeft, true);

    GameObject* viewers = kit::Node("Viewers", panel, {0, 1}, {230, -56}, {206, 74}, {0, 1});
    kit::Picture(viewers, "panel", kInk.WithAlpha(0.55f));
    GameObject* heart = kit::Node("Heart", viewers, {0, 0.5f}, {44, 0}, {44, 44});
    kit::Picture(heart, "heart")->SetPreserveAspect(true);
    GameObject* count = kit::Node("Count", viewers, {0, 0.5f}, {76, 2}, {124, 60}, {0, 0.5f});
    kit::Label(count, "12.4K", 38, Color::White(), engine::TextAnchor::MiddleLeft, true);
}

} // namespace

namespace live_layout {

// The five states are put on the object before the StateMachine, each under the name that
// StateMachine's constants give it. The mouth point starts at the middle of her rect and is handed
// to the character as _mPoint. The (void) line only marks kNeeds as used.
CharacterCtrl* BuildStreamer(GameObject* parent, Vec2 anchoredPos, Vec2 size) {
    (void)kNeeds;
    GameObject* go = NewUIObject("Streamer", parent);
    RectOf(go)->Place({0.5f, 0}, anchoredPos, size, {0.5f, 0});
    auto* sk = go->AddComponent<engine::SkeletonGraphic>();
    sk->SetSkeletonData(std::string("streamer"));
    sk->SetRaycastTarget(false);
    auto* ch = go->AddComponent<CharacterCtrl>();
    ch->_skeleton = sk;
    GameObject* mouth = NewUIObject("MouthPoint", go);
    RectOf(mouth)->Place({0.5f, 0.5f}, {0, 0}, {20, 20});
    ch->_mPoint = RectOf(mouth);
    go->AddComponent<IdleState>()->_stateName = StateMachine::IdleState;
    go->AddComponent<BeforeEatState>()->_stateName = StateMachine::BeforeEatState;
    go->AddComponent<EatingState>()->_stateName = StateMachine::EatingState;
    go->AddComponent<AfterEatState>()->_stateName = StateMachine::AfterEatState;
    go->AddComponent<SelfieState>()->_stateName = StateMachine::SelfieState;
    go->AddComponent<StateMachine>();
    return ch;
}

// A text asset that does not load leaves its field unset, and the column is built all the same.
// Loaded texts are copied into shared objects that the column keeps.
VirtualCommentCtrl* BuildCommentColumn(GameObject* parent, Vec2 anchoredPos, float width) {
    GameObject* go = NewUIObject("VirtualComments", parent);
    RectOf(go)->Place({0, 0}, anchoredPos, {width, 10}, {0, 0});
    auto* col = go->AddComponent<VirtualCommentCtrl>();
    col->_commentTemplate = BubbleTemplate(go, width)->GetComponent<CommentCtrl>();
    if (auto bots = TextArraySO::Load(TextArraySO::BotNamesPath))
        col->_botNameData = std::make_shared<const TextArraySO>(*bots);
    if (auto chat = TextArraySO::Load(TextArraySO::ChatEnglishPath))
        col->_commentDatas["English"] = std::make_shared<const TextArraySO>(*chat);
    // The fits are loaded under the same path as the chat lines because they belong to those
    // lines; change both together.
    col->_commentFits = comment_fits::Load(TextArraySO::ChatEnglishPath);
    col->_botAvatarts = Avatars();
    // A bubble is 88 high, so this leaves 10 between neighbours.
    col->_spacing = 98;
    col->_maxShow = 4;
    return col;
}

// A count of zero or less gives a layer with no coins, but with its overlay, holder and label in
// place.
ClaimCoinCtrl* BuildClaimCoin(GameObject* parent, int coins) {
    GameObject* go = NewUIObject("ClaimCoin", parent);
    RectOf(go)->Stretch();
    auto* ctrl = go->AddComponent<ClaimCoinCtrl>();

    GameObject* overlay = NewUIObject("Overlay", go);
    RectOf(overlay)->Stretch();
    // Alpha 0 keeps the blocker invisible; it is there for touches, not for looks.
    overlay->AddComponent<engine::SolidRect>()->SetColor({0, 0, 0, 0});
    overlay->SetActive(false);
    ctrl->_overlay = overlay;

    GameObject* holder = NewUIObject("Holder", go);
    RectOf(holder)->Place({0.5f, 0.5f}, {0, 0}, {10, 10});
    ctrl->_holder = RectOf(holder);
    for (int i = 0; i < coins; ++i) {
        GameObject* c = NewUIObject("Coin", holder);
        // A loose ring, so the coins pop up as a little heap.
        float a = static_cast<float>(i) * 2.4f;
        // The radius runs through 26, 35, 44 and 53 and starts again, while the angle grows by 2.4
        // radians a coin, so neighbours land on different sides. Coin 1 has radius 35 and sits at
        // about (-26, 24).
        float r = 26.0f + 9.0f * static_cast<float>(i % 4);
        RectOf(c)->Place({0.5f, 0.5f}, {std::cos(a) * r, std::sin(a) * r}, {96, 96});
        auto* img = c->AddComponent<engine::UIImage>();
        img->SetSprite("coin");
        img->SetRaycastTarget(false);
        auto* coin = c->AddComponent<CoinAnim>();
        // The times 0.50, 0.53 and 0.56 take turns, so neighbouring coins do not share one move
        // time.
        coin->_timeMove = 0.5f + 0.03f * static_cast<float>(i % 3);
        ctrl->_coins.emplace_back(coin);
    }
    // Created after the holder, so the amount is drawn over the coins.
    engine::Text* label = Label(go, "CoinTxt", 64, Color::Hex(0xFFD25A));
    label->SetBold(true);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetOutline(Color::Hex(0x8A4B2A), 5);
    RectOf(label->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {360, 90});
    ctrl->_coinTxt = label;
    go->SetActive(false);
    return ctrl;
}

// Heights that depend on the table are computed from o.tableHeight, so a different table moves the
// plant, the pet and the coin start with it. The other positions come from the options or are
// fixed for a 1080 by 1920 screen.
SessionFrame BuildSessionFrame(GameObject* canvas, const std::string& name,
                               const SessionFrameOptions& o) {
    SessionFrame f;
    GameObject* root = NewUIObject(name, canvas);
    root->SetActive(false); // built hidden: it sets itself up each time it is shown
    RectOf(root)->Stretch();
    f.root = root;

    GameObject* room = NewUIObject("Room", root);
    // Centred 960 above the bottom edge, a picture 1920 high starts exactly at the bottom of the
    // screen.
    RectOf(room)->Place({0.5f, 0}, {0, 960}, {1080, 1920});
    f.room = room->AddComponent<engine::UIImage>();
    f.room->SetSprite(o.room);
    f.room->SetPreserveAspect(true);
    f.room->SetRaycastTarget(false);
    // The room and the table top hardly ever change: they are copied from static layers instead
    // of being filled again every frame (both renderers fill pixels on the CPU here), and the
    // opaque room, drawn first, takes the place of the frame's clear.
    room->AddComponent<engine::StaticLayer>();

    // Her room's wall light and plant, as decorated, hang and stand in the stream room too.
    RoomPiece(root, "RoomWallLight", TypeRoomDecor::walllight, {445, 1300}, 0.72f);
    RoomPiece(root, "RoomPlant", TypeRoomDecor::tree, {-430, o.tableHeight + 150}, 0.75f);

    // She sits a little right of centre so the comment column on the left stays off her face.
    f.streamer = BuildStreamer(root, o.streamerPos, o.streamerSize);
    f.comments = BuildCommentColumn(root, o.commentPos, o.commentWidth);
    // Replaces the limit of 4 that BuildCommentColumn sets; the session default is 5.
    f.comments->_maxShow = o.maxComments;

    GameObject* table = NewUIObject("Table", root);
    RectOf(table)->Place({0.5f, 0}, {0, 0}, {1080, o.tableHeight}, {0.5f, 0});
    auto* top = table->AddComponent<engine::UIImage>();
    top->SetSprite("table_top");
    // The table top is stretched to the asked height, whatever the proportions of its picture.
    top->SetPreserveAspect(false);
    top->SetRaycastTarget(false);
    table->AddComponent<engine::StaticLayer>()->SetIncludesChildren(false); // what is on it moves
    f.table = table;
    // The pet sits on the back of the table at her left hand (the viewer's right), above the
    // table top and below the items, so the items on the table stand in front of it.
    if ((f.pet = Pet::BuildPet(table, {0.5f, 0}, {260, o.tableHeight - 12}))) {
        // First among the table's children means drawn before them, so the pet stays behind items
        // even if something was put on the table earlier. Its anchor is 12 below the back edge:
        // 628 for a table of 640.
        f.pet->gameObject()->SetAsFirstSibling();
        RectOf(f.pet->gameObject())->SetLocalScale(0.9f);
    }

    f.stage = NewUIObject("Stage", root);
    RectOf(f.stage)->Stretch();

    LiveBadge(root);
    if (o.coinBar) {
        f.coinBarHolder =
            kit::Node("CoinBarHolder", root, {1, 1}, {-190, -92}, {320, 110}, {1, 0.5f});
    }
    f.setting = IconButton("SettingBtn", root, {1, 1}, {-96, -92}, "button_round_sky", GearIcon());
    f.phone = IconButton("PhoneBtn", root, {1, 0}, {-96, 760}, "button_round_pink", CameraIcon());

    GameObject* coinPos = NewUIObject("ShowCoinPos", root);
    // Coins start 80 above the table's back edge, at 720 with the default height.
    RectOf(coinPos)->Place({0.5f, 0}, {0, o.tableHeight + 80}, {10, 10});
    f.showCoinPos = RectOf(coinPos);

    GameObject* flash = NewUIObject("Flash", root);
    // The negative insets push the white 100 past each side, so no edge of the screen stays
    // uncovered. It ignores touches and stays inactive until PlayFlash shows it.
    RectOf(flash)->Stretch(-100, -100, -100, -100);
    f.flash = flash->AddComponent<engine::UIImage>();
    f.flash->SetColor(Color::White());
    f.flash->SetRaycastTarget(false);
    flash->SetActive(false);
    // Only carried along here; the panel plays it each time it is shown.
    f.bgm = o.bgm;
    return f;
}

// The touch image lies on the outer object and is fully clear; the icon and tool ignore touches,
// so the place receives them as one area.
SupermarketItemMukbang* BuildProductPlace(GameObject* parent, const std::string& name, Vec2 size) {
    GameObject* go = NewUIObject(name, parent);
    RectOf(go)->Place({0.5f, 0}, {0, 0}, size, {0.5f, 0});
    auto* hit = go->AddComponent<UIImage>(); // takes the touches over the whole place
    hit->SetColor(Color::Clear());
    auto* place = go->AddComponent<SupermarketItemMukbang>();
    go->AddComponent<engine::StaticLayer>(); // still until picked up or bitten

    GameObject* holder = NewUIObject("IconParent", go);
    // The pivot at the bottom centre lets a product be scaled without its foot leaving the place's
    // bottom edge.
    RectOf(holder)->Place({0.5f, 0}, {0, 0}, size, {0.5f, 0});
    place->_iconParent = RectOf(holder);
    GameObject* icon = NewUIObject("Icon", holder);
    RectOf(icon)->Place({0.5f, 0}, {0, 0}, size, {0.5f, 0});
    place->_icon = icon->AddComponent<UIImage>();
    place->_icon->SetPreserveAspect(true);
    place->_icon->SetRaycastTarget(false);

    // A child of the place rather than of IconParent, so the scale given to a product does not
    // change the tool. It starts centred at half the height, 170 for a place of 340.
    GameObject* tool = NewUIObject("Tool", go);
    RectOf(tool)->Place({0.5f, 0}, {0, size.y * 0.5f}, size);
    place->_tool = tool->AddComponent<UIImage>();
    place->_tool->SetPreserveAspect(true);
    place->_tool->SetRaycastTarget(false);
    tool->SetActive(false);
    place->_heightOffset = 120;
    go->SetActive(false);
    return place;
}

// Call this before the panel first wakes: Awake reads the setting and phone buttons once to attach
// its click handlers, so buttons wired later would do nothing. Building the frame inactive leaves
// time for that. A null panel is ignored.
void WireSession(LiveSessionPanel* panel, const SessionFrame& f) {
    if (!panel) return;
    panel->_character = f.streamer;
    panel->_virtualCommentCtrl = f.comments;
    panel->_flash = f.flash;
    panel->_setting = f.setting;
    panel->_phoneBtn = f.phone;
    panel->_showCoinPos = f.showCoinPos;
    panel->_bgm = f.bgm;
    if (f.coinBar) {
        // The two functions hold a handle, not the bar itself, because they may be called after
        // the bar is gone. Then AddCoin does nothing and the icon position is (0, 0). Without a
        // bar in the frame both are left as they were.
        engine::Handle<CoinBarCtrl> bar(f.coinBar);
        panel->_coinBarCtrl.AddCoin = [bar](int32_t coin, float time) {
            if (auto* b = bar.Get()) b->AddCoin(coin, time);
        };
        panel->_coinBarCtrl.CoinIconPosition = [bar] {
            auto* b = bar.Get();
            return b ? b->CoinIconPosition() : Vec2{0, 0};
        };
    }
}

} // namespace live_layout
