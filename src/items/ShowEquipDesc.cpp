#include "items/ShowEquipDesc.h"

#include "items/ItemCells.h"

namespace dt {

void ShowEquipDesc::ShowEquipInfo(const ItemEntity& item) {
    Show();
    // A prop or a fragment has no attributes to list: its own description says what it is.
    const std::string attributes = game_.ShowItemAttr(item);
    Fill(item, item.itemName.Str(), attributes.empty() ? item.itemDesc.Str() : attributes);
}

void ShowEquipDesc::ShowItemDesc(const ItemEntity& item) {
    Show();
    Fill(item, item.itemName.Str(), item.itemDesc.Str());
}

void ShowEquipDesc::Fill(const ItemEntity& item, const std::string& name, const std::string& desc) {
    Find<Image>("infoImage").SetSource(ItemIconPath(item));
    Find<Text>("infoNameTxt").Set(name);
    // Only equipment has a level to wear it at.
    Find<Widget>("infoLevelRow").SetActive(item.itemType == static_cast<int>(ItemKind::Equipment));
    Find<Text>("infoLevelTxt").Set(std::to_string(item.itemEquipLevel.Get()));
    Find<Text>("infoTypesTxt").Set(GameData::ShowTypes(item));
    Find<Text>("infoDescTxt").Set(desc);
}

void ShowEquipPanel1::ShowPreview(int itemID) {
    game_.buyShowItem = itemID;
    if (IsShown())
        Shown();
    else
        Show();
}

void ShowEquipPanel1::Shown() {
    if (game_.buyShowItem <= 0) return;
    const auto item = game_.GetItemByID(game_.buyShowItem);
    if (!item) return;
    SetAsLastSibling();
    Fill(*item, QualityName(GameData::GetItemEntityDesc(*item), item->itemLevel),
         game_.ShowItemAttr(*item) + "\r\n红色装备:\r\n2条普通随机属性\r\n2条极品属性\r\n1条红色属性");
}

}  // namespace dt
