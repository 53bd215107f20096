// Contact sheets of the game's content: the streamer in every animation (live and as film
// strips), every wardrobe combination, the curtain and the gift box, and every edible picture at
// every bite step. One page shows at a time; the page turns every kFramesPerPage frames, so a
// scenario can shoot each page (scenarios/content_sheets.scenario).
#include "app/demos/Demo.h"
#include "core/ContentNeeds.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {
using namespace engine;

// Page p shows while p * 60 to p * 60 + 59 frames have passed since the flipper started, so a
// scenario's shot frames must move with this number.
constexpr int kFramesPerPage = 60;
// Measured up from the bottom of the page, since Box anchors at the bottom left. Grids count their
// rows down from here by subtracting whole cell heights; the title's rect starts at 1800.
constexpr float kTop = 1780; // below the page title

// The order here is the order on the sheets. The live page has room for 24 names (4 columns, 6
// rows), so more names need smaller cells there.
const std::vector<std::string> kStreamerAnimations = {
    "Idle",           "Mouth_Open",     "Mouth_Eat",    "Mouth_Noodle", "Mouth_Drink",
    "Emoji_Blow",     "Emoji_Burp",     "Emoji_Cool",   "Emoji_Cute",   "Emoji_Demon",
    "Emoji_Drink",    "Emoji_Drooling", "Emoji_Freeze", "Emoji_Fresh",  "Emoji_Happy",
    "Emoji_Licklips", "Emoji_Rainbow",  "Emoji_Relax",  "Emoji_Shock",  "Emoji_Sour",
    "Emoji_Spicy",    "Emoji_Sad"};

// The wardrobe captions cut the first five characters off hair and body names, so both prefixes
// must stay five long.
const std::vector<std::string> kHair = {"hair/0", "hair/1", "hair/2"};
const std::vector<std::string> kBody = {"body/0", "body/1", "body/2"};
// The first entry is the bare head: the hair x outfit page takes kHats[0] for its nine figures.
const std::vector<std::string> kHats = {"hat/none", "hat/0", "hat/1", "hat/2"};
const std::vector<std::string> kPets = {"pet/cat", "pet/dog", "pet/bunny", "pet/hamster"};
// PetPage pairs this list by index with its own table of still times; add to or reorder both
// together.
const std::vector<std::string> kPetAnimations = {"idle", "chew", "touch", "happy"};

// The sheets play every animation and wear every skin, so the content audit checks them all.
[[maybe_unused]] const bool kNeeds = ContentNeeds::Register([] {
    // The name lists read here are defined above the registration in the same file, so they are
    // constructed before it.
    const std::string who = "ContentDemo";
    ContentNeeds::Skeleton("streamer", who);
    ContentNeeds::Skeleton("curtain", who);
    ContentNeeds::Skeleton("giftbox", who);
    for (auto& a : kStreamerAnimations)
        ContentNeeds::Animation("streamer", a, who);
    // One loop covers the three streamer lists because the skins are registered alike; a new list
    // of streamer skins has to be added here too.
    for (auto* list : {&kHair, &kBody, &kHats})
        for (auto& skin : *list)
            ContentNeeds::Skin("streamer", skin, who);
    ContentNeeds::Skeleton("pet", who);
    for (auto& a : kPetAnimations)
        ContentNeeds::Animation("pet", a, who);
    for (auto& skin : kPets)
        ContentNeeds::Skin("pet", skin, who);
    ContentNeeds::Animation("curtain", "animation", who);
    ContentNeeds::Animation("giftbox", "idle", who);
    ContentNeeds::Animation("giftbox", "open", who);
    ContentNeeds::Sprite("panel", who);
    ContentNeeds::Sprite("room_stream", who);
});

