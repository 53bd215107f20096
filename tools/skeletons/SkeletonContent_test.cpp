// The shipped skeleton files against what the game asks of them: every animation the code plays,
// every attachment a sprite of the atlas, every wardrobe combination a whole girl, every pose
// inside the bounds a graphic fits, and the curtain and gift box doing their jobs in time.
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {
using namespace engine;

// Returns null when the file can't be read, so each caller asserts on the result before using it.
std::shared_ptr<SkeletonData> Load(const std::string& name) {
    auto text = FileSystem::ReadFile(std::string(NOMCAST_SOURCE_DIR) + "/assets/skeletons/" + name +
                                     ".json");
    if (!text) return nullptr;
    return SkeletonLoader::Parse(*text, name);
}

// Built once, on the first call, then shared. A missing or malformed index gives an empty set
// rather than a failure here, which is why both callers assert that the set isn't empty before
// searching it.
const std::set<std::string>& AtlasSprites() {
    static const std::set<std::string> names = [] {
        std::set<std::string> out;
        auto text =
            FileSystem::ReadFile(std::string(NOMCAST_BINARY_DIR) + "/assets/atlas/atlas.json");
        if (!text) return out;
        // With exceptions turned off, bad JSON comes back as a discarded value, which is not an
        // object, so the check below rejects it.
        auto j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_object() && j.contains("sprites"))
            for (auto& [n, v] : j["sprites"].items())
                out.insert(n);
        return out;
    }();
    return names;
}

struct Expected {
    std::string skeleton;
    std::vector<std::string> animations;
};

// The streamer has to stay first: the reaction test takes its animation names from kExpected[0].
const std::vector<Expected> kExpected = {
    {"streamer", {"Idle",           "Mouth_Open",     "Mouth_Eat",    "Mouth_Noodle", "Mouth_Drink",
                  "Emoji_Blow",     "Emoji_Burp",     "Emoji_Cool",   "Emoji_Cute",   "Emoji_Demon",
                  "Emoji_Drink",    "Emoji_Drooling", "Emoji_Freeze", "Emoji_Fresh",  "Emoji_Happy",
                  "Emoji_Licklips", "Emoji_Rainbow",  "Emoji_Relax",  "Emoji_Shock",  "Emoji_Sour",
                  "Emoji_Spicy",    "Emoji_Sad"}},
    {"curtain", {"animation"}},
    {"giftbox", {"idle", "open"}},
};

// The wardrobe's looks as its catalogues list them ("no hat" first), so every item sold is a
// skin that combines with every other.
std::vector<std::string> CatalogueNames(const char* kind) {
    // A file that is missing, malformed or without "dataSkin" yields an empty list instead of a
    // failure; this runs during static initialisation, before a test is active to report one.
    std::vector<std::string> out;
    auto text = FileSystem::ReadFile(std::string(NOMCAST_SOURCE_DIR) + "/assets/SO/ItemDecor/" +
                                     kind + ".json");
    if (!text) return out;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object() || !j.contains("dataSkin")) return out;
    std::vector<std::pair<int, std::string>> rows;
    for (auto& row : j["dataSkin"])
        rows.push_back({row.value("id", 0), row.value("name", std::string())});
    // Pairs compare by id first and by name only on a tie, so ids 2, 0, 1 come out as 0, 1, 2
    // whatever their order in the file. A row without an id counts as 0.
    std::sort(rows.begin(), rows.end());
    for (auto& r : rows)
        out.push_back(r.second);
    return out;
}

// Read before main starts. The wardrobe tests loop over these lists, and a loop over an empty list
// checks nothing, so a test below asserts that each has entries.
const std::vector<std::string> kHair = CatalogueNames("hair");
const std::vector<std::string> kBody = CatalogueNames("body");
const std::vector<std::string> kHats = CatalogueNames("hat");

// Every picture a wardrobe catalogue names (list icons, table and room pictures) is a sprite.
TEST(StreamerWardrobe, EveryCataloguePictureIsInTheAtlas) {
    const auto& sprites = AtlasSprites();
    ASSERT_FALSE(sprites.empty());
    for (const char* kind : {"hair", "body", "hat", "table", "bg", "pet"}) {
        auto text = FileSystem::ReadFile(std::string(NOMCAST_SOURCE_DIR) + "/assets/SO/ItemDecor/" +
                                         kind + ".json");
        ASSERT_TRUE(text) << kind;
        auto j = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_TRUE(j.is_object()) << kind;
        for (auto& row : j["dataSkin"])
            for (const char* field : {"icon", "sprite"}) {
                std::string name = row.value(field, std::string());
                // A row may leave a picture out or blank; both read as an empty name.
                if (name.empty()) continue;
                EXPECT_TRUE(sprites.count(name)) << kind << " " << field << ": " << name;
            }
    }
}

