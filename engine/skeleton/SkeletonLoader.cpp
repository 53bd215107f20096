/*
 * Turns the JSON of a skeleton into a SkeletonData, or returns null once an error is logged.
 * LoadAsset reads the file and gives its text to Parse, which parses it and passes the tree to
 * FromJson. FromJson runs the Read steps in a fixed order, because slots look up bones, skins look
 * up slots, and animations look up both. The steps share one Reader, whose first fault stops the
 * chain and becomes the logged message. They fill one SkeletonData in place, and callers receive
 * it only after every step has passed and Finish has run.
 */
#include "engine/skeleton/SkeletonLoader.h"

#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
using json = nlohmann::json;

// A JSON number that fits a float (converting a larger double would be undefined).
bool ToFloat(const json& n, float& out) {
    // CurveOf passes array elements here without a type check of its own, so this test must come
    // before get, which throws on a string.
    if (!n.is_number()) return false;
    double v = n.get<double>();
    // For example, 1e39 is a finite double but lies above the float maximum of about 3.4e38, so it
    // is refused here and Number reports it as out of range.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(v);
    return true;
}

// Walks one file, remembering the first fault with the place it was found.
class Reader {
public:
    // Empty until the first fault; FromJson puts it in the log line when a step fails.
    std::string error;

    // Returns false so that a caller can record the fault and leave in one statement. A later call
    // does not replace the text, so the message names the place where reading first went wrong,
    // such as "bones[1]: bone must be an object".
    bool Fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where + ": " + what;
        return false;
    }

    // An absent optional key succeeds and leaves `out` alone, so callers put the default there
    // before the call. A null value is not the same as an absent key: it fails as not a number.
    // `o` must be an object, which the callers check first.
    bool Number(const json& o, const char* key, float& out, const std::string& where,
                bool required = false) {
        auto it = o.find(key);
        if (it == o.end())
            return required ? Fail(where, std::string("missing '") + key + "'") : true;
        if (!it->is_number()) return Fail(where, std::string("'") + key + "' must be a number");
        if (!ToFloat(*it, out)) return Fail(where, std::string("'") + key + "' is out of range");
        return true;
    }

    // Follows the same contract as Number: an absent optional key keeps the caller's default. An
    // empty string is accepted, so callers that need a real name test for that themselves.
    bool Text(const json& o, const char* key, std::string& out, const std::string& where,
              bool required = false) {
        auto it = o.find(key);
        if (it == o.end())
            return required ? Fail(where, std::string("missing '") + key + "'") : true;
        if (!it->is_string()) return Fail(where, std::string("'") + key + "' must be a string");
        out = it->get<std::string>();
        return true;
    }

    // Accepts six or eight hex digits with an optional leading '#'. "#ff0080" becomes 0xff0080
    // without alpha, while "ff000080" becomes 0xff000080 with its last two digits, 0x80, as alpha.
    bool Colour(const json& v, Color& out, const std::string& where) {
        if (!v.is_string()) return Fail(where, "colour must be a hex string");
        std::string s = v.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        // The cast matters because isxdigit is undefined for negative values, which the bytes of
        // non-ASCII text can be where char is signed.
        bool hex = std::all_of(s.begin(), s.end(),
                               [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        // all_of is true for an empty string, so it is the length test that refuses "" and "#".
        // The message quotes the text as written, with its '#', since `s` has lost it.
        if (!hex || (s.size() != 6 && s.size() != 8))
            return Fail(where,
                        "colour must be RRGGBB or RRGGBBAA, not '" + v.get<std::string>() + "'");
        // The checks above have to come first: stoul throws when it finds no digits and stops
        // quietly at the first character that is not one. With at most eight digits the value fits
        // in 32 bits.
        out = Color::Hex(static_cast<uint32_t>(std::stoul(s, nullptr, 16)), s.size() == 8);
        return true;
    }

    // Reads the optional "curve" of one key, either a name or four bezier numbers. Without it
    // `out` keeps the default of the key type.
    bool CurveOf(const json& key, Curve& out, const std::string& where) {
        auto it = key.find("curve");
        if (it == key.end()) return true;
        if (it->is_string()) {
            std::string c = it->get<std::string>();
            if (c == "linear") return out = Curve::Linear(), true;
            if (c == "stepped") return out = Curve::Stepped(), true;
            return Fail(where, "unknown curve '" + c + "'");
        }
        if (!it->is_array() || it->size() != 4)
            return Fail(where, "curve must be \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
        float p[4];
        for (int i = 0; i < 4; ++i) {
            if (!ToFloat((*it)[i], p[i])) return Fail(where, "bezier curve values must be numbers");
        }
        // Only the x control points are limited. Within [0, 1] the curve's x never runs backwards,
        // so each moment between two keys has one value. The y points may leave that range, which
        // lets a curve overshoot.
        if (p[0] < 0 || p[0] > 1 || p[2] < 0 || p[2] > 1)
            return Fail(where, "bezier cx1 and cx2 must lie in [0, 1]");
        out = Curve::Bezier(p[0], p[1], p[2], p[3]);
        return true;
    }

    // Checks that `v` is a non-empty array of objects with non-decreasing "time" values.
    bool Keys(const json& v, const std::string& where) {
        // The timeline readers index the keys and call find on them without further checks, and
        // LastKeyTime calls back() on the finished lists, so both the type and the non-empty test
        // are relied on later.
        if (!v.is_array() || v.empty()) return Fail(where, "must be a non-empty array of keys");
        float last = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            std::string w = where + "[" + std::to_string(i) + "]";
            if (!v[i].is_object()) return Fail(w, "key must be an object");
            float t = 0;
            // A key without "time" counts as time 0. That works for the first key, but after a key
            // at 1 it fails the order test below, as 0 < 1.
            if (!Number(v[i], "time", t, w)) return false;
            if (t < 0) return Fail(w, "time must not be negative");
            // Equal times pass, so two keys may share a moment.
            if (i > 0 && t < last) return Fail(w, "keys must be in time order");
            last = t;
        }
        return true;
    }
};

// Reads the header. `what`, the name used in log messages, also serves as the skeleton's name when
// the file gives none.
bool ReadSkeleton(Reader& r, const json& root, SkeletonData& d, const std::string& what) {
    auto it = root.find("skeleton");
    if (it == root.end() || !it->is_object()) return r.Fail("skeleton", "missing or not an object");
    const json& s = *it;
    d.Name = what;
    if (!r.Text(s, "name", d.Name, "skeleton")) return false;
    if (!r.Number(s, "width", d.Width, "skeleton", true)) return false;
    if (!r.Number(s, "height", d.Height, "skeleton", true)) return false;
    if (d.Width < 0 || d.Height < 0) return r.Fail("skeleton", "width and height must be >= 0");
    // Without "x" and "y" the box is centred on the origin horizontally and starts at 0
    // vertically: a width of 200 gives X = -100. The width must be read first, since this default
    // is derived from it.
    d.X = -d.Width * 0.5f;
    d.Y = 0;
    return r.Number(s, "x", d.X, "skeleton") && r.Number(s, "y", d.Y, "skeleton");
}

// Bones are looked up among those already added, so every parent index is smaller than the index
// of its child. That also rules out cycles and a bone that is its own parent.
bool ReadBones(Reader& r, const json& root, SkeletonData& d) {
    auto it = root.find("bones");
    if (it == root.end() || !it->is_array() || it->empty())
        return r.Fail("bones", "missing or not a non-empty array");
    for (size_t i = 0; i < it->size(); ++i) {
        const json& b = (*it)[i];
        std::string w = "bones[" + std::to_string(i) + "]";
        if (!b.is_object()) return r.Fail(w, "bone must be an object");
        BoneData bd;
        if (!r.Text(b, "name", bd.Name, w, true)) return false;
        if (bd.Name.empty()) return r.Fail(w, "bone name must not be empty");
        // From here on messages use the name, which is easier to find in a file than an index.
        w = "bone '" + bd.Name + "'";
        if (d.FindBone(bd.Name) >= 0) return r.Fail(w, "name used twice");
        auto p = b.find("parent");
        // A null parent means the same as none; the bone then keeps the default Parent of
        // BoneData.
        if (p != b.end() && !p->is_null()) {
            if (!p->is_string()) return r.Fail(w, "'parent' must be a string");
            bd.Parent = d.FindBone(p->get<std::string>());
            if (bd.Parent < 0)
                return r.Fail(w, "unknown parent '" + p->get<std::string>() +
                                     "' (parents must be listed before their children)");
        }
        // Fields missing from the file keep the BoneData defaults, and the chain stops at the
        // first bad one.
        if (!r.Number(b, "x", bd.X, w) || !r.Number(b, "y", bd.Y, w) ||
            !r.Number(b, "rotation", bd.Rotation, w) || !r.Number(b, "scaleX", bd.ScaleX, w) ||
            !r.Number(b, "scaleY", bd.ScaleY, w))
            return false;
        // The position in this array is the index that parents, slots and timelines refer to, so
        // the order must not change after this.
        d.Bones.push_back(std::move(bd));
    }
    return true;
}

// Slots are optional, but each one needs a bone that ReadBones has already added. Their order in
// the file is kept, and skins and timelines store it as slot indices.
bool ReadSlots(Reader& r, const json& root, SkeletonData& d) {
    auto it = root.find("slots");
    if (it == root.end()) return true;
    if (!it->is_array()) return r.Fail("slots", "must be an array");
    for (size_t i = 0; i < it->size(); ++i) {
        const json& s = (*it)[i];
        std::string w = "slots[" + std::to_string(i) + "]";
        if (!s.is_object()) return r.Fail(w, "slot must be an object");
        SlotData sd;
        std::string bone;
        if (!r.Text(s, "name", sd.Name, w, true)) return false;
        if (sd.Name.empty()) return r.Fail(w, "slot name must not be empty");
        w = "slot '" + sd.Name + "'";
        if (d.FindSlot(sd.Name) >= 0) return r.Fail(w, "name used twice");
        if (!r.Text(s, "bone", bone, w, true)) return false;
        sd.Bone = d.FindBone(bone);
        if (sd.Bone < 0) return r.Fail(w, "unknown bone '" + bone + "'");
        // Null is let through here because Text would refuse it as not a string. The name is not
        // checked against the skins, which are read after the slots.
        auto a = s.find("attachment");
        if (a != s.end() && !a->is_null() && !r.Text(s, "attachment", sd.Attachment, w))
            return false;
        if (auto c = s.find("colour"); c != s.end() && !r.Colour(*c, sd.Colour, w)) return false;
        d.Slots.push_back(std::move(sd));
    }
    return true;
}

// Fills one attachment from its entry in a skin. Only width and height are required; the rest
// falls back to defaults, and both sizes may be 0.
bool ReadAttachment(Reader& r, const json& a, const std::string& name, Attachment& out,
                    const std::string& w) {
    if (!a.is_object()) return r.Fail(w, "attachment must be an object");
    out.Name = name;
    // The attachment's key doubles as its sprite unless "sprite" says otherwise, so a file whose
    // names match can leave it out.
    out.Sprite = name;
    if (!r.Text(a, "sprite", out.Sprite, w) || !r.Number(a, "x", out.X, w) ||
        !r.Number(a, "y", out.Y, w) || !r.Number(a, "rotation", out.Rotation, w) ||
        !r.Number(a, "scaleX", out.ScaleX, w) || !r.Number(a, "scaleY", out.ScaleY, w) ||
        !r.Number(a, "width", out.Width, w, true) || !r.Number(a, "height", out.Height, w, true))
        return false;
    if (out.Width < 0 || out.Height < 0) return r.Fail(w, "width and height must be >= 0");
    return true;
}

// Walks skin, slot and attachment names, three objects deep. The json type keeps object keys
// sorted, so skins are added in name order, not in the order of the file.
bool ReadSkins(Reader& r, const json& root, SkeletonData& d) {
    auto it = root.find("skins");
    if (it == root.end()) return true;
    if (!it->is_object()) return r.Fail("skins", "must be an object of skins by name");
    for (auto& [skinName, slots] : it->items()) {
        std::string w = "skin '" + skinName + "'";
        if (!slots.is_object()) return r.Fail(w, "must be an object of slots");
        auto skin = std::make_shared<Skin>(skinName);
        for (auto& [slotName, atts] : slots.items()) {
            std::string ws = w + " slot '" + slotName + "'";
            // Attachments are stored by slot index, so the slots must be complete before this
            // runs.
            int slot = d.FindSlot(slotName);
            if (slot < 0) return r.Fail(ws, "unknown slot");
            if (!atts.is_object()) return r.Fail(ws, "must be an object of attachments");
            for (auto& [attName, att] : atts.items()) {
                Attachment a;
                if (!ReadAttachment(r, att, attName, a, ws + " attachment '" + attName + "'"))
                    return false;
                skin->SetAttachment(slot, std::move(a));
            }
        }
        d.Skins.push_back(std::move(skin));
    }
    return true;
}

// Builds one timeline for each pair of bone and property. A fault may leave some timelines in
// `anim`, but ReadAnimations then drops the whole animation.
bool ReadBoneTimelines(Reader& r, const json& bones, const SkeletonData& d, Animation& anim,
                       const std::string& w) {
    if (!bones.is_object()) return r.Fail(w + " bones", "must be an object of bones");
    for (auto& [boneName, tls] : bones.items()) {
        std::string wb = w + " bone '" + boneName + "'";
        int bone = d.FindBone(boneName);
        if (bone < 0) return r.Fail(wb, "unknown bone");
        if (!tls.is_object()) return r.Fail(wb, "must be an object of timelines");
        for (auto& [kind, keys] : tls.items()) {
            std::string wt = wb + " " + kind;
            BoneTimeline tl;
            tl.Bone = bone;
            // The value an axis takes when a key omits it: 0 for rotate and translate, 1 for
            // scale. A scale key with only "x": 2 thus gives (2, 1), where 0 would flatten the
            // bone.
            float def = 0;
            if (kind == "rotate")
                tl.Property = BoneProperty::Rotate;
            else if (kind == "translate")
                tl.Property = BoneProperty::Translate;
            else if (kind == "scale")
                tl.Property = BoneProperty::Scale, def = 1;
            else
                return r.Fail(wt, "unknown bone timeline (rotate, translate or scale)");
            if (!r.Keys(keys, wt)) return false;
            for (size_t i = 0; i < keys.size(); ++i) {
                std::string wk = wt + "[" + std::to_string(i) + "]";
                BoneKey k;
                k.Value = {def, def};
                // The result can be ignored, because Keys has already read this same value without
                // a fault.
                r.Number(keys[i], "time", k.Time, wk);
                // A rotation has a single number, kept in x, while y stays at the default.
                bool ok = tl.Property == BoneProperty::Rotate
                              ? r.Number(keys[i], "value", k.Value.x, wk)
                              : r.Number(keys[i], "x", k.Value.x, wk) &&
                                    r.Number(keys[i], "y", k.Value.y, wk);
                if (!ok || !r.CurveOf(keys[i], k.Curve, wk)) return false;
                tl.Keys.push_back(k);
            }
            anim.BoneTimelines.push_back(std::move(tl));
        }
    }
    return true;
}

// Handles the two kinds of slot timeline. Attachment keys carry a name and no curve; colour keys
// carry a colour and may have a curve.
bool ReadSlotTimelines(Reader& r, const json& slots, const SkeletonData& d, Animation& anim,
                       const std::string& w) {
    if (!slots.is_object()) return r.Fail(w + " slots", "must be an object of slots");
    for (auto& [slotName, tls] : slots.items()) {
        std::string ws = w + " slot '" + slotName + "'";
        int slot = d.FindSlot(slotName);
        if (slot < 0) return r.Fail(ws, "unknown slot");
        if (!tls.is_object()) return r.Fail(ws, "must be an object of timelines");
        for (auto& [kind, keys] : tls.items()) {
            std::string wt = ws + " " + kind;
            if (kind != "attachment" && kind != "colour")
                return r.Fail(wt, "unknown slot timeline (attachment or colour)");
            if (!r.Keys(keys, wt)) return false;
            if (kind == "attachment") {
                AttachmentTimeline tl{slot, {}};
                for (size_t i = 0; i < keys.size(); ++i) {
                    std::string wk = wt + "[" + std::to_string(i) + "]";
                    AttachmentKey k;
                    r.Number(keys[i], "time", k.Time, wk);
                    auto n = keys[i].find("name");
                    // Null has to be written out. An omitted name is a fault, so it cannot pass
                    // for a deliberate null.
                    if (n == keys[i].end()) return r.Fail(wk, "missing 'name' (a string or null)");
                    if (n->is_string())
                        k.Name = n->get<std::string>();
                    else if (!n->is_null())
                        return r.Fail(wk, "'name' must be a string or null");
                    tl.Keys.push_back(std::move(k));
                }
                anim.AttachmentTimelines.push_back(std::move(tl));
                continue;
            }
            ColourTimeline tl{slot, {}};
            for (size_t i = 0; i < keys.size(); ++i) {
                std::string wk = wt + "[" + std::to_string(i) + "]";
                ColourKey k;
                r.Number(keys[i], "time", k.Time, wk);
                auto c = keys[i].find("colour");
                if (c == keys[i].end()) return r.Fail(wk, "missing 'colour'");
                if (!r.Colour(*c, k.Colour, wk) || !r.CurveOf(keys[i], k.Curve, wk)) return false;
                tl.Keys.push_back(k);
            }
            anim.ColourTimelines.push_back(std::move(tl));
        }
    }
    return true;
}

// Unlike keys, events may be an empty list and may come in any order, since they are sorted at the
// end.
bool ReadEvents(Reader& r, const json& events, Animation& anim, const std::string& w) {
    std::string we = w + " events";
    if (!events.is_array()) return r.Fail(we, "must be an array");
    for (size_t i = 0; i < events.size(); ++i) {
        std::string wk = we + "[" + std::to_string(i) + "]";
        const json& e = events[i];
        if (!e.is_object()) return r.Fail(wk, "event must be an object");
        SkeletonEvent ev;
        if (!r.Number(e, "time", ev.Time, wk) || !r.Text(e, "name", ev.Name, wk, true) ||
            !r.Number(e, "float", ev.Float, wk) || !r.Text(e, "string", ev.String, wk))
            return false;
        if (ev.Time < 0) return r.Fail(wk, "time must not be negative");
        if (auto n = e.find("int"); n != e.end()) {
            // A fraction such as 1.5 is refused, and so is 3.0, which the parser stores as a
            // floating-point number.
            if (!n->is_number_integer()) return r.Fail(wk, "'int' must be an integer");
            long long v = n->get<long long>();
            if (v < INT32_MIN || v > INT32_MAX) return r.Fail(wk, "'int' is out of range");
            ev.Int = static_cast<int>(v);
        }
        anim.Events.push_back(std::move(ev));
    }
    // Stable, so events at the same time keep the order they have in the file.
    std::stable_sort(
        anim.Events.begin(), anim.Events.end(),
        [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.Time < b.Time; });
    return true;
}

// Gives 0 for an animation without keys or events. back() needs non-empty lists and is the latest
// time only because keys are in order; Keys has checked both.
float LastKeyTime(const Animation& a) {
    float t = 0;
    for (auto& tl : a.BoneTimelines)
        t = std::max(t, tl.Keys.back().Time);
    for (auto& tl : a.ColourTimelines)
        t = std::max(t, tl.Keys.back().Time);
    for (auto& tl : a.AttachmentTimelines)
        t = std::max(t, tl.Keys.back().Time);
    for (auto& ev : a.Events)
        t = std::max(t, ev.Time);
    return t;
}

// Reads each animation into a local and adds it only when all its parts are valid. Bones, slots
// and events are each optional.
bool ReadAnimations(Reader& r, const json& root, SkeletonData& d) {
    auto it = root.find("animations");
    if (it == root.end()) return true;
    if (!it->is_object()) return r.Fail("animations", "must be an object of animations by name");
    for (auto& [name, a] : it->items()) {
        std::string w = "animation '" + name + "'";
        if (!a.is_object()) return r.Fail(w, "must be an object");
        Animation anim;
        anim.Name = name;
        if (auto b = a.find("bones"); b != a.end() && !ReadBoneTimelines(r, *b, d, anim, w))
            return false;
        if (auto s = a.find("slots"); s != a.end() && !ReadSlotTimelines(r, *s, d, anim, w))
            return false;
        if (auto e = a.find("events"); e != a.end() && !ReadEvents(r, *e, anim, w)) return false;
        // Must follow the three readers above. With keys up to 1 and an event at 0.5 this gives 1;
        // the file may then set "duration" to 2, but 0.5 is refused. A negative value fails the
        // same test, as the derived length is at least 0.
        anim.Duration = LastKeyTime(anim);
        float duration = anim.Duration;
        if (!r.Number(a, "duration", duration, w)) return false;
        if (duration < anim.Duration) return r.Fail(w, "'duration' is shorter than its keys");
        anim.Duration = duration;
        d.Animations.push_back(std::move(anim));
    }
    return true;
}

} // namespace

