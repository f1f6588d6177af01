/*
 * Declares the screens for working with companions: a tab that keeps the chosen one, a panel that
 * ranks it up and a yes/no prompt. The tab holds the other two as members, so they live exactly as
 * long as it does, while the rank-up panel points back to a tab through a reference. Tab and panel
 * work on a GameData held by reference, which must outlive them.
 */
#pragma once
// The companion tab of the bag with its rank-up panel and its release confirmation.

#include "state/GameData.h"

#include <functional>
#include <memory>

#include "engine/Screen.h"
#include "items/ItemCells.h"

namespace dt {

class GameData;
// Named ahead because JoinAttackPanel keeps a reference to it, while the full class holds a
// JoinAttackPanel by value and so has to come later.
class AttackPanelManager;

class JoinAttackPanel : public Screen {
public:
    JoinAttackPanel(Screen* parent, GameData& game, AttackPanelManager& bag)
        : Screen("items/JoinAttackPanel", parent), game_(game), bag_(bag) {}

    void RefreshBagItem();
    void ChooseMaterial(const std::shared_ptr<ItemEntity>& material);
    void OnJoin();
    ItemGrid& Cells() { return cells_; }

protected:
    void Created() override;
    void Shown() override;

private:
    void Init();

    GameData& game_;
    AttackPanelManager& bag_;
    std::shared_ptr<ItemEntity> currSelectItem_;
    std::shared_ptr<ItemEntity> emen_;
    ItemGrid cells_;
    Text nameTxt_, levelTxt_, attrTxt_, materialTxt_, priceTxt_;
    Image currImage_;
};

// Asks once more before a companion leaves for good.
class ConfirmPanel : public Screen {
public:
    // Both answers are plain callbacks, so the prompt itself holds no companion.
    ConfirmPanel(Screen* parent, std::function<void()> confirm, std::function<void()> cancel)
        : Screen("items/ConfirmPanel", parent), confirm_(std::move(confirm)), cancel_(std::move(cancel)) {}

protected:
    void Created() override;

private:
    std::function<void()> confirm_;
    std::function<void()> cancel_;
};

class AttackPanelManager : public Screen {
public:
    AttackPanelManager(Screen* parent, GameData& game);

    void RefreshBagItem();
    void Select(const std::shared_ptr<ItemEntity>& companion);
    void UseItem();
    void UnUseItem();
    void JoinAttack();
    void OnQuit();
    void OnConfirmDel();
    void OnCancelDel();
    // Returns the pointer by reference, so a later choice shows through it; copy it to hold on to
    // one companion.
    const std::shared_ptr<ItemEntity>& CurrSelectItem() const { return currSelectItem_; }
    ItemGrid& Cells() { return cells_; }
    JoinAttackPanel& JoinPanel() { return joinPanel_; }

protected:
    void Created() override;
    void Shown() override;

private:
    void ShowItemDesc(const ItemEntity& companion);

    GameData& game_;
    JoinAttackPanel joinPanel_;
    ConfirmPanel conPanel_;
    std::shared_ptr<ItemEntity> currSelectItem_;
    ItemGrid cells_;
    Text itemNameTxt_, itemDescTxt_;
};

}  // namespace dt