// Shows one page at a time, choosing it from the number of frames since Start. It works from
// frames and not seconds, so a given frame shows the same page however fast the program runs.
struct PageFlipper : Component {
    // Filled in by the demo after the component is added; while it is empty, Update does nothing,
    // which also keeps the modulo from dividing by zero.
    std::vector<GameObject*> pages;
    uint64_t first = 0;
    // -1 matches no page index, so the first Update with pages sets the active state of them all.
    int shown = -1;
    void Start() override { first = Time::FrameCount(); }
    void Update() override {
        if (pages.empty()) return;
        // Whole division gives the page and the modulo wraps it: with 3 pages, 125 frames after
        // Start gives 125 / 60 = 2, and 180 frames gives 3 % 3 = 0, the first page again.
        int page = static_cast<int>((Time::FrameCount() - first) / kFramesPerPage) %
                   static_cast<int>(pages.size());
        // Active states are touched only when the page changes, not on each frame.
        if (page == shown) return;
        for (size_t i = 0; i < pages.size(); ++i)
            pages[i]->SetActive(static_cast<int>(i) == page);
        shown = page;
    }
};

// Anchor and pivot are both the bottom left corner, so positions on these sheets run right and up
// from the parent's corner.
GameObject* Box(const std::string& name, GameObject* parent, Vec2 bottomLeft, Vec2 size) {
    GameObject* go = NewUIObject(name, parent);
    RectOf(go)->Place({0, 0}, bottomLeft, size, {0, 0});
    return go;
}

// The font size is the largest the text may have, not a fixed one: best fit shrinks a long caption
// as far as size 8 to stay in its rect.
Text* Label(GameObject* parent, const std::string& text, Vec2 bottomLeft, Vec2 size, int fontSize,
            bool bold = false) {
    GameObject* go = Box("Label", parent, bottomLeft, size);
    Text* t = go->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetBold(bold);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetBestFit(true, 8, fontSize);
    t->SetColor(Color::Hex(0x4A2F2A));
    return t;
}

// The sliced picture keeps its 36-unit corners unstretched, so small and large cards get the same
// rounding.
void Card(GameObject* parent, Vec2 bottomLeft, Vec2 size) {
    GameObject* go = Box("Card", parent, bottomLeft, size);
    UIImage* img = go->AddComponent<UIImage>();
    img->SetSprite("panel");
    img->SetType(ImageType::Sliced);
    img->SetBorder({36, 36, 36, 36});
}

// Plain pointers to objects in the scene. NewPage appends to it, and the demo clears it before
// building and hands a copy to the flipper at the end.
std::vector<GameObject*> g_pages; // in the order they were built

// Pages have to be made through here, or the flipper won't know them. The index goes only into the
// object's name; the order of the calls decides the order of showing.
GameObject* NewPage(GameObject* root, const std::string& title, int index) {
    GameObject* page = NewUIObject(fmt::format("Page{}", index), root);
    g_pages.push_back(page);
    RectOf(page)->Stretch();
    Label(page, title, {40, 1800}, {1000, 100}, 56, true);
    return page;
}

// Merges the named skins into one, as a figure wears body, hat and hair together. Names the
// skeleton lacks are skipped. Callers follow with Advance(0), because Puppet posed the figure
// before it was dressed.
void DressUp(SkeletonGraphic* g, const std::vector<std::string>& skins) {
    const SkeletonData& data = g->GetSkeleton().Data();
    Skin combined("character-combined");
    for (auto& s : skins)
        if (const Skin* k = data.FindSkin(s)) combined.AddSkin(*k);
    g->GetSkeleton().SetSkin(combined);
    // The slots go back to the setup pose so they take their pictures from the skin just set.
    g->GetSkeleton().SetSlotsToSetupPose();
}

// A skeleton in a card. time < 0: plays the animation looping; else a still at that time.
SkeletonGraphic* Puppet(GameObject* parent, const std::string& skeleton, const std::string& anim,
                        Vec2 bottomLeft, Vec2 size, float time, bool card = true) {
    // The card is made first so that it lies behind the figure, which is inset by 8 on each side:
    // a 206 x 244 cell leaves 190 x 228 for the skeleton.
    if (card) Card(parent, bottomLeft, size);
    GameObject* go = Box(skeleton, parent, bottomLeft + Vec2{8, 8}, size - Vec2{16, 16});
    auto* g = go->AddComponent<SkeletonGraphic>();
    // Without skeleton data there is nothing to animate, so the animation steps are skipped and
    // the graphic is returned as it stands.
    if (!g->SetSkeletonData(skeleton)) return g;
    // An empty name sets no animation; the wardrobe pages use this to show the figure standing in
    // its setup pose.
    if (!anim.empty()) {
        // The sign of the time picks looping as well as playing: -1 loops, while 0.5 sets a single
        // run and moves it to 0.5 s.
        TrackEntry* e = g->State().SetAnimation(0, anim, time < 0);
        if (e && time >= 0) e->SetTrackTime(time);
    }
    g->SetPlaying(time < 0);
    // Advancing by zero applies the pose without moving time. A still is not playing, so this is
    // what puts it in the pose its track time asks for.
    g->Advance(0);
    return g;
}

