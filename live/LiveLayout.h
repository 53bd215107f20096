#pragma once
// Layouts shared by every live screen: the streamer with her eating machine, the viewer comment
// column and the coin flight. Each builds its object tree under `parent` and wires it; the
// screen places the result and keeps the returned component.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class CharacterCtrl;
class ClaimCoinCtrl;
class VirtualCommentCtrl;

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

} // namespace live_layout