// Chains the steps with &&, so the first failure skips the rest. `what` only labels the log and
// stands in for a missing name.
std::shared_ptr<SkeletonData> SkeletonLoader::FromJson(const json& root, const std::string& what) {
    Reader r;
    auto d = std::make_shared<SkeletonData>();
    bool ok = false;
    try { // the reader checks every type first; this only guards against surprises in it
        ok = root.is_object() ? ReadSkeleton(r, root, *d, what) && ReadBones(r, root, *d) &&
                                    ReadSlots(r, root, *d) && ReadSkins(r, root, *d) &&
                                    ReadAnimations(r, root, *d)
                              : r.Fail("file", "top level must be an object");
    } catch (const std::exception& e) {
        // Fail keeps an earlier fault if there is one, so the exception text is used only when
        // nothing else was recorded.
        r.Fail("file", e.what());
        ok = false;
    }
    if (!ok) {
        Log::Error("Malformed skeleton {0}: {1}", what, r.error);
        return nullptr;
    }
    // Runs once, on complete data; a rejected file never gets here.
    d->Finish();
    return d;
}

std::shared_ptr<SkeletonData> SkeletonLoader::Parse(std::string_view text,
                                                    const std::string& what) {
    bool tooDeep = false;
    json root = ParseJsonBounded(text, &tooDeep);
    // Tested before is_discarded so that text nested too deeply gets its own message and not the
    // general one about invalid JSON.
    if (tooDeep) {
        Log::Error("Malformed skeleton {0}: nested deeper than {1}", what, kJsonMaxDepth);
        return nullptr;
    }
    if (root.is_discarded()) {
        Log::Error("Malformed skeleton {0}: not valid JSON", what);
        return nullptr;
    }
    return FromJson(root, what);
}

// The asset name is passed on as `what`, so it appears in the log and becomes the skeleton's name
// if the file has none.
std::shared_ptr<SkeletonData> SkeletonLoader::LoadAsset(const std::string& name) {
    std::string path = AssetStore::Resolve("skeletons/" + name + ".json");
    if (path.empty()) return nullptr; // the store logs the missing name
    auto text = FileSystem::ReadFile(path);
    if (!text) {
        Log::Error("Skeleton unreadable: {0}", path);
        return nullptr;
    }
    return Parse(*text, name);
}

void SkeletonLoader::Register() {
    AssetStore::RegisterLoader<SkeletonData>(
        [](const std::string& name) { return LoadAsset(name); });
}

} // namespace engine