void StreamerLivePage(GameObject* root, int index) {
    GameObject* page = NewPage(root, "Streamer: every animation", index);
    const int cols = 4;
    const Vec2 cell{262, 292};
    for (size_t i = 0; i < kStreamerAnimations.size(); ++i) {
        // Index 5 gives column 1, row 1, so x = 16 + 266 = 282 and y = 1780 - 2 * 292 = 1196. Six
        // rows end at y = 28.
        int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
        Vec2 at{16 + c * (cell.x + 4), kTop - (r + 1) * cell.y};
        // The figure starts 34 above the cell's corner to leave the strip below for its name; -1
        // lets it loop.
        Puppet(page, "streamer", kStreamerAnimations[i], at + Vec2{0, 34}, cell - Vec2{0, 38}, -1);
        Label(page, kStreamerAnimations[i], at, {cell.x, 36}, 26);
    }
}

// A few poses large enough to judge the drawing.
void CloseUpPage(GameObject* root, int index) {
    GameObject* page = NewPage(root, "Streamer: close-up", index);
    struct Still {
        const char* anim;
        float time;
    };
    // The times pick a telling moment inside each animation. The loop below counts to 6, so its
    // bound must follow this table's length.
    const Still stills[] = {{"Idle", 0.5f},        {"Mouth_Open", 0.3f},  {"Mouth_Noodle", 0.6f},
                            {"Emoji_Happy", 0.9f}, {"Emoji_Spicy", 1.0f}, {"Emoji_Freeze", 1.0f}};
    const Vec2 cell{516, 560};
    for (int i = 0; i < 6; ++i) {
        // Two columns by three rows: index 3 lands at x = 16 + 532 = 548 and y = 1780 - 2 * 590 =
        // 600, and the last row at y = 10.
        Vec2 at{16 + (i % 2) * (cell.x + 16), kTop - (i / 2 + 1) * (cell.y + 30)};
        Puppet(page, "streamer", stills[i].anim, at + Vec2{0, 36}, cell - Vec2{0, 36},
               stills[i].time);
        Label(page, fmt::format("{} at {:.1f} s", stills[i].anim, stills[i].time), at, {cell.x, 36},
              28);
    }
}

// The streamer as a live session shows her: the room behind, the table in front, food on it.
void OnStreamPage(GameObject* root, int index) {
    // The title is left empty here because the room picture, added next, covers the whole page and
    // would hide it. The real title is added last.
    GameObject* page = NewPage(root, "", index);
    GameObject* room = Box("Room", page, {0, 0}, {1080, 1920});
    room->AddComponent<UIImage>()->SetSprite("room_stream");
    auto* g = Puppet(page, "streamer", "Idle", {90, 560}, {900, 1092}, -1, false);
    (void)g;
    // Added after the streamer so that it lies in front of her: it reaches up to y = 640 and her
    // rect starts at 560, which hides her lowest 80 units.
    GameObject* table = Box("Table", page, {0, 0}, {1080, 640});
    table->AddComponent<UIImage>()->SetSprite("table_top");
    const char* food[] = {"noodle_bowl", "boba_tea", "donut"};
    const Vec2 at[] = {{120, 250}, {470, 240}, {720, 250}};
    for (int i = 0; i < 3; ++i) {
        auto sprite = AssetStore::Get<Sprite>(food[i]);
        // A food picture that isn't found leaves a gap on the table, and the rest of the page is
        // still built.
        if (!sprite) continue;
        Box(food[i], page, at[i], sprite->size * 0.9f)->AddComponent<UIImage>()->SetSprite(sprite);
    }
    Label(page, "On stream", {40, 1800}, {1000, 100}, 56, true);
}