TEST(StreamerWardrobe, CataloguesListTheLooksWithNoHatFirst) {
    EXPECT_FALSE(kHair.empty());
    EXPECT_FALSE(kBody.empty());
    // Asserted rather than expected, because front() on an empty vector is undefined.
    ASSERT_FALSE(kHats.empty());
    EXPECT_EQ(kHats.front(), "hat/none");
}

TEST(SkeletonFiles, LoadWithoutErrorsAndHaveEveryAnimationTheGamePlays) {
    for (const Expected& e : kExpected) {
        // Declared before the load so that it is in place when the parser logs, and inside the
        // loop so that one skeleton's errors aren't counted against the next.
        LogCapture log;
        auto data = Load(e.skeleton);
        ASSERT_NE(data, nullptr) << e.skeleton;
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << e.skeleton;
        EXPECT_GT(data->Width, 0);
        EXPECT_GT(data->Height, 0);
        for (auto& a : e.animations)
            EXPECT_NE(data->FindAnimation(a), nullptr) << e.skeleton << ": " << a;
    }
}

TEST(SkeletonFiles, EveryAttachmentNamesASpriteOfTheAtlas) {
    const auto& sprites = AtlasSprites();
    ASSERT_FALSE(sprites.empty()) << "no atlas index under " << NOMCAST_BINARY_DIR;
    for (const Expected& e : kExpected) {
        auto data = Load(e.skeleton);
        ASSERT_NE(data, nullptr);
        // Counts attachments across the skins, so a skeleton that parses but carries none fails
        // instead of passing with nothing checked.
        size_t count = 0;
        for (auto& skin : data->Skins)
            for (size_t s = 0; s < data->Slots.size(); ++s)
                for (auto& name : skin->AttachmentNames(static_cast<int>(s))) {
                    const Attachment* a = skin->GetAttachment(static_cast<int>(s), name);
                    ASSERT_NE(a, nullptr);
                    EXPECT_TRUE(sprites.count(a->Sprite))
                        << e.skeleton << " skin " << skin->Name() << " slot " << data->Slots[s].Name
                        << ": no sprite " << a->Sprite;
                    EXPECT_GT(a->Width, 0);
                    EXPECT_GT(a->Height, 0);
                    ++count;
                }
        EXPECT_GT(count, 0u) << e.skeleton;
    }
}

// Every picture of the skeleton art groups is worn by some skeleton (no dead art ships).
TEST(SkeletonFiles, EveryPictureOfTheSkeletonArtIsUsed) {
    // Parsed again here because this test needs each sprite's page and each page's group, while
    // AtlasSprites keeps only the names.
    auto text = FileSystem::ReadFile(std::string(NOMCAST_BINARY_DIR) + "/assets/atlas/atlas.json");
    ASSERT_TRUE(text);
    auto atlas = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(atlas.is_object());
    // Sprites refer to a page by its index in "pages", so the indices of the two groups are
    // gathered first: pages grouped streamer, other, fx give {0, 2}.
    std::set<int> ours;
    for (size_t i = 0; i < atlas["pages"].size(); ++i) {
        std::string g = atlas["pages"][i].value("group", "");
        if (g == "streamer" || g == "fx") ours.insert(static_cast<int>(i));
    }
    std::set<std::string> used;
    for (const Expected& e : kExpected) {
        auto data = Load(e.skeleton);
        ASSERT_NE(data, nullptr);
        for (auto& skin : data->Skins)
            for (size_t s = 0; s < data->Slots.size(); ++s)
                for (auto& name : skin->AttachmentNames(static_cast<int>(s)))
                    used.insert(skin->GetAttachment(static_cast<int>(s), name)->Sprite);
    }
    size_t checked = 0;
    for (auto& [name, sprite] : atlas["sprites"].items()) {
        // A sprite without a page reads as -1, which is never in the set, so it is skipped like
        // those of other groups.
        if (!ours.count(sprite.value("page", -1))) continue;
        EXPECT_TRUE(used.count(name)) << name << " is drawn but no skeleton shows it";
        ++checked;
    }
    // Guards against the filter matching next to nothing, as it could if a group were renamed.
    EXPECT_GT(checked, 50u);
}

