#pragma once

#include <vector>

#include "core/foundation/static_reference.h"

namespace tolvane {

/// One row of the item preview, which spawns the rows and keeps those it no longer shows for later.
class ItemPreviewEntry : public Component {
public:
    Handle<Text> itemNameText;
    Handle<Text> itemStatsText;
    Handle<Image> itemImage;
    Handle<Image> itemLevelImage;

    void Setup(int itemID);
};

/// A view that lists catalogue items by id. Its rows go back to a pool when it is hidden.
class ItemPreview : public Component, public SceneSingleton<ItemPreview> {
public:
    Handle<SceneObject> itemsContainer;

    void PreviewItem(int itemID) { PreviewItems({itemID}); }
    void PreviewItems(const std::vector<int>& itemIDs);
    void AddItem(int itemID);
    void RemoveItems();
    void Open();

protected:
    void OnDisable() override;

private:
    ItemPreviewEntry& CheckOutItem();
    void CheckInItem(ItemPreviewEntry& row) { itemPool_.emplace_back(row); }

    std::vector<Handle<ItemPreviewEntry>> itemPool_;
    std::vector<Handle<ItemPreviewEntry>> items_;
};

SceneObject& ItemPreviewLayout();
SceneObject& ItemPreviewEntryLayout();

}  // namespace tolvane