// Every animation as a strip of stills across its length.
int StreamerStripPages(GameObject* root, int index) {
    auto data = AssetStore::Get<SkeletonData>("streamer");
    // The index comes back unchanged when there is no skeleton, so the next section's page numbers
    // follow on without a gap.
    if (!data) return index;
    const int perPage = 6, samples = 5;
    const Vec2 cell{206, 244};
    // Steps through the names a page at a time: 22 names at 6 a page make four pages, the last
    // with four strips.
    for (size_t first = 0; first < kStreamerAnimations.size(); first += perPage) {
        GameObject* page = NewPage(root, "Streamer: film strips", index++);
        for (size_t i = first; i < std::min(first + perPage, kStreamerAnimations.size()); ++i) {
            const std::string& name = kStreamerAnimations[i];
            const Animation* anim = data->FindAnimation(name);
            // An animation the skeleton lacks still gets its row, with a length of 1 s assumed for
            // the sample times.
            float length = anim ? anim->Duration : 1.0f;
            float y = kTop - (i - first + 1) * (cell.y + 44);
            Label(page, fmt::format("{}  ({:.1f} s)", name, length), {20, y + cell.y}, {1040, 40},
                  30, true);
            for (int s = 0; s < samples; ++s) {
                // Samples the middle of five equal parts, which avoids the very first and last
                // moments: a 2 s animation is shown at 0.2, 0.6, 1.0, 1.4 and 1.8 s.
                float t = length * (s + 0.5f) / samples;
                Puppet(page, "streamer", name, {20 + s * (cell.x + 2), y}, cell, t);
            }
        }
    }
    return index;
}

// Builds two pages and returns the next free index: nine large bareheaded figures first, then the
// full set of combinations in small cells.
int WardrobePages(GameObject* root, int index) {
    GameObject* big = NewPage(root, "Wardrobe: hair x outfit", index++);
    const Vec2 cell{340, 560};
    for (int h = 0; h < 3; ++h)
        for (int b = 0; b < 3; ++b) {
            Vec2 at{20 + b * (cell.x + 10), kTop - (h + 1) * (cell.y + 20)};
            auto* g = Puppet(big, "streamer", "", at + Vec2{0, 36}, cell - Vec2{0, 36}, 0);
            DressUp(g, {kBody[b], kHats[0], kHair[h]});
            // Poses the figure again now that DressUp has changed its skin and reset its slots.
            g->Advance(0);
            Label(big, kHair[h] + " + " + kBody[b], at, {cell.x, 36}, 26);
        }
    GameObject* all = NewPage(root, "Wardrobe: every combination", index++);
    // 4 hats x 3 hairs x 3 bodies make 36 figures, which fill 6 columns by 6 rows; the last row
    // ends at y = 28, so another skin needs a smaller cell.
    const Vec2 small{174, 282};
    int n = 0;
    for (auto& hat : kHats)
        for (auto& hair : kHair)
            for (auto& body : kBody) {
                // The count runs over bodies fastest and hats slowest: n = 20 is hat/1, hair/0,
                // body/2, placed in column 2, row 3.
                int c = n % 6, r = n / 6;
                Vec2 at{14 + c * (small.x + 2), kTop - (r + 1) * (small.y + 10)};
                auto* g = Puppet(all, "streamer", "", at + Vec2{0, 26}, small - Vec2{0, 26}, 0);
                DressUp(g, {body, hat, hair});
                g->Advance(0);
                // Cutting the five-character prefixes keeps the caption short: hair/0 with body/2
                // and hat/1 reads "02 hat/1".
                Label(all, hair.substr(5) + body.substr(5) + " " + hat, at, {small.x, 26}, 20);
                ++n;
            }
    return index;
}

