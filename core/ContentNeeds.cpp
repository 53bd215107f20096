/*
 * Collects the content names the code asks for into one process-wide list without repeats. The
 * public helpers each fill in a ContentNeed and pass it to Add, which drops one that is already
 * there; Register only runs a block of such calls and returns true so that a static can be
 * initialised from it.
 */
#include "core/ContentNeeds.h"

namespace {
std::vector<ContentNeed>& Needs() {
    // Built on first use, so registrations from static initialisers in other source files work
    // whatever order those run in.
    static std::vector<ContentNeed> needs;
    return needs;
}

// The who field is left out of the comparison: a need asked for by two callers is one entry,
// credited to the first.
bool Same(const ContentNeed& a, const ContentNeed& b) {
    return a.kind == b.kind && a.asset == b.asset && a.name == b.name &&
           a.ingredient == b.ingredient && a.byAssetName == b.byAssetName;
}
} // namespace

void ContentNeeds::Add(ContentNeed need) {
    for (auto& n : Needs())
        if (Same(n, need)) return;
    Needs().push_back(std::move(need));
}

void ContentNeeds::Sprite(const std::string& name, const std::string& who) {
    Add({ContentKind::Sprite, "", name, who});
}

void ContentNeeds::Sound(const std::string& name, const std::string& who) {
    Add({ContentKind::Sound, "", name, who});
}

void ContentNeeds::Text(const std::string& path, const std::string& who) {
    Add({ContentKind::Text, "", path, who});
}

void ContentNeeds::Skeleton(const std::string& skeleton, const std::string& who) {
    Add({ContentKind::Skeleton, "", skeleton, who});
}

void ContentNeeds::Animation(const std::string& skeleton, const std::string& animation,
                             const std::string& who) {
    Add({ContentKind::Animation, skeleton, animation, who});
}

void ContentNeeds::Skin(const std::string& skeleton, const std::string& skin,
                        const std::string& who) {
    Add({ContentKind::Skin, skeleton, skin, who});
}

void ContentNeeds::IngredientSkins(const std::string& skeleton, DecorType kind, bool byAssetName,
                                   const std::string& who) {
    Add({ContentKind::IngredientSkins, skeleton, "", who, kind, byAssetName});
}

bool ContentNeeds::Register(const std::function<void()>& registrations) {
    registrations();
    return true;
}

const std::vector<ContentNeed>& ContentNeeds::All() {
    return Needs();
}

void ContentNeeds::Clear() {
    Needs().clear();
}
