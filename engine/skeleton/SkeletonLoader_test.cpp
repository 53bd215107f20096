/*
 * Checks the loader from three sides: a good file gives the expected data, a bad one gives null
 * with an error in the log, and the asset store can find skeletons by name. The malformed cases
 * start from the small document in Minimal, break one thing and look for a piece of the message. A
 * second sweep cuts and alters the fixture file mechanically. The log's quiet setting and the
 * asset roots are shared by the whole process, so tests that change them put them back at the end.
 */
#include "engine/skeleton/SkeletonLoader.h"

#include "engine/core/AssetStore.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

using namespace engine;
using json = nlohmann::json;

namespace {

// The smallest file the loader accepts; each malformed case breaks one thing in it.
json Minimal() {
    // The cases reach into this document by fixed names and indices, such as bones[1] or "Nod".
    // Keep them in step: operator[] on a json object creates a missing key, so after a rename a
    // case would add something new and not break what it means to. The rotate timeline has two
    // keys so that their order can be broken, and its last key makes the animation 1 long.
    return json::parse(R"({
      "skeleton": { "name": "mini", "width": 10, "height": 20 },
      "bones": [ { "name": "root" }, { "name": "head", "parent": "root", "y": 5 } ],
      "slots": [ { "name": "face", "bone": "head", "attachment": "face", "colour": "ff00ff" } ],
      "skins": { "default": { "face": { "face": { "width": 4, "height": 4 } } } },
      "animations": {
        "Nod": {
          "bones": { "head": { "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": 5 } ] } },
          "slots": { "face": { "attachment": [ { "time": 0, "name": null } ],
                               "colour": [ { "time": 0, "colour": "ffffff" } ] } },
          "events": [ { "time": 0.5, "name": "tick" } ]
        }
      }
    })");
}

// Returns a reference into `j`, so a case that assigns through it changes its own document.
json& Nod(json& j) {
    return j["animations"]["Nod"];
}

} // namespace

TEST(SkeletonLoader, ReadsTheFixture) {
    auto d = fixture::LoadFixture();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Name, "fixture");
    // Also the value the loader derives when a file gives no x: -200 * 0.5.
    EXPECT_EQ(d->X, -100);
    EXPECT_EQ(d->Width, 200);
    EXPECT_EQ(d->Height, 300);
    ASSERT_EQ(d->Bones.size(), 5u);
    // Parent is an index into Bones, so it is compared with a lookup and not with a fixed number.
    EXPECT_EQ(d->Bones[d->FindBone("mouth")].Parent, d->FindBone("head"));
    EXPECT_EQ(d->Bones[d->FindBone("head")].Rotation, 90);
    ASSERT_EQ(d->Slots.size(), 6u);
    EXPECT_EQ(d->Slots[4].Name, "mouth");
    // The setup attachment and the animated flag are separate: this slot starts with nothing to
    // show, yet a timeline can change it.
    EXPECT_TRUE(d->Slots[4].Attachment.empty());
    EXPECT_TRUE(d->Slots[4].AttachmentAnimated);
    EXPECT_FALSE(d->Slots[0].AttachmentAnimated);
    // Eight digits, so the last two are alpha: 0x80 is 128 of 255.
    EXPECT_EQ(d->Slots[5].Colour, Color::Hex(0xff000080, true));
    EXPECT_EQ(d->Skins.size(), 5u);
    ASSERT_TRUE(d->DefaultSkin());
    auto* open = d->DefaultSkin()->GetAttachment(d->FindSlot("mouth"), "open");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->Sprite, "mouth_open");
    EXPECT_EQ(open->Width, 20);
    // Attachment names belong to a slot: "open" exists for the mouth but not for the hair.
    EXPECT_EQ(d->DefaultSkin()->GetAttachment(d->FindSlot("hair"), "open"), nullptr);
    // Durations come from the last key unless the file gives a longer one.
    EXPECT_FLOAT_EQ(d->FindAnimation("Idle")->Duration, 1.0f);
    EXPECT_FLOAT_EQ(d->FindAnimation("Mouth_Eat")->Duration, 0.8f);
    EXPECT_FLOAT_EQ(d->FindAnimation("Emoji_Happy")->Duration, 0.5f);
    auto& events = d->FindAnimation("Mouth_Eat")->Events;
    ASSERT_EQ(events.size(), 3u);
    // The loader sorts events by time, so index 2 is the last of the three to fire.
    EXPECT_EQ(events[2].Int, 3);
    EXPECT_FLOAT_EQ(events[2].Float, 0.5f);
    EXPECT_EQ(events[2].String, "crunch");
    EXPECT_TRUE(d->Bones[d->FindBone("head")].Animated);
    EXPECT_FALSE(d->Bones[d->FindBone("arm")].Animated);
    EXPECT_EQ(d->FindAnimation("Walk"), nullptr);
}