// Every pet in every animation: a still in the middle of the move, and the idle loop playing.
int PetPage(GameObject* root, int index) {
    GameObject* page = NewPage(root, "Pets: every skin and animation", index++);
    const Vec2 cell{248, 330};
    // Matched by index to kPetAnimations: -1 loops the idle, the other three are frozen at these
    // seconds.
    const float stills[] = {-1, 0.15f, 0.2f, 0.25f};
    for (size_t p = 0; p < kPets.size(); ++p) {
        for (size_t a = 0; a < kPetAnimations.size(); ++a) {
            // One row per pet and one column per animation. Rows start at y = 1300 and step down
            // by 400, so the fourth is at 100 with its caption at 56.
            Vec2 at{24 + a * (cell.x + 16), 1300 - p * (cell.y + 70)};
            auto* g = Puppet(page, "pet", kPetAnimations[a], at, cell, stills[a]);
            DressUp(g, {kPets[p]});
            g->Advance(0);
            Label(page, fmt::format("{} {}", kPets[p], kPetAnimations[a]), at - Vec2{0, 44},
                  {cell.x, 40}, 24);
        }
    }
    return index;
}

int CurtainAndGiftPage(GameObject* root, int index) {
    GameObject* page = NewPage(root, "Curtain and gift box", index++);
    const float times[] = {0.3f, 0.7f, 1.0f, 1.8f, 2.2f};
    const Vec2 phone{196, 348};
    for (int i = 0; i < 5; ++i) {
        Vec2 at{24 + i * (phone.x + 12), 1380};
        GameObject* screen = Box("Screen", page, at, phone);
        // Clips the curtain to the little phone screen, so parts that swing past its edge don't
        // spill over the neighbours.
        screen->AddComponent<RectMask>();
        screen->AddComponent<UIImage>()->SetSprite("room_stream");
        // The rect is grown by 8 on each side to cancel Puppet's inset: -8 + 8 = 0 and 196 + 16 -
        // 16 = 196, so the curtain covers the screen exactly.
        Puppet(screen, "curtain", "animation", {-8, -8}, phone + Vec2{16, 16}, times[i], false);
        Label(page, fmt::format("animation {:.1f} s", times[i]), at - Vec2{0, 44}, {phone.x, 40},
              24);
    }
    Puppet(page, "giftbox", "idle", {40, 900}, {300, 380}, -1);
    Label(page, "idle", {40, 860}, {300, 40}, 26);
    GameObject* live = Box("Screen", page, {380, 900}, {300, 380});
    live->AddComponent<RectMask>();
    Puppet(live, "curtain", "animation", {0, 0}, {300, 380}, -1);
    Label(page, "curtain (live)", {380, 860}, {300, 40}, 26);
    Puppet(page, "streamer", "Idle", {720, 900}, {320, 380}, -1);
    Label(page, "Idle", {720, 860}, {320, 40}, 26);
    // The times lie closer together in the middle of the opening than at its end; the loop's bound
    // of 6 is this table's length.
    const float open[] = {0.1f, 0.3f, 0.4f, 0.55f, 0.7f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        Vec2 at{20 + i * 174.0f, 420};
        Puppet(page, "giftbox", "open", at, {170, 260}, open[i]);
        Label(page, fmt::format("open {:.2f} s", open[i]), at - Vec2{0, 40}, {170, 36}, 22);
    }
    return index;
}

// One picture fitted into a cell (aspect kept, centred), its name underneath.
void Picture(GameObject* page, const std::string& name, Vec2 at, Vec2 cell) {
    GameObject* bg = Box("Cell", page, at + Vec2{0, 24}, cell - Vec2{0, 28});
    bg->AddComponent<SolidRect>()->SetColor(Color::Hex(0xFFF8F0));
    auto sprite = AssetStore::Get<Sprite>(name);
    // A missing or empty picture leaves a blank cell with its name under it; the size checks also
    // keep the scale from dividing by zero.
    if (sprite && sprite->size.x > 0 && sprite->size.y > 0) {
        Vec2 room = cell - Vec2{16, 40};
        // The smaller ratio makes both sides fit. In a 170 x 150 cell the room is 154 x 110, so a
        // 200 x 100 picture is scaled by 0.77 to 154 x 77. Small pictures are enlarged the same
        // way.
        float k = std::min(room.x / sprite->size.x, room.y / sprite->size.y);
        Vec2 size = sprite->size * k;
        Vec2 corner = at + Vec2{(cell.x - size.x) * 0.5f, 28 + (cell.y - 32 - size.y) * 0.5f};
        Box(name, page, corner, size)->AddComponent<UIImage>()->SetSprite(sprite);
    }
    Label(page, name, at, {cell.x, 24}, 16);
}

