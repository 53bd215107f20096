#pragma once
// The skeletons of the recipe screens' little animations (assets/skeletons/cook/), and the names
// the code asks them for.
namespace cookfx {

inline constexpr const char* FlourPour = "cook/flour_pour"; // "open_flour", a skin per flour
inline constexpr const char* FlourDust = "cook/flour_dust"; // "open_flour_2", a skin per flour
inline constexpr const char* Oil = "cook/oil";              // "oil_anim_1", "oil_anim_2"
inline constexpr const char* Stove = "cook/stove";          // "fire"
inline constexpr const char* Sauce = "cook/sauce"; // "open_sauce", "sauce_boiling", skin per Name

} // namespace cookfx
