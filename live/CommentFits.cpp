/*
 * Supplies both sides of the match between chat lines and food. The Add functions collect what is
 * on offer into a set owned by the caller, who may call them repeatedly for several items since
 * duplicates merge; Load reads what each line needs, and Fits compares the two. The comparison is
 * exact, so both sides keep to lower case.
 */
#include "live/CommentFits.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace comment_fits {
namespace {
// Limits for what an asset may ask for; Load drops an entry beyond either. Offered words have no
// such limit, but a longer one could never be asked for.
constexpr size_t kMaxTagLength = 24;
constexpr size_t kMaxTagsPerLine = 6;

bool IsTag(const std::string& tag) {
    if (tag.empty() || tag.size() > kMaxTagLength) return false;
    return std::all_of(tag.begin(), tag.end(),
                       [](char c) { return std::islower(static_cast<unsigned char>(c)); });
}
} // namespace

// A capital both ends the word before it and starts the next. A run of capitals therefore falls
// apart into lone letters, which are dropped: "BBQWing" offers only "wing".
void AddNameWords(std::string_view name, CommentTags& out) {
    std::string word;
    auto flush = [&] {
        if (word.size() > 1) out.insert(word); // a lone letter names nothing
        word.clear();
    };
    for (char ch : name) {
        auto c = static_cast<unsigned char>(ch);
        if (std::isupper(c)) {
            flush();
            word += static_cast<char>(std::tolower(c));
        } else if (std::islower(c)) {
            word += ch;
        } else {
            flush(); // digits, '_', '-', spaces and anything else part words
        }
    }
    // The last word has no separator after it, so it is added here.
    flush();
}

void AddSoundTags(SoundType sound, CommentTags& out) {
    switch (sound) {
    case SoundType::Drink:
    case SoundType::Slurp:
        out.insert("drink");
        break;
    case SoundType::Noodle:
        out.insert("noodle");
        break;
    case SoundType::Thigh:
    case SoundType::Wing:
        out.insert({"chicken", "crunchy"});
        break;
    case SoundType::Crunchy:
        out.insert("crunchy");
        break;
    case SoundType::Snack:
        out.insert("snack");
        break;
    case SoundType::Candy:
        out.insert("sweet");
        break;
    case SoundType::Cornice:
    case SoundType::Stickice:
        out.insert({"icecream", "sweet"});
        break;
    // Also takes numbers cast from an asset that match no named sound.
    default:
        break;
    }
}

void AddEmotionTags(EmotionType emotion, CommentTags& out) {
    if (emotion == EmotionType::None) return;
    std::string_view name = ToString(emotion);
    // "?" is the name of a value outside the enum and must not become a tag.
    if (name == "?") return;
    std::string tag;
    for (char c : name)
        tag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    out.insert(tag);
}

bool Fits(const std::vector<std::string>& lineTags, const CommentTags& onOffer) {
    return std::all_of(lineTags.begin(), lineTags.end(),
                       [&](const std::string& t) { return onOffer.contains(t); });
}

CommentFitsMap Load(const std::string& path) {
    CommentFitsMap fits;
    auto j = engine::AssetStore::LoadJson(path);
    // A missing asset or table is normal and stays silent; only a "Fits" of the wrong shape is
    // warned about.
    if (!j || !j->is_object()) return fits;
    auto it = j->find("Fits");
    if (it == j->end()) return fits;
    if (!it->is_object()) {
        engine::Log::Warning("{0}: Fits is not a table of lines", path);
        return fits;
    }
    for (auto& [line, tags] : it->items()) {
        // The order matters: the type is tested before the contents are read, since
        // get<std::string>() throws on a non-string. One bad tag drops the whole entry, which
        // leaves the line untagged and so fitting any stream.
        bool ok = !line.empty() && tags.is_array() && !tags.empty() &&
                  tags.size() <= kMaxTagsPerLine &&
                  std::all_of(tags.begin(), tags.end(), [](const nlohmann::json& t) {
                      return t.is_string() && IsTag(t.get<std::string>());
                  });
        if (!ok) {
            engine::Log::Warning("{0}: the fits of \"{1}\" are not a list of short words", path,
                                 line);
            continue;
        }
        auto& out = fits[line];
        for (auto& t : tags)
            out.push_back(t.get<std::string>());
    }
    return fits;
}

} // namespace comment_fits