// Every edible picture: items with bite steps show each step, eaten to whole; the other
// pictures of the food, product and cooking groups follow.
int EdiblePages(GameObject* root, int index) {
    // The steps file maps an item to the list of its picture names; the atlas file says which page
    // and group a picture belongs to.
    auto steps = AssetStore::LoadJson("atlas/steps.json");
    auto atlas = AssetStore::LoadJson("atlas/atlas.json");
    if (!steps || !atlas || !steps->is_object()) {
        Log::Warning("Content demo: no atlas steps index");
        return index;
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> rows;
    // Names already shown in a step row, kept so that the loose pictures further down don't repeat
    // them.
    std::set<std::string> stepped;
    for (auto& [item, list] : steps->items()) {
        std::vector<std::string> pics;
        for (auto& p : list) {
            pics.push_back(p.get<std::string>());
            stepped.insert(pics.back());
        }
        // The item's own name counts as shown too, even when its list doesn't hold it.
        stepped.insert(item);
        rows.emplace_back(item, pics);
    }
    // Here "pages" are the atlas's texture pages, held by index, not pages of this demo.
    std::set<int> ediblePages;
    const auto& pages = (*atlas)["pages"];
    for (size_t i = 0; i < pages.size(); ++i) {
        std::string g = pages[i].value("group", "");
        if (g == "food" || g == "products" || g == "cook") ediblePages.insert(static_cast<int>(i));
    }
    // Takes sprites on the edible atlas pages that no step row has shown, leaving out names ending
    // in _box or _left. A sprite with no page reads as -1, which is not in the set.
    std::vector<std::string> loose;
    for (auto& [name, s] : (*atlas)["sprites"].items())
        if (ediblePages.count(s.value("page", -1)) && !stepped.count(name) &&
            !name.ends_with("_box") && !name.ends_with("_left"))
            loose.push_back(name);
    // Cuts the loose names into rows of six: 14 names give rows of 6, 6 and 2, with std::min
    // stopping the last at the end.
    for (size_t i = 0; i < loose.size(); i += 6)
        rows.emplace_back("pictures",
                          std::vector<std::string>(loose.begin() + i,
                                                   loose.begin() + std::min(i + 6, loose.size())));
    const int perPage = 9;
    const Vec2 cell{170, 150};
    for (size_t first = 0; first < rows.size(); first += perPage) {
        GameObject* page = NewPage(root, "Edible pictures and bite steps", index++);
        for (size_t r = first; r < std::min(first + perPage, rows.size()); ++r) {
            float y = kTop - (r - first + 1) * (cell.y + 44);
            Label(page, rows[r].first, {20, y + cell.y}, {1040, 40}, 28, true);
            // Six cells are the most a row can hold: the sixth ends at x = 20 + 5 * 174 + 170 =
            // 1060.
            for (size_t k = 0; k < rows[r].second.size() && k < 6; ++k)
                Picture(page, rows[r].second[k], {20 + k * (cell.x + 4), y}, cell);
        }
    }
    return index;
}
} // namespace

NOMCAST_DEMO(content) {
    Canvas* canvas = NewCanvas("Canvas");
    GameObject* root = NewUIObject("ContentPanel", canvas->gameObject());
    RectOf(root)->Stretch();
    root->AddComponent<SolidRect>()->SetColor(Color::Hex(0xFCEBDD));
    // The list is a global that outlives a single build, so it starts empty each time.
    g_pages.clear();
    // The running page number. Builders of a single page take n++, and those that may add several
    // or none return the next free number.
    int n = 0;
    StreamerLivePage(root, n++);
    CloseUpPage(root, n++);
    OnStreamPage(root, n++);
    n = StreamerStripPages(root, n);
    n = WardrobePages(root, n);
    n = CurtainAndGiftPage(root, n);
    n = EdiblePages(root, n);
    n = PetPage(root, n);
    auto* flipper = root->AddComponent<PageFlipper>();
    // Leaves only the first page active at once, so the pages don't lie on top of each other
    // before the flipper's first Update.
    for (size_t i = 0; i < g_pages.size(); ++i)
        g_pages[i]->SetActive(i == 0);
    flipper->pages = g_pages;
    Log::Info("Content demo: {0} pages, one every {1} frames", n, kFramesPerPage);
}
