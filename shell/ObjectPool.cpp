/*
 * Keeps named pools of scene objects in one static map. Operations on an existing pool go through
 * Find first, which forgets a pool without a live holder and purges destroyed objects, so the code
 * after it works on live entries. An object stays in its pool's sequence while in use: taking it
 * moves it to the back, returning it hides it. The holder's children form a second record, from
 * which Deactivate can refill the sequence.
 */
#include "shell/ObjectPool.h"

#include "engine/core/Random.h"

#include <algorithm>

using engine::GameObject;

std::string PoolInfo::ToString() const {
    return fmt::format("Pool: {0} | Total: {1} | Available: {2} | Active: {3}", PoolName,
                       TotalObjects, AvailableObjects, ActiveObjects);
}

// The pointer leads into _pools. Adding other pools leaves it valid, but erasing this one does
// not, so don't keep it across calls that may do so.
ObjectPool::Pool* ObjectPool::Find(const std::string& poolName) {
    auto it = _pools.find(poolName);
    if (it == _pools.end()) return nullptr;
    Pool& pool = it->second;
    // The pools outlive scenes: a holder that went with its scene leaves nothing to pool.
    if (!pool.holder || pool.holder->IsDestroyed()) {
        _pools.erase(it);
        return nullptr;
    }
    std::erase_if(pool.objects, [](const auto& h) { return !h || h->IsDestroyed(); });
    return &pool;
}

bool ObjectPool::Contains(const Pool& pool, const GameObject* obj) {
    return std::any_of(pool.objects.begin(), pool.objects.end(),
                       [obj](const auto& h) { return h.Get() == obj; });
}

GameObject* ObjectPool::CreateEmpty(const std::string& poolName) {
    if (Pool* pool = Find(poolName)) return pool->holder.Get();
    GameObject* holder = GameObject::Create("Pool_" + poolName);
    _pools[poolName] = Pool{holder, {}};
    return holder;
}

GameObject* ObjectPool::CreateFilled(const std::string& poolName, GameObject* templateObject,
                                     int size, GameObject* holder) {
    // A live pool wins over the arguments: asking for 5 copies where 3 exist returns the old
    // holder and leaves 3.
    if (Pool* pool = Find(poolName)) return pool->holder.Get();
    if (!holder) holder = GameObject::Create("Pool_" + poolName);
    Pool pool{holder, {}};
    // A null template or a size of 0 or less makes no copies, yet the pool is still registered,
    // empty.
    for (int i = 0; templateObject && i < size; ++i) {
        GameObject* copy = GameObject::Instantiate(*templateObject, holder);
        copy->SetActive(false);
        pool.objects.push_back(copy);
    }
    _pools[poolName] = std::move(pool);
    return holder;
}

GameObject* ObjectPool::TakeNext(const std::string& poolName, bool addIfNotEnough,
                                 GameObject* templateObject) {
    Pool* pool = Find(poolName);
    if (!pool) return nullptr;
    if (!pool->objects.empty()) {
        // Rotation: the first goes to the back, whether or not it is still in use.
        auto first = pool->objects.front();
        // The handle was copied out first, since erase destroys the element. A, B, C becomes B, C,
        // A, so the fourth take returns A again.
        pool->objects.erase(pool->objects.begin());
        pool->objects.push_back(first);
        first->SetActive(true);
        return first.Get();
    }
    if (!addIfNotEnough || !templateObject) return nullptr;
    // Under the holder like every pooled object, so the counts and ReturnObject agree.
    templateObject->SetParent(pool->holder.Get());
    // Unlike an object taken by rotation, the joining template comes back inactive; the next take
    // activates it.
    templateObject->SetActive(false);
    pool->objects.push_back(templateObject);
    return templateObject;
}

GameObject* ObjectPool::PickRandom(const std::string& poolName) {
    Pool* pool = Find(poolName);
    if (!pool || pool->objects.empty()) return nullptr;
    // The size is passed as the upper bound, so this relies on Range excluding it: 3 objects give
    // indices 0 to 2.
    return pool->objects[engine::Random::Range(0, int(pool->objects.size()))].Get();
}

bool ObjectPool::Append(const std::string& poolName, GameObject* obj) {
    Pool* pool = Find(poolName);
    if (!pool || !obj) return false;
    obj->SetActive(false);
    pool->objects.push_back(obj);
    return true;
}

bool ObjectPool::Return(const std::string& poolName, GameObject* obj) {
    Pool* pool = Find(poolName);
    // Tested before anything changes, so a refused object keeps its active state.
    if (!pool || !obj || obj->Parent() != pool->holder.Get()) return false;
    obj->SetActive(false);
    // An object taken by rotation never left the sequence. Adding it again would hand it out twice
    // per round.
    if (!Contains(*pool, obj)) pool->objects.push_back(obj);
    return true;
}