// What every slot may show: its set-up attachment and whatever an animation keys into it.
std::vector<std::pair<int, std::string>> ShownAttachments(const SkeletonData& data) {
    // A set, because the same slot and name can come from the set-up pose and from several keys. A
    // key without a name adds nothing.
    std::set<std::pair<int, std::string>> out;
    for (size_t s = 0; s < data.Slots.size(); ++s)
        if (!data.Slots[s].Attachment.empty())
            out.insert({static_cast<int>(s), data.Slots[s].Attachment});
    for (auto& a : data.Animations)
        for (auto& t : a.AttachmentTimelines)
            for (auto& k : t.Keys)
                if (k.Name) out.insert({t.Slot, *k.Name});
    return {out.begin(), out.end()};
}

// Merges one look of each kind into a single skin. A name the skeleton lacks is reported and left
// out; the check is an EXPECT because gtest's ASSERT can't be used in a function that returns a
// value.
Skin Combined(const SkeletonData& data, const std::string& body, const std::string& hat,
              const std::string& hair) {
    Skin combined("character-combined");
    for (auto* name : {&body, &hat, &hair}) {
        const Skin* s = data.FindSkin(*name);
        EXPECT_NE(s, nullptr) << *name;
        if (s) combined.AddSkin(*s);
    }
    return combined;
}

// Dresses a new skeleton in each mix of hair, body and hat, so 3 hairs, 2 bodies and 4 hats would
// make 24 looks. Each slot and name that the set-up pose or an animation can show must then
// resolve, so no reaction leaves a hole in a look.
TEST(StreamerWardrobe, EveryCombinationResolvesEverySlotItShows) {
    auto data = Load("streamer");
    ASSERT_NE(data, nullptr);
    auto shown = ShownAttachments(*data);
    const int hatSlot = data->FindSlot("hat");
    for (auto& hair : kHair)
        for (auto& body : kBody)
            for (auto& hat : kHats) {
                Skeleton sk(data);
                sk.SetSkin(Combined(*data, body, hat, hair));
                sk.SetSlotsToSetupPose();
                for (auto& [slot, name] : shown) {
                    if (slot == hatSlot && hat == "hat/none") continue; // no hat: nothing shown
                    EXPECT_NE(sk.GetAttachment(slot, name), nullptr)
                        << hair << " " << body << " " << hat << ": slot " << data->Slots[slot].Name
                        << " attachment " << name;
                }
                // Checked in both directions: a real hat must fill the slot, and "hat/none" must
                // leave it without an attachment.
                EXPECT_EQ(sk.GetAttachment(hatSlot, "hat") != nullptr, hat != "hat/none");
            }
}

// Gathers the sprite that each look puts in a slot's set-up attachment. The set drops duplicates,
// so two items sharing a picture make the count fall short.
TEST(StreamerWardrobe, EachItemChangesItsOwnPictures) {
    auto data = Load("streamer");
    ASSERT_NE(data, nullptr);
    struct Case {
        // Held by pointer, so the hat case can be recognised below by its address.
        const std::vector<std::string>* skins;
        std::string slot;
    };
    for (const Case& c : {Case{&kHair, "hairFront"}, Case{&kHair, "hairBack"},
                          Case{&kBody, "torso"}, Case{&kBody, "upperL"}, Case{&kHats, "hat"}}) {
        std::set<std::string> sprites;
        int slot = data->FindSlot(c.slot);
        ASSERT_GE(slot, 0) << c.slot;
        for (auto& name : *c.skins) {
            const Skin* s = data->FindSkin(name);
            ASSERT_NE(s, nullptr) << name;
            if (const Attachment* a = s->GetAttachment(slot, data->Slots[slot].Attachment))
                sprites.insert(a->Sprite);
        }
        // "hat/none" has no picture to count, so 5 hats must give 4 sprites, whereas 5 hairs must
        // give 5.
        size_t real = c.skins == &kHats ? c.skins->size() - 1 : c.skins->size();
        EXPECT_EQ(sprites.size(), real) << c.slot;
    }
}

