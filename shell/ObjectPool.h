#pragma once
// Named pools of reusable scene objects (coins, comments, sparkles). Each pool has a holder object
// under which its objects live, and a sequence of pooled objects handed out in rotation. The pools
// are shared by every ObjectPool of the process; a pool whose holder went with its scene is
// forgotten the next time it is asked for.
#include "shell/SceneSingleton.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct PoolInfo {
    std::string PoolName;
    int TotalObjects = 0;     // children of the holder
    int AvailableObjects = 0; // length of the sequence
    int ActiveObjects = 0;    // the first minus the second
    std::string ToString() const;
};

class ObjectPool : public SceneSingleton<ObjectPool> {
public:
    using GameObject = engine::GameObject;

    // An empty pool with a holder named "Pool_" + poolName; the existing holder when it exists.
    template <typename T> static GameObject* CreatePool(const std::string& poolName) {
        return CreateEmpty(poolName);
    }
    // size inactive copies of templateObject under holder (made when null).
    template <typename T>
    static GameObject* CreatePool(const std::string& poolName, T* templateObject, int size,
                                  GameObject* holder = nullptr) {
        return CreateFilled(poolName, templateObject ? templateObject->gameObject() : nullptr, size,
                            holder);
    }
    // The next object in rotation, activated. When the pool is empty and addIfNotEnough is set,
    // templateObject itself joins the pool (inactive, under the holder) and comes back.
    template <typename T>
    static T* GetObject(const std::string& poolName, bool addIfNotEnough = false,
                        T* templateObject = nullptr) {
        return ComponentOf<T>(TakeNext(poolName, addIfNotEnough,
                                       templateObject ? templateObject->gameObject() : nullptr));
    }
    template <typename T> static T* GetRandomObject(const std::string& poolName) {
        return ComponentOf<T>(PickRandom(poolName));
    }
    template <typename T> static bool AddObject(const std::string& poolName, T* obj) {
        return Append(poolName, obj ? obj->gameObject() : nullptr);
    }
    template <typename T> static bool ReturnObject(const std::string& poolName, T* obj) {
        return Return(poolName, obj ? obj->gameObject() : nullptr);
    }

    static bool AddMoreObject(const std::string& poolName, int amount);
    static std::optional<std::vector<GameObject*>> GetSuiableObjects(const std::string& poolName);
    static void DeactivateAllObjectsInPool(const std::string& poolName);
    static void DeactivateAllObjects();
    static void ResetPool(const std::string& poolName);
    static void DestroyPool(const std::string& poolName);
    static void ClearAllPools();
    static bool PoolExists(const std::string& poolName);
    static int GetAvailableCount(const std::string& poolName);
    static std::optional<PoolInfo> GetPoolInfo(const std::string& poolName);
    static std::map<std::string, PoolInfo> GetAllPoolsInfo();

    // The same operations on GameObjects directly (the templates above forward here).
    static GameObject* CreateEmpty(const std::string& poolName);
    static GameObject* CreateFilled(const std::string& poolName, GameObject* templateObject,
                                    int size, GameObject* holder);
    static GameObject* TakeNext(const std::string& poolName, bool addIfNotEnough,
                                GameObject* templateObject);
    static GameObject* PickRandom(const std::string& poolName);
    static bool Append(const std::string& poolName, GameObject* obj);
    static bool Return(const std::string& poolName, GameObject* obj);

private:
    struct Pool {
        engine::Handle<GameObject> holder;
        std::vector<engine::Handle<GameObject>> objects;
    };
    template <typename T> static T* ComponentOf(GameObject* go) {
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The live pool of that name, with its destroyed objects dropped; null when there is none.
    static Pool* Find(const std::string& poolName);
    static bool Contains(const Pool& pool, const GameObject* obj);
    static void Deactivate(Pool& pool, bool onlyActive);

    static inline std::map<std::string, Pool> _pools;
};
