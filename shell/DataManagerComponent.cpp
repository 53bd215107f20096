/*
 * Wires the save into the scene: with a game manager present its tables go in at registration, so
 * the first enable loads with them set.
 */
#include "shell/DataManagerComponent.h"

#include "shell/GameManager.h"

DataManager* DataManagerComponent::Current() {
    auto* c = Instance();
    return c ? &c->data_ : nullptr;
}

void DataManagerComponent::OnRegistration() {
    data_.OnRegistration();
    // Every singleton of the tree is stored before any hook runs.
    if (GameManager::HasInstance()) {
        auto* gm = GameManager::Instance();
        // Loads just the empty tables, so it works before or after the manager's Awake.
        gm->LoadTables();
        data_.SetLevelTable(gm->LevelTable());
        data_.SetMailTable(gm->MailTable());
    }
}

void DataManagerComponent::OnEnable() {
    if (loaded_) return;
    loaded_ = true;
    data_.LoadData();
}