// A box that grows to hold the points added. It starts inside out, so the first point sets both
// corners, and x0 > x1 holds until then. It stays an aggregate so that the curtain test can fill
// it with four edges in the order x0, y0, x1, y1.
struct Bounds {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void Add(Vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool Empty() const { return x0 > x1; }
};

// Merges the world boxes of the drawn pictures. The filter is compared with the start of the
// sprite's name, not the slot's, and an empty filter lets each draw through. When nothing matches,
// the result is Empty().
Bounds DrawBounds(const Skeleton& sk, std::string_view onlySlotPrefix = {}) {
    std::vector<SkeletonDraw> draws;
    sk.CollectDraws(draws);
    Bounds b;
    // World maps this unit square onto the picture's place. All four corners are needed, since two
    // opposite ones would give too small a box for a rotated picture.
    static const Vec2 kUnit[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    for (auto& d : draws) {
        if (!onlySlotPrefix.empty() && !d.Sprite.starts_with(onlySlotPrefix)) continue;
        for (auto& u : kUnit)
            b.Add(d.World.Apply(u));
    }
    return b;
}

// Poses the skeleton at `time` of an animation (a fresh state, so nothing lingers).
void PoseAt(Skeleton& sk, const std::string& anim, float time) {
    AnimationState state(sk.DataShared());
    // Played once rather than looped, so that a time equal to the duration gives the last frame;
    // the tests of end poses rely on it.
    TrackEntry* e = state.SetAnimation(0, anim, false);
    ASSERT_NE(e, nullptr) << anim;
    state.Update(time);
    // The order matters: the set-up pose clears what an earlier call left on the skeleton, the
    // animation goes on top, and the world transforms that draws and bone positions depend on come
    // last. Callers can therefore reuse one skeleton for many times.
    sk.SetToSetupPose();
    state.Apply(sk);
    sk.UpdateWorldTransform();
}

TEST(SkeletonFiles, EveryPoseStaysInsideTheBoundsAGraphicFits) {
    for (const Expected& e : kExpected) {
        if (e.skeleton == "curtain") continue; // its drapes wait outside the screen by design
        auto data = Load(e.skeleton);
        ASSERT_NE(data, nullptr);
        // Slack in skeleton units on each side: with X at -100 and a width of 200, drawings may
        // reach from -112 to 112.
        const float margin = 12;
        // The widest looks: every hair with every hat.
        std::vector<Skin> looks;
        if (e.skeleton == "streamer") {
            for (auto& hair : kHair)
                for (auto& hat : kHats)
                    looks.push_back(Combined(*data, "body/0", hat, hair));
        } else {
            // A skeleton without a wardrobe gets one empty skin, so the loop over looks still runs
            // once.
            looks.emplace_back("none");
        }
        for (auto& a : e.animations) {
            const Animation* anim = data->FindAnimation(a);
            ASSERT_NE(anim, nullptr);
            // One box per animation, gathered over its looks and frames, so the message gives the
            // furthest reach and not just the first frame that went over.
            Bounds all;
            for (auto& look : looks) {
                Skeleton sk(data);
                sk.SetSkin(look);
                // Thirty samples a second. The small allowance keeps rounding in the repeated
                // addition from dropping the last frame: after thirty steps, t may be a hair above
                // 1 in a one-second animation.
                for (float t = 0; t <= anim->Duration + 1e-4f; t += 1.0f / 30) {
                    PoseAt(sk, a, t);
                    Bounds b = DrawBounds(sk);
                    // An empty box still has its corners at 1e9 and -1e9, and adding them would
                    // swamp the total.
                    if (b.Empty()) continue;
                    all.Add({b.x0, b.y0});
                    all.Add({b.x1, b.y1});
                }
            }
            EXPECT_TRUE(all.x0 >= data->X - margin && all.y0 >= data->Y - margin &&
                        all.x1 <= data->X + data->Width + margin &&
                        all.y1 <= data->Y + data->Height + margin)
                << e.skeleton << " " << a << " reaches x " << all.x0 << ".." << all.x1 << ", y "
                << all.y0 << ".." << all.y1;
        }
    }
}

TEST(StreamerAnimations, ReactionsReadInTimeAndEndOnTheRestingFace) {
    auto data = Load("streamer");
    ASSERT_NE(data, nullptr);
    const int eyes = data->FindSlot("eyes"), mouth = data->FindSlot("mouth");
    ASSERT_GE(eyes, 0);
    ASSERT_GE(mouth, 0);
    for (auto& a : kExpected[0].animations) {
        const Animation* anim = data->FindAnimation(a);
        ASSERT_NE(anim, nullptr);
        // Only reactions are held to these limits; the eating and drinking animations are still
        // held to the end pose below.
        if (a.starts_with("Emoji_")) {
            EXPECT_GE(anim->Duration, 1.0f) << a;
            EXPECT_LE(anim->Duration, 2.5f) << a;
        }
        if (a == "Idle" || a == "Mouth_Open") continue; // loops: they never hand over
        // The last frame hands over to "Idle" without a jump in the face.
        Skeleton sk(data);
        PoseAt(sk, a, anim->Duration);
        EXPECT_EQ(sk.Slots()[eyes].AttachmentName, "open") << a;
        EXPECT_EQ(sk.Slots()[mouth].AttachmentName, "smile") << a;
        for (auto& slot : sk.Slots()) {
            const std::string& n = slot.Data->Name;
            // The prefix covers slots such as "fx1" and "fxBack"; the others are listed by name,
            // so an effect slot named differently has to be added here to be checked.
            const bool effect = n.starts_with("fx") || n == "propR" || n == "mouthFx" ||
                                n == "faceTint" || n == "glasses" || n == "horns" || n == "gloom";
            if (!effect) continue;
            // An effect may end by losing its attachment or by fading out: an alpha of 0.005
            // passes, 0.02 fails.
            EXPECT_TRUE(slot.AttachmentName.empty() || slot.Colour.a < 0.01f)
                << a << " leaves " << n << " showing";
        }
    }
}

TEST(StreamerAnimations, IdleBlinksAndLeaningInOpensTheMouth) {
    auto data = Load("streamer");
    ASSERT_NE(data, nullptr);
    Skeleton sk(data);
    const int eyes = data->FindSlot("eyes");
    std::set<std::string> seen;
    // Sampled sixty times a second, so eyes that stay closed for longer than a sixtieth can't slip
    // between two samples.
    for (float t = 0; t < data->FindAnimation("Idle")->Duration; t += 1.0f / 60) {
        PoseAt(sk, "Idle", t);
        seen.insert(sk.Slots()[eyes].AttachmentName);
    }
    EXPECT_TRUE(seen.count("closed"));
    EXPECT_TRUE(seen.count("open"));

    // A second skeleton keeps the set-up pose as the baseline for the mouth's height, since sk is
    // posed anew.
    Skeleton rest(data);
    rest.SetToSetupPose();
    rest.UpdateWorldTransform();
    PoseAt(sk, "Mouth_Open", 0.3f);
    EXPECT_NE(sk.Slots()[data->FindSlot("mouth")].AttachmentName, "smile");
    // Leaning in brings the mouth point down toward the food and the face closer.
    EXPECT_LT(sk.BoneWorldPosition("mouth").y, rest.BoneWorldPosition("mouth").y - 10);
    EXPECT_GT(sk.FindBone("head")->ScaleX, 1.02f);
}

TEST(StreamerAnimations, NoodlesAndDrinksShowTheirProps) {
    auto data = Load("streamer");
    ASSERT_NE(data, nullptr);
    struct Case {
        std::string anim;
        float time;
        std::string slot, attachment;
    };
    for (const Case& c :
         {Case{"Mouth_Noodle", 0.5f, "propR", "chopsticks"},
          Case{"Mouth_Noodle", 0.5f, "mouthFx", "noodles"},
          Case{"Mouth_Drink", 0.5f, "mouth", "sip"}, Case{"Emoji_Drink", 0.5f, "propR", "glass"},
          Case{"Emoji_Cool", 1.0f, "glasses", "shades"},
          Case{"Emoji_Demon", 1.0f, "horns", "horns"},
          Case{"Emoji_Rainbow", 1.0f, "fxBack", "rainbow"},
          Case{"Emoji_Spicy", 1.0f, "fx1", "flame"}, Case{"Emoji_Freeze", 1.0f, "fx1", "ice"},
          Case{"Emoji_Burp", 0.7f, "fx1", "burp"}, Case{"Emoji_Relax", 1.0f, "fx1", "note"}}) {
        Skeleton sk(data);
        PoseAt(sk, c.anim, c.time);
        Slot* slot = sk.FindSlot(c.slot);
        ASSERT_NE(slot, nullptr) << c.slot;
        EXPECT_EQ(slot->AttachmentName, c.attachment) << c.anim;
        // The name shows only that the animation keyed the slot; the pointer shows that it
        // resolved to an attachment, here without a skin being set.
        EXPECT_NE(slot->Attachment, nullptr) << c.anim;
    }
    // The chopsticks lift the noodles up to her mouth while she slurps.
    Skeleton sk(data);
    PoseAt(sk, "Mouth_Noodle", 0.6f);
    Bounds sticks = DrawBounds(sk, "streamer_chopsticks");
    Vec2 m = sk.BoneWorldPosition("mouth");
    // The left edge may start at most 40 units right of the mouth, and the top must lie between 60
    // below and 20 above it: for a mouth at y 500, from 440 to 520.
    EXPECT_LE(sticks.x0, m.x + 40);
    EXPECT_GE(sticks.y1, m.y - 60);
    EXPECT_LE(sticks.y1, m.y + 20);
}

TEST(Curtain, OpenAtSetUpClosedAtTheSwapOpenAgainAtTheEnd) {
    auto data = Load("curtain");
    ASSERT_NE(data, nullptr);
    const Bounds screen{data->X, data->Y, data->X + data->Width, data->Y + data->Height};
    Skeleton setup(data);
    setup.SetToSetupPose();
    setup.UpdateWorldTransform();
    // Tests each picture alone, because a single box around drapes waiting on opposite sides would
    // span the screen.
    auto offScreen = [&](const Skeleton& sk) {
        std::vector<SkeletonDraw> draws;
        sk.CollectDraws(draws);
        for (auto& d : draws) {
            Bounds b;
            for (Vec2 u :
                 {Vec2{-0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}, Vec2{0.5f, -0.5f}})
                b.Add(d.World.Apply(u));
            // Outside means wholly to the left, to the right or above; below doesn't count.
            // Touching an edge passes: with x0 at -540, a right edge at -540 is outside and one at
            // -539 is not.
            bool outside = b.x1 <= screen.x0 || b.x0 >= screen.x1 || b.y0 >= screen.y1;
            if (!outside) return false;
        }
        return true;
    };
    EXPECT_TRUE(offScreen(setup));
    Skeleton sk(data);
    for (float t : {1.0f, 1.25f, 1.5f}) {
        PoseAt(sk, "animation", t);
        const int left = data->FindSlot("drapeL"), right = data->FindSlot("drapeR");
        std::vector<SkeletonDraw> draws;
        sk.CollectDraws(draws);
        // Slot numbers index the draws below, which works only while each slot gives one draw, in
        // slot order.
        ASSERT_EQ(draws.size(), 3u);
        // Each drape reaches past the centre and covers the whole height of the screen.
        Vec2 lc[2], rc[2];
        // k picks the lower or upper end of the edge at local x 0.5, which is the inner edge of
        // both drapes.
        for (int k = 0; k < 2; ++k) {
            lc[k] = draws[left].World.Apply({0.5f, k ? 0.5f : -0.5f});
            rc[k] = draws[right].World.Apply({0.5f, k ? 0.5f : -0.5f});
        }
        // The centre is x = 0. Both ends of the left drape's inner edge must reach it or pass it,
        // and the right drape's likewise from the other side, so no gap opens even if the edges
        // slant.
        EXPECT_GE(std::min(lc[0].x, lc[1].x), 0) << t;
        EXPECT_LE(std::max(rc[0].x, rc[1].x), 0) << t;
        EXPECT_LE(std::min(lc[0].y, lc[1].y), screen.y0 + 8) << t;
        EXPECT_GE(std::max(lc[0].y, lc[1].y), screen.y1 - 8) << t;
    }
    PoseAt(sk, "animation", 2.5f);
    EXPECT_TRUE(offScreen(sk));
    // Pins the length, so that the pose at 2.5 above is the last frame.
    EXPECT_FLOAT_EQ(data->FindAnimation("animation")->Duration, 2.5f);
}

TEST(GiftBox, OpeningShowsTheInsideBeforeThePopupHidesTheBox) {
    auto data = Load("giftbox");
    ASSERT_NE(data, nullptr);
    Skeleton rest(data);
    rest.SetToSetupPose();
    rest.UpdateWorldTransform();
    Bounds lid0 = DrawBounds(rest, "giftbox_lid"), box0 = DrawBounds(rest, "giftbox_body");
    EXPECT_LE(lid0.y0, box0.y1); // closed: the lid sits on the box
    Skeleton sk(data);
    PoseAt(sk, "open", 0.6f);
    // y runs up, so this compares the lid's bottom edge with the top of the closed box, which it
    // must clear by more than 100 units.
    EXPECT_GT(DrawBounds(sk, "giftbox_lid").y0, box0.y1 + 100);
    EXPECT_FALSE(DrawBounds(sk, "fx_sparkle").Empty());
    EXPECT_FALSE(DrawBounds(sk, "fx_rays").Empty());
    // A length of at least 0.7 keeps the moment sampled at 0.6 before the end.
    EXPECT_TRUE(data->FindAnimation("open")->Duration >= 0.7f);
}

} // namespace
