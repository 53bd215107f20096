#pragma once
// Layouts shared by every live screen: the streamer with her eating machine, the viewer comment
// column and the coin flight. Each builds its object tree under `parent` and wires it; the
// screen places the result and keeps the returned component.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class Button;
class RectTransform;
class UIImage;
} // namespace engine
class CharacterCtrl;
class ClaimCoinCtrl;
class CoinBarCtrl;
class LiveSessionPanel;
class SupermarketItemMukbang;
class VirtualCommentCtrl;
namespace Pet {
class PetDecor;
}

namespace live_layout {

// "Streamer": the skeleton "streamer" in a rect of `size` whose pivot is her seat (bottom
// centre), so she leans from the chair; a "MouthPoint" child follows her mouth.
CharacterCtrl* BuildStreamer(engine::GameObject* parent, engine::Vec2 anchoredPos,
                             engine::Vec2 size);

// "VirtualComments": a column `width` wide whose newest bubble rests one spacing above its
// bottom-left corner at anchoredPos (anchored to the parent's bottom-left). Bot names and chat
// lines come from the text assets.
VirtualCommentCtrl* BuildCommentColumn(engine::GameObject* parent, engine::Vec2 anchoredPos,
                                       float width);

// "ClaimCoin": full-screen flight layer (starts hidden) with `coins` coin sprites clustered
// around the start point and a touch blocker.
ClaimCoinCtrl* BuildClaimCoin(engine::GameObject* parent, int coins = 8);

// What differs between the live rooms; the defaults are the cooking session's.
struct SessionFrameOptions {
    std::string room = "room_stream"; // the room picture behind the streamer
    engine::Vec2 streamerPos{70, 520}, streamerSize{820, 995};
    engine::Vec2 commentPos{20, 690};
    float commentWidth = 410;
    int maxComments = 5;
    float tableHeight = 640;
    bool coinBar = false; // the session's coin bar ("CoinBarHolder/CoinBar") at the top right
    std::string bgm = "music-live";
};

// The tree every live session stands on. In drawing order under `root` (named after the
// screen, stretched over the canvas, built inactive): "Room", "Streamer", "VirtualComments",
// "Table" (items go here, placed in its space: bottom centre is the table's front edge), "Stage"
// (a full-screen layer above the table for what is not on it), the LIVE badge, "CoinBarHolder"
// with the coin bar the items pay into (when asked), "SettingBtn", "PhoneBtn", "ShowCoinPos"
// (where an item's coins start) and "Flash" on top.
struct SessionFrame {
    engine::GameObject* root = nullptr;
    engine::UIImage* room = nullptr;
    CharacterCtrl* streamer = nullptr;
    VirtualCommentCtrl* comments = nullptr;
    engine::GameObject* table = nullptr;
    engine::GameObject* stage = nullptr;
    engine::GameObject* coinBarHolder = nullptr; // none unless asked for
    CoinBarCtrl* coinBar = nullptr;              // in the holder, showing the saved total
    engine::Button* setting = nullptr;
    engine::Button* phone = nullptr;
    engine::RectTransform* showCoinPos = nullptr;
    engine::UIImage* flash = nullptr;
    Pet::PetDecor* pet = nullptr; // on the back of the table at her side; none without the skeleton
    std::string bgm;
};
SessionFrame BuildSessionFrame(engine::GameObject* canvas, const std::string& name,
                               const SessionFrameOptions& options = {});
// A product place for a live table: "name" (the touch area, `size`, pivot at its bottom centre,
// built hidden) holding "IconParent" (scaled per product) with the "Icon" standing on the
// place's bottom edge, and the "Tool" that follows the finger (hidden). Place it with its
// anchored position in the parent's space.
SupermarketItemMukbang* BuildProductPlace(engine::GameObject* parent, const std::string& name,
                                          engine::Vec2 size = {260, 340});

// Hands the frame's parts to the session: streamer, comments, flash, buttons, coin start and
// coin bar, music.
void WireSession(LiveSessionPanel* panel, const SessionFrame& frame);

} // namespace live_layout