bool ObjectPool::AddMoreObject(const std::string& poolName, int amount) {
    Pool* pool = Find(poolName);
    // An empty pool has no object to copy.
    if (!pool || amount <= 0 || pool->objects.empty()) return false;
    // A pointer to the object, not a reference into the vector, because push_back may reallocate
    // the vector during the loop.
    GameObject* first = pool->objects.front().Get();
    for (int i = 0; i < amount; ++i) {
        GameObject* copy = GameObject::Instantiate(*first, pool->holder.Get());
        copy->SetActive(false);
        pool->objects.push_back(copy);
    }
    return true;
}

// nullopt means there is no such pool; an empty vector means a pool with nothing in it.
std::optional<std::vector<GameObject*>> ObjectPool::GetSuiableObjects(const std::string& poolName) {
    Pool* pool = Find(poolName);
    if (!pool) return std::nullopt;
    std::vector<GameObject*> out;
    for (auto& h : pool->objects)
        out.push_back(h.Get());
    return out;
}

void ObjectPool::Deactivate(Pool& pool, bool onlyActive) {
    // A snapshot: OnDisable hooks may move objects around.
    std::vector<engine::Handle<GameObject>> children;
    for (auto& child : pool.holder->Children())
        children.emplace_back(child.get());
    for (auto& child : children) {
        // Checked again at each child's turn, because hiding an earlier one may have destroyed it.
        if (!child || child->IsDestroyed() || (onlyActive && !child->ActiveSelf())) continue;
        child->SetActive(false);
        if (!Contains(pool, child.Get())) pool.objects.push_back(child);
    }
}

void ObjectPool::DeactivateAllObjectsInPool(const std::string& poolName) {
    if (Pool* pool = Find(poolName)) Deactivate(*pool, true);
}

void ObjectPool::DeactivateAllObjects() {
    // Names are copied first because Find may erase an entry, which would break a loop running
    // over _pools itself. ClearAllPools and GetAllPoolsInfo do the same.
    std::vector<std::string> names;
    for (auto& [name, pool] : _pools)
        names.push_back(name);
    for (auto& name : names)
        DeactivateAllObjectsInPool(name);
}

void ObjectPool::ResetPool(const std::string& poolName) {
    Pool* pool = Find(poolName);
    if (!pool) return;
    // With the sequence empty, Deactivate appends every live child in child order, which undoes
    // any rotation. Objects that live outside the holder drop out of the pool.
    pool->objects.clear();
    Deactivate(*pool, false);
}

void ObjectPool::DestroyPool(const std::string& poolName) {
    if (Pool* pool = Find(poolName)) {
        // Destroyed one by one, since an object added through Append may not be under the holder.
        for (auto& h : pool->objects)
            GameObject::Destroy(h.Get());
        GameObject::Destroy(pool->holder.Get());
    }
    _pools.erase(poolName);
}

void ObjectPool::ClearAllPools() {
    std::vector<std::string> names;
    for (auto& [name, pool] : _pools)
        names.push_back(name);
    for (auto& name : names)
        DestroyPool(name);
}

bool ObjectPool::PoolExists(const std::string& poolName) {
    return Find(poolName) != nullptr;
}

int ObjectPool::GetAvailableCount(const std::string& poolName) {
    Pool* pool = Find(poolName);
    return pool ? int(pool->objects.size()) : 0;
}

std::optional<PoolInfo> ObjectPool::GetPoolInfo(const std::string& poolName) {
    Pool* pool = Find(poolName);
    if (!pool) return std::nullopt;
    PoolInfo info;
    info.PoolName = poolName;
    info.TotalObjects = 0;
    for (auto& child : pool->holder->Children())
        if (!child->IsDestroyed()) ++info.TotalObjects;
    info.AvailableObjects = int(pool->objects.size());
    // Taken objects still count as available: 3 children with 2 handed out give 3 - 3 = 0. Only
    // children outside the sequence raise this number.
    info.ActiveObjects = info.TotalObjects - info.AvailableObjects;
    return info;
}

std::map<std::string, PoolInfo> ObjectPool::GetAllPoolsInfo() {
    std::vector<std::string> names;
    for (auto& [name, pool] : _pools)
        names.push_back(name);
    std::map<std::string, PoolInfo> out;
    for (auto& name : names)
        if (auto info = GetPoolInfo(name)) out[name] = *info;
    return out;
}
