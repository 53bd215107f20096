/*
 * Implements the object tree and the life cycle of the components on it. A parent owns its
 * children and an object owns its components, while a root holder ties the tree to a scene.
 * Changes of activity flow down through UpdateActiveInHierarchy, which wakes components once and
 * switches them live or not, and SetLive pairs OnEnable with OnDisable. Hooks may alter the tree
 * while it is being walked, so the walks use indexes, snapshots and repeated checks. Destruction
 * runs in a fixed order: disable, flag, OnDestroy, free.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <map>

namespace engine {

// ---------------------------------------------------------------- Component

Component::~Component() = default;

const std::string& Component::Name() const {
    return owner_->Name();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake, or on an inactive object, only the flag changes; activation applies it later.
    if (owner_ && owner_->ActiveInHierarchy() && awoken_ && !destroyed_) SetLive(enabled);
}

void Component::SetLive(bool live) {
    // Keeps OnEnable and OnDisable strictly alternating, however many paths ask for the same
    // state.
    if (live == live_) return;
    live_ = live;
    if (live) {
        OnEnable();
    } else {
        // Routines are dropped, not paused, so enabling the component again does not resume them.
        routines_.clear();
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    // One counter serves every component, so ids do not repeat between them.
    static uint64_t next = 1;
    if (!routine.Valid()) return {};
    if (!IsActiveAndEnabled()) {
        Log::Warning("Routine not started: {0} is inactive", owner_ ? owner_->Name() : "?");
        return {};
    }
    RoutineId id{next++};
    // Runs to its first wait now; a routine that ends at once is never stored.
    if (!routine.Step()) return id;
    // Marked as stepped in this frame, so StepRoutines leaves it alone until the next one.
    routines_.push_back({id, std::move(routine), Time::FrameCount(), false});
    return id;
}

void Component::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id) r.stopped = true; // erased on the next step; safe while stepping
}

void Component::StopAllRoutines() {
    for (auto& r : routines_)
        r.stopped = true;
}

size_t Component::RoutineCount() const {
    // Stopped routines stay in the list until StepRoutines erases them, so they must be left out
    // here.
    return std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r.stopped; });
}

bool Component::IsRoutineRunning(RoutineId id) const {
    for (auto& r : routines_)
        if (r.id == id) return !r.stopped;
    return false;
}

void Component::StepRoutines() {
    uint64_t frame = Time::FrameCount();
    // Index loop: a step may start routines (appended), stop any of them, or disable us.
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].stopped || routines_[i].steppedFrame == frame) continue;
        routines_[i].steppedFrame = frame;
        RoutineId id = routines_[i].id;
        // Moved to a local because the step may append to routines_ and reallocate it, or disable
        // the component and clear it, while this routine is still running.
        Routine r = std::move(routines_[i].routine);
        bool running = r.Step();
        // The list may have been cleared during the step, and perhaps refilled. If the step at
        // index 1 disables the component, the size drops to 0 and there is no entry to write back
        // to.
        if (i >= routines_.size() || routines_[i].id != id) continue;
        if (running && !routines_[i].stopped)
            routines_[i].routine = std::move(r);
        else
            routines_[i].stopped = true;
    }
    // Erasing only after the loop keeps the indexes valid during it.
    std::erase_if(routines_, [](const RunningRoutine& r) { return r.stopped; });
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children go first, then components in reverse order of addition.
    children_.clear();
    // Removed one by one because vector does not promise an order when it clears.
    while (!components_.empty())
        components_.pop_back();
}

// The parent takes ownership and the returned pointer does not own. Without a parent the object
// goes under the active scene's holder, so a scene must be active.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = obj.get();
    GameObject* p = parent;
    if (!p) {
        Scene* s = SceneManager::ActiveScene();
        p = s->Holder();
    }
    raw->parent_ = p;
    p->children_.push_back(std::move(obj));
    // Starts as inactive so that the update below sees a change under an active parent.
    raw->activeInHierarchy_ = false;
    raw->UpdateActiveInHierarchy(p->activeInHierarchy_);
    return raw;
}

// OnAttach runs even on an inactive object, whereas Awake waits until the object is active.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    raw->OnAttach();
    if (activeInHierarchy_ && !destroyed_) {
        raw->awoken_ = true;
        raw->Awake();
        // Checked again because Awake may have disabled or destroyed the component or switched off
        // its object.
        if (raw->enabled_ && !raw->destroyed_ && activeInHierarchy_) raw->SetLive(true);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only activeSelf_ changes, and no hooks run until the parent is
    // activated.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyed_;
    // An unchanged state ends the walk here. A child with its own flag off stays inactive when its
    // parent is toggled, so its subtree is not visited.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        // Index loops: hooks may add components or children.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroyed_) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            // Awake may have deactivated this object, and then the remaining components must not
            // go live.
            if (c->enabled_ && activeInHierarchy_) c->SetLive(true);
        }
        // A snapshot: a hook may move a child away (DontDestroyOnLoad) or add one.
        for (GameObject* ch : ChildSnapshot())
            if (ch->parent_ == this) ch->UpdateActiveInHierarchy(activeInHierarchy_);
    } else {
        for (size_t i = 0; i < components_.size(); ++i)
            components_[i]->SetLive(false);
        for (GameObject* ch : ChildSnapshot())
            if (ch->parent_ == this) ch->UpdateActiveInHierarchy(false);
    }
}

// The pointers do not own, so they hold only as long as the children live.
std::vector<GameObject*> GameObject::ChildSnapshot() const {
    std::vector<GameObject*> v;
    v.reserve(children_.size());
    for (auto& ch : children_)
        v.push_back(ch.get());
    return v;
}

// The scene is read only from the top of the tree, so moving a subtree needs no update in its
// objects.
Scene* GameObject::GetScene() const {
    const GameObject* g = this;
    while (g->parent_)
        g = g->parent_;
    return g->scene_;
}

void GameObject::SetParent(GameObject* parent, int siblingIndex) {
    if (!parent) {
        Scene* s = GetScene();
        parent = s ? s->Holder() : SceneManager::ActiveScene()->Holder();
    }
    // Such a move would make the branch own itself and cut it off from the scene.
    if (parent == this || parent->IsChildOf(this)) {
        Log::Error("Cannot parent {0} under its own child {1}", name_, parent->name_);
        return;
    }
    std::unique_ptr<GameObject> self;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
        // Ownership is taken out before the slot is erased; erasing first would free this object.
        self = std::move(*it);
        sib.erase(it);
    } else {
        Log::Error("SetParent on a detached object {0}", name_);
        return;
    }
    parent_ = parent;
    auto& dst = parent->children_;
    // The index counts positions after removal. Moving A in [A, B, C] to index 2 under the same
    // parent leaves [B, C] and gives [B, C, A]. A negative or too large index appends.
    if (siblingIndex < 0 || siblingIndex > static_cast<int>(dst.size()))
        dst.push_back(std::move(self));
    else
        dst.insert(dst.begin() + siblingIndex, std::move(self));
    // Hooks run only if the active state changes, so a move between two active parents triggers
    // none.
    UpdateActiveInHierarchy(parent->activeInHierarchy_);
}

int GameObject::SiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int cur = SiblingIndex();
    auto self = std::move(sib[cur]);
    sib.erase(sib.begin() + cur);
    // The size is taken after removal, so with four children the last index is 3. Out-of-range
    // values mean last.
    if (index < 0 || index > static_cast<int>(sib.size())) index = static_cast<int>(sib.size());
    sib.insert(sib.begin() + index, std::move(self));
}

// An object is not its own child, which is why SetParent tests for itself separately.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = parent_; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

// Looks at direct children only, inactive ones included. With duplicate names the first in sibling
// order wins.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name && !c->destroyed_) return c.get();
    return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "/a//b/" finds the same object as "a/b", and an empty path
        // returns this object.
        if (!part.empty()) cur = cur->FindChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

// Depth first: a match deep under the first child comes before a direct second child of that name.
GameObject* GameObject::FindDeepPass(std::string_view name, bool activeOnly) const {
    for (auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == name && (!activeOnly || c->activeInHierarchy_)) return c.get();
        if (auto* f = c->FindDeepPass(name, activeOnly)) return f;
    }
    return nullptr;
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    // An active match anywhere beats an inactive one that comes earlier in the tree.
    if (auto* f = FindDeepPass(name, true)) return f;
    return FindDeepPass(name, false);
}

std::string GameObject::Path() const {
    std::vector<const GameObject*> chain;
    // Stops before the object without a parent, so the top holder's name is left out. The chain
    // runs from leaf to root and is read backwards below.
    for (const GameObject* g = this; g && g->parent_; g = g->parent_)
        chain.push_back(g);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

void GameObject::DontDestroyOnLoad() {
    if (GetScene() == SceneManager::PersistentScene()) return;
    SetParent(SceneManager::PersistentScene()->Holder());
}

namespace {
void CloneInto(const GameObject& src, GameObject& dst,
               std::map<const Component*, Component*>& compMap,
               std::map<const GameObject*, GameObject*>& objMap) {
    objMap[&src] = &dst;
    for (auto& c : src.Components()) {
        if (c->IsDestroyed()) continue;
        // A component whose Clone returns null is left out of the copy.
        if (auto copy = c->Clone()) {
            Component* raw = copy.get();
            dst.AddComponentPtr(std::move(copy));
            compMap[c.get()] = raw;
        }
    }
    for (auto& ch : src.Children()) {
        if (ch->IsDestroyed()) continue;
        GameObject* d = GameObject::Create(ch->Name(), &dst);
        // The root of the copy is inactive, so setting this flag wakes nothing yet.
        d->SetActive(ch->ActiveSelf());
        CloneInto(*ch, *d, compMap, objMap);
    }
}
} // namespace

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    // Without a given parent the copy becomes the last sibling of the original.
    GameObject* p = parent ? parent : original.parent_;
    // Built inactive, so Awake and OnEnable see the finished subtree.
    GameObject* root = Create(original.name_, p);
    root->SetActive(false);
    std::map<const Component*, Component*> compMap;
    std::map<const GameObject*, GameObject*> objMap;
    CloneInto(original, *root, compMap, objMap);
    // Runs once the whole subtree is copied and before any Awake. The map is ordered by address,
    // so OnCloned must not depend on the order of the calls.
    for (auto& [from, to] : compMap)
        to->OnCloned(*from);
    root->SetActive(original.activeSelf_);
    return root;
}

void GameObject::Destroy(GameObject* obj) {
    if (!obj || obj->destroyed_) return;
    World::QueueDestroy(obj);
}

void GameObject::Destroy(Component* comp) {
    if (!comp || comp->destroyed_) return;
    World::QueueDestroy(comp);
}

// Only sets flags. The whole subtree is marked before the first OnDestroy runs, so those hooks see
// their neighbours as destroyed.
void GameObject::PropagateDestroyed() {
    destroyed_ = true;
    for (auto& c : components_)
        c->destroyed_ = true;
    for (auto& ch : children_)
        ch->PropagateDestroyed();
}

void GameObject::RunOnDestroy() {
    for (auto& ch : children_)
        ch->RunOnDestroy();
    // A component that was not awoken gets no OnDestroy, matching the Awake it missed.
    for (auto& c : components_)
        if (c->awoken_) c->OnDestroy();
}

void GameObject::DestroyImmediate(GameObject* obj) {
    // An object without a parent, such as a scene holder, is left alone.
    if (!obj || !obj->parent_) return;
    // OnDisable while still flagged alive, then OnDestroy, then free.
    obj->activeSelf_ = false;
    obj->UpdateActiveInHierarchy(false);
    obj->PropagateDestroyed();
    obj->RunOnDestroy();
    auto& sib = obj->parent_->children_;
    // Searched after the hooks, which may have changed the sibling list. Erasing the slot frees
    // the subtree, so obj must not be used afterwards.
    auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == obj; });
    if (it != sib.end()) sib.erase(it);
}

} // namespace engine
