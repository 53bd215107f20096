#pragma once
// The scene side of the save: a registering scene singleton that owns the run's DataManager.
// At registration it points the save at "data.dat" in the data folder and sets 60 frames per
// second; when first enabled it loads (or creates) the save, before any panel is shown. It hands
// the game manager's level and mail tables to the save's progression.
#include "core/DataManager.h"
#include "shell/SceneSingleton.h"

class DataManagerComponent : public SceneSingleton<DataManagerComponent> {
public:
    DataManager& Data() { return data_; }
    bool Loaded() const { return loaded_; }
    // The running save, or null (logged) when no scene registered one.
    static DataManager* Current();

protected:
    void OnRegistration() override;
    void OnEnable() override;

private:
    DataManager data_;
    bool loaded_ = false;
};