TEST(SkeletonLoader, MalformedFilesYieldNoneWithAnError) {
    Log::SetQuiet(true);
    // The unbroken document must load; otherwise each case below could fail for a reason other
    // than its own.
    ASSERT_TRUE(SkeletonLoader::FromJson(Minimal(), "mini"));
    struct Case {
        const char* label;
        // Changes a fresh copy of Minimal in place.
        std::function<void(json&)> breakIt;
        // A part of the expected message, enough to show that the fault was found in the right
        // place and not by some other check.
        const char* error;
    } cases[] = {
        {"top level array", [](json& j) { j = json::array(); }, "top level"},
        {"no skeleton", [](json& j) { j.erase("skeleton"); }, "skeleton"},
        {"no width", [](json& j) { j["skeleton"].erase("width"); }, "missing 'width'"},
        {"negative height", [](json& j) { j["skeleton"]["height"] = -1; }, "height"},
        {"missing bones", [](json& j) { j.erase("bones"); }, "bones"},
        {"empty bones", [](json& j) { j["bones"] = json::array(); }, "bones"},
        {"bones not an array", [](json& j) { j["bones"] = "root"; }, "bones"},
        {"bone not an object", [](json& j) { j["bones"][1] = 3; }, "bones[1]"},
        {"bone name a number", [](json& j) { j["bones"][0]["name"] = 5; },
         "'name' must be a string"},
        {"bone name empty", [](json& j) { j["bones"][0]["name"] = ""; }, "empty"},
        {"bone twice", [](json& j) { j["bones"][1]["name"] = "root"; }, "used twice"},
        {"bad parent", [](json& j) { j["bones"][1]["parent"] = "torso"; },
         "unknown parent 'torso'"},
        {"parent after child", [](json& j) { j["bones"][0]["parent"] = "head"; }, "unknown parent"},
        {"parent a number", [](json& j) { j["bones"][1]["parent"] = 0; },
         "'parent' must be a string"},
        {"bone x a string", [](json& j) { j["bones"][1]["x"] = "5"; }, "'x' must be a number"},
        {"bone scale overflows", [](json& j) { j["bones"][1]["scaleX"] = 1e39; }, "out of range"},
        {"slots an object", [](json& j) { j["slots"] = json::object(); }, "slots"},
        {"slot unknown bone", [](json& j) { j["slots"][0]["bone"] = "neck"; },
         "unknown bone 'neck'"},
        {"slot without bone", [](json& j) { j["slots"][0].erase("bone"); }, "missing 'bone'"},
        {"slot attachment a number", [](json& j) { j["slots"][0]["attachment"] = 1; },
         "'attachment'"},
        {"slot colour bad hex", [](json& j) { j["slots"][0]["colour"] = "zzzzzz"; }, "colour"},
        {"slot colour wrong length", [](json& j) { j["slots"][0]["colour"] = "fff"; }, "colour"},
        {"slot colour a number", [](json& j) { j["slots"][0]["colour"] = 255; }, "colour"},
        {"skins an array", [](json& j) { j["skins"] = json::array(); }, "skins"},
        {"skin unknown slot", [](json& j) { j["skins"]["default"]["nose"] = json::object(); },
         "unknown slot"},
        {"attachment without width",
         [](json& j) { j["skins"]["default"]["face"]["face"].erase("width"); }, "missing 'width'"},
        {"attachment a string", [](json& j) { j["skins"]["default"]["face"]["face"] = "face"; },
         "attachment must be an object"},
        {"animation unknown bone",
         [](json& j) { Nod(j)["bones"]["neck"] = Nod(j)["bones"]["head"]; }, "unknown bone"},
        {"animation unknown slot",
         [](json& j) { Nod(j)["slots"]["nose"] = Nod(j)["slots"]["face"]; }, "unknown slot"},
        {"unknown bone timeline",
         [](json& j) { Nod(j)["bones"]["head"]["rotation"] = Nod(j)["bones"]["head"]["rotate"]; },
         "unknown bone timeline"},
        {"unknown slot timeline",
         [](json& j) { Nod(j)["slots"]["face"]["color"] = Nod(j)["slots"]["face"]["colour"]; },
         "unknown slot timeline"},
        {"keys not an array", [](json& j) { Nod(j)["bones"]["head"]["rotate"] = 5; }, "array"},
        {"keys empty", [](json& j) { Nod(j)["bones"]["head"]["rotate"] = json::array(); }, "array"},
        {"keys out of order", [](json& j) { Nod(j)["bones"]["head"]["rotate"][0]["time"] = 2; },
         "time order"},
        {"negative time", [](json& j) { Nod(j)["bones"]["head"]["rotate"][0]["time"] = -1; },
         "negative"},
        {"value a string", [](json& j) { Nod(j)["bones"]["head"]["rotate"][1]["value"] = "5"; },
         "'value' must be a number"},
        {"unknown curve", [](json& j) { Nod(j)["bones"]["head"]["rotate"][0]["curve"] = "smooth"; },
         "unknown curve"},
        {"bezier too short",
         [](json& j) {
             // The braces make a json array. It has three numbers, so the size test refuses it
             // before any value is read.
             Nod(j)["bones"]["head"]["rotate"][0]["curve"] = {0.1, 0.2, 0.3};
         },
         "curve"},
        {"bezier x outside",
         [](json& j) {
             // Here 1.5 is cx1, which must lie in [0, 1].
             Nod(j)["bones"]["head"]["rotate"][0]["curve"] = {1.5, 0, 0.5, 1};
         },
         "[0, 1]"},
        {"bezier of strings",
         [](json& j) {
             // Four elements pass the size test, so this one reaches the check of the single
             // values and fails at "a".
             Nod(j)["bones"]["head"]["rotate"][0]["curve"] = {"a", 0, 0.5, 1};
         },
         "numbers"},
        {"attachment key name a number",
         [](json& j) { Nod(j)["slots"]["face"]["attachment"][0]["name"] = 3; }, "'name'"},
        {"attachment key without name",
         [](json& j) { Nod(j)["slots"]["face"]["attachment"][0].erase("name"); }, "'name'"},
        {"colour key without colour",
         [](json& j) { Nod(j)["slots"]["face"]["colour"][0].erase("colour"); }, "'colour'"},
        {"event without name", [](json& j) { Nod(j)["events"][0].erase("name"); },
         "missing 'name'"},
        {"event int a fraction", [](json& j) { Nod(j)["events"][0]["int"] = 1.5; }, "'int'"},
        {"event int too big", [](json& j) { Nod(j)["events"][0]["int"] = 1LL << 40; }, "'int'"},
        {"event string a number", [](json& j) { Nod(j)["events"][0]["string"] = 1; }, "'string'"},
        {"events an object", [](json& j) { Nod(j)["events"] = json::object(); }, "events"},
        {"duration too short", [](json& j) { Nod(j)["duration"] = 0.5; }, "shorter"},
        {"animation an array", [](json& j) { Nod(j) = json::array(); }, "animation 'Nod'"},
    };
    for (auto& c : cases) {
        json j = Minimal();
        c.breakIt(j);
        // A new capture for each case, so the count below covers one load only.
        LogCapture cap;
        EXPECT_EQ(SkeletonLoader::FromJson(j, "mini"), nullptr) << c.label;
        // ASSERT and not EXPECT, because the failure message further down reads Lines()[0], which
        // needs a captured line.
        ASSERT_EQ(cap.Count(LogLevel::Error), 1u) << c.label;
        EXPECT_TRUE(cap.Contains("Malformed skeleton mini", LogLevel::Error)) << c.label;
        EXPECT_TRUE(cap.Contains(c.error, LogLevel::Error))
            << c.label << ": " << cap.Lines()[0].text;
    }
    Log::SetQuiet(false);
}

