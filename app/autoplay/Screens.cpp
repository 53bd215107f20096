/*
 * Finds which screen is on show by testing the table's rows against the live UIManager panels.
 * CurrentScreen picks the row, and ScreenRoot turns a row into its root object for policies and
 * reports. The loading screen stands outside the table and is looked up by scene path.
 */
#include "app/autoplay/Screens.h"

#include "app/autoplay/Player.h"
#include "engine/core/Scene.h"

namespace app::autoplay {
using engine::GameObject;

namespace {
std::string WaitForLoading(Player& player, GameObject*) {
    return player.Wait();
}

bool Active(const UIManager::Ref& r) {
    auto* c = r.Get();
    return c && c->gameObject()->ActiveInHierarchy();
}

GameObject* LoadingPanel() {
    return engine::SceneManager::Find("//LoadingPanel");
}
} // namespace

const ScreenRow& LoadingScreen() {
    // Static, because CurrentScreen hands out a pointer to this row.
    static const ScreenRow row{"loading", nullptr, WaitForLoading, 90};
    return row;
}

const char* ScreenName(const ScreenRow* s) {
    return s ? s->name : "none";
}

bool IsScreen(const ScreenRow* s, UIManager::Ref UIManager::*member) {
    // The null test keeps the loading row from matching a null member.
    return s && s->member && s->member == member;
}

GameObject* ScreenRoot(const ScreenRow* s) {
    if (!s) return nullptr;
    if (!s->member) return LoadingPanel();
    if (!UIManager::HasInstance()) return nullptr;
    auto* c = (UIManager::Instance()->*(s->member)).Get();
    return c ? c->gameObject() : nullptr;
}

const ScreenRow* CurrentScreen(int* count) {
    int n = 0;
    const ScreenRow* top = nullptr;
    if (UIManager::HasInstance()) {
        UIManager& ui = *UIManager::Instance();
        // The loop goes on past the first match, since count needs them all: two active panels
        // give the earlier row and a count of 2.
        for (const ScreenRow& row : ScreenTable())
            if (Active(ui.*(row.member))) {
                if (!top) top = &row;
                ++n;
            }
    }
    // The loading panel counts only when no table row is active.
    if (!top) {
        GameObject* loading = LoadingPanel();
        if (loading && loading->ActiveInHierarchy()) top = &LoadingScreen(), ++n;
    }
    if (count) *count = n;
    return top;
}

std::string ActivePath() {
    // The deepest active object under the screen on show, following the last active child.
    GameObject* g = ScreenRoot(CurrentScreen());
    if (!g) return "(no screen)";
    for (;;) {
        GameObject* next = nullptr;
        // Later children overwrite earlier ones, so the last active child wins.
        for (auto& c : g->Children())
            if (c->ActiveInHierarchy()) next = c.get();
        if (!next) break;
        g = next;
    }
    return g->Path();
}

} // namespace app::autoplay
