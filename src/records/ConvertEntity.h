/*
 * Declares the conversions between the plain record forms, which are written as JSON, and the
 * masked forms used in memory, along with the further forms that some records have. Saving
 * converts memory to plain and loading goes the other way. The result is a separate record, so a
 * later change to one side reaches the other only through another conversion.
 */
#pragma once
// Converters between the forms of every saved record. Each builds a new record and copies every
// member by name: nested records, lists and dictionaries are built anew, null stays null.

#include "records/Bag.h"
#include "records/CountManager.h"
#include "records/Ladder.h"
#include "records/Map.h"
#include "records/Player.h"
#include "records/Titles.h"

namespace dt {

// Holds no data and has only static functions, so no instance is needed.
struct ConvertEntity {
    static ItemEntity Convert2ItemEntity(const Item& item);
    static ItemEntity Convert2ItemEntity(const ItemCom& item);
    static ItemCom Convert2ItemCom(const ItemEntity& item);
    static ItemCom Convert2ItemCom(const Item& item);
    // ItemCom is the only source for an Item; an ItemEntity gets there in two steps, through
    // Convert2ItemCom and then this.
    static Item Convert2Item(const ItemCom& item);
    static ItemEntitys Convert2ItemEntitys(const ItemComs& items);
    static ItemComs Convert2ItemComs(const ItemEntitys& items);

    // Returns a Bag, unlike the two overloads below, which return a BagCom. The argument decides
    // the direction: passing a BagCom gives a Bag, passing a Bag gives a BagCom.
    static Bag Convert2BagCom(const BagCom& bag);
    static BagCom Convert2BagCom(const Bag& bag);
    static BagCom Convert2BagCom(const BagEntity& bag);
    static BagEntity Convert2BagEntity(const Bag& bag);

    static EquipingCom Convert2EquipingCom(const EquipingEntity& equiping);
    static EquipingCom Convert2EquipingCom(const Equiping& equiping);
    static EquipingEntity Convert2EquipingEntity(const EquipingCom& equiping);
    static EquipingEntity Convert2EquipingEntity(const Equiping& equiping);

    static TitlesEntityCom Convert2TitlesEntityCom(const TitlesEntity& title);
    static TitlesEntity Convert2TitlesEntity(const TitlesEntityCom& title);
    // One way only: nothing here builds a Titles again, and a TitlesEntityCom is reached from it
    // through TitlesEntity.
    static TitlesEntity Convert2TitlesEntity(const Titles& title);
    static TitlesEntityComs Convert2TitlesEntityComList(const TitlesEntitys& titles);
    static TitlesEntitys Convert2TitlesEntityList(const TitlesEntityComs& titles);

    static MapEntityCom Convert2MapEntityCom(const MapEntity& map);
    static MapEntity Convert2MapEntity(const MapEntityCom& map);
    static MapsEntityCom Convert2MapsEntityCom(const MapsEntity& maps);
    static MapsEntity Convert2MapsEntity(const MapsEntityCom& maps);

    static CountManagerCom Convert2CountManagerCom(const CountManager& counts);
    static CountManager Convert2CountManager(const CountManagerCom& counts);

    // The named-set rates def23..def28 are not copied: the file holds 0 and memory rebuilds them.
    static PlayerDataEntityCom Convert2PlayerDataEntityCom(const PlayerDataEntity& player);
    // The result needs its named-set rates rebuilt before they are read.
    static PlayerDataEntity Convert2PlayerDataEntity(const PlayerDataEntityCom& player);

    static ADXEntityCom Convert2ADXEntityCom(const ADXEntity& ladder);
    static ADXEntity Convert2ADXEntity(const ADXEntityCom& ladder);

    static SkillEntityCom Convert2SkillEntityCom(const SkillEntity& skill);
    static SkillEntity Convert2SkillEntity(const SkillEntityCom& skill);
    static SkillDescriptionEntityCom Convert2SkillDescriptionEntityCom(const SkillDescriptionEntity& effect);
    static SkillDescriptionEntity Convert2SkillDescriptionEntity(const SkillDescriptionEntityCom& effect);
    static SkillUseCountEntityCom Convert2SkillUseCountEntityCom(const SkillUseCountEntity& star);
    static SkillUseCountEntity Convert2SkillUseCountEntity(const SkillUseCountEntityCom& star);
};

}  // namespace dt