TEST(SkeletonLoader, GarbageNeverCrashes) {
    Log::SetQuiet(true);
    auto text = FileSystem::ReadFile(fixture::FixturePath());
    ASSERT_TRUE(text);
    // Every cut of the file is invalid JSON.
    for (size_t n = 0; n < text->size(); n += 7) {
        LogCapture cap;
        // The first cut is empty text, which must be refused like the others. The view ends in the
        // middle of the string, so Parse has to respect its length.
        EXPECT_EQ(SkeletonLoader::Parse(std::string_view(*text).substr(0, n), "cut"), nullptr) << n;
        EXPECT_EQ(cap.Count(LogLevel::Error), 1u) << n;
    }
    // Every value of the file replaced in turn by values of other types: some are still valid
    // (optional fields), none may crash, and a rejected file always says why.
    json root = json::parse(*text);
    // Flattening gives one entry for each leaf, keyed by its path, such as "/bones/0/name". Arrays
    // and objects with content are not replaced as a whole here; the cases in the test above do
    // that.
    json flat = root.flatten();
    for (auto& [pointer, value] : flat.items()) {
        for (const json& other : {json("x"), json(-3), json::object(), json(nullptr)}) {
            // Copied anew each time, so a document never holds more than one altered value.
            json broken = root;
            broken[json::json_pointer(pointer)] = other;
            LogCapture cap;
            auto d = SkeletonLoader::FromJson(broken, "mutant");
            // Holds in both directions: a null result needs exactly one error, and an accepted
            // file must not have logged one.
            EXPECT_EQ(d == nullptr, cap.Count(LogLevel::Error) == 1u) << pointer;
        }
    }
    Log::SetQuiet(false);
}

