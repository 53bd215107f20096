#pragma once
// Building blocks of the shell's screen layouts: the palette, rounded panels and pill buttons
// from the UI atlas, labels, and the popup frame (dimmed overlay, panel with its slide-in).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class Button;
class UIImage;
} // namespace engine

namespace kit {

inline constexpr engine::Color Ink = engine::Color::Hex(0x4A2F2A);
inline constexpr engine::Color SoftInk = engine::Color::Hex(0x8A6A62);
inline constexpr engine::Color Cream = engine::Color::Hex(0xFFF7EC);
inline constexpr engine::Color Peach = engine::Color::Hex(0xFCE3D2);
inline constexpr engine::Color Pink = engine::Color::Hex(0xF59AB0);
inline constexpr engine::Color Mint = engine::Color::Hex(0x8FE0C5);
inline constexpr engine::Color Butter = engine::Color::Hex(0xFFD27A);
inline constexpr engine::Color Sky = engine::Color::Hex(0x96CFF0);

// A UI object placed at an anchor of its parent.
engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                         engine::Vec2 pos, engine::Vec2 size, engine::Vec2 pivot = {0.5f, 0.5f});
// A picture from the atlas (9-sliced when the sprite has borders); a plain colour without one.
engine::UIImage* Picture(engine::GameObject* go, const std::string& sprite,
                         engine::Color tint = engine::Color::White());
// The rounded cream panel.
engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                          engine::Vec2 pos, engine::Vec2 size);
// A text filling its parent.
engine::Text* Label(engine::GameObject* parent, const std::string& text, int size,
                    engine::Color color = Ink,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter, bool bold = false,
                    const std::string& name = "Text");
// A pill button ("pink", "mint", "sky", "yellow") with a white outlined label.
engine::Button* PillButton(const std::string& name, engine::GameObject* parent,
                           const std::string& color, engine::Vec2 anchor, engine::Vec2 pos,
                           engine::Vec2 size, const std::string& label, int fontSize = 52);
// The round close X.
engine::Button* CloseButton(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 pos,
                            float size = 120);

} // namespace kit