TEST(SkeletonLoader, AssetStoreLoadsSkeletonsByName) {
    Log::SetQuiet(true);
    auto root = std::filesystem::temp_directory_path() / "nomcast_skeleton_store";
    std::filesystem::create_directories(root / "skeletons");
    // Overwriting lets the test run again when an earlier run left its directory behind.
    std::filesystem::copy_file(fixture::FixturePath(), root / "skeletons" / "streamer.json",
                               std::filesystem::copy_options::overwrite_existing);
    // Valid JSON but no skeleton: the missing "skeleton" object is reported before the bad "bones"
    // is looked at.
    FileSystem::WriteFileAtomic((root / "skeletons" / "broken.json").string(), "{\"bones\": 3}");
    // The roots are global, so the old ones are kept here and restored below.
    auto oldRoots = AssetStore::Roots();
    AssetStore::SetRoots({root.string()});

    auto d = AssetStore::Get<SkeletonData>("streamer");
    ASSERT_TRUE(d);
    // The name in the file wins over the asset name "streamer", which would be used only if the
    // file had none.
    EXPECT_EQ(d->Name, "fixture");
    EXPECT_EQ(AssetStore::Get<SkeletonData>("streamer"), d); // cached
    // Starts after the good load, so it holds just what the two failing lookups log.
    LogCapture cap;
    EXPECT_EQ(AssetStore::Get<SkeletonData>("broken"), nullptr);
    // No such file exists, so this fails while the path is resolved and never reaches the parser.
    EXPECT_EQ(AssetStore::Get<SkeletonData>("curtain"), nullptr);
    EXPECT_TRUE(cap.Contains("Malformed skeleton broken", LogLevel::Error));
    EXPECT_TRUE(cap.Contains("curtain", LogLevel::Error));

    // Restored before the directory is deleted, so the store does not keep a root that is gone.
    AssetStore::SetRoots(oldRoots);
    std::filesystem::remove_all(root);
    Log::SetQuiet(false);
}
