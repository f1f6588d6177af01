/*
 * Turns each saved record into another of its forms by naming the result type and handing the
 * source to one of two shared templates. Record takes a single record and pairs its members
 * through the walk declared with its forms; Value takes a whole collection. No member is named
 * here, so one added to a record's list macro is carried along without a change to these
 * functions, unless its kind has kKept false. The functions hold no state and take their source by
 * const reference, so they need no particular order of calls.
 */
#include "records/ConvertEntity.h"

#include "records/RecordCopy.h"

namespace dt {

using copy::Record;
using copy::Value;

// The argument's type alone picks the overload; either source ends as a new ItemEntity with its
// own nested records.
ItemEntity ConvertEntity::Convert2ItemEntity(const Item& item) {
    return Record<ItemEntity>(item);
}
ItemEntity ConvertEntity::Convert2ItemEntity(const ItemCom& item) {
    return Record<ItemEntity>(item);
}
ItemCom ConvertEntity::Convert2ItemCom(const ItemEntity& item) {
    return Record<ItemCom>(item);
}
ItemCom ConvertEntity::Convert2ItemCom(const Item& item) {
    return Record<ItemCom>(item);
}
Item ConvertEntity::Convert2Item(const ItemCom& item) {
    return Record<Item>(item);
}
// A null collection comes out null and an empty one stays empty, because the save files tell the
// two apart.
ItemEntitys ConvertEntity::Convert2ItemEntitys(const ItemComs& items) {
    return Value<ItemEntitys>(items);
}
ItemComs ConvertEntity::Convert2ItemComs(const ItemEntitys& items) {
    return Value<ItemComs>(items);
}

Bag ConvertEntity::Convert2BagCom(const BagCom& bag) {
    return Record<Bag>(bag);
}
BagCom ConvertEntity::Convert2BagCom(const Bag& bag) {
    return Record<BagCom>(bag);
}
BagCom ConvertEntity::Convert2BagCom(const BagEntity& bag) {
    return Record<BagCom>(bag);
}
BagEntity ConvertEntity::Convert2BagEntity(const Bag& bag) {
    return Record<BagEntity>(bag);
}

EquipingCom ConvertEntity::Convert2EquipingCom(const EquipingEntity& equiping) {
    return Record<EquipingCom>(equiping);
}
EquipingCom ConvertEntity::Convert2EquipingCom(const Equiping& equiping) {
    return Record<EquipingCom>(equiping);
}
EquipingEntity ConvertEntity::Convert2EquipingEntity(const EquipingCom& equiping) {
    return Record<EquipingEntity>(equiping);
}
EquipingEntity ConvertEntity::Convert2EquipingEntity(const Equiping& equiping) {
    return Record<EquipingEntity>(equiping);
}

TitlesEntityCom ConvertEntity::Convert2TitlesEntityCom(const TitlesEntity& title) {
    return Record<TitlesEntityCom>(title);
}
TitlesEntity ConvertEntity::Convert2TitlesEntity(const TitlesEntityCom& title) {
    return Record<TitlesEntity>(title);
}
TitlesEntity ConvertEntity::Convert2TitlesEntity(const Titles& title) {
    return Record<TitlesEntity>(title);
}
TitlesEntityComs ConvertEntity::Convert2TitlesEntityComList(const TitlesEntitys& titles) {
    return Value<TitlesEntityComs>(titles);
}
TitlesEntitys ConvertEntity::Convert2TitlesEntityList(const TitlesEntityComs& titles) {
    return Value<TitlesEntitys>(titles);
}

MapEntityCom ConvertEntity::Convert2MapEntityCom(const MapEntity& map) {
    return Record<MapEntityCom>(map);
}
MapEntity ConvertEntity::Convert2MapEntity(const MapEntityCom& map) {
    return Record<MapEntity>(map);
}
// Takes the whole collection, hence Value; the pair above, one letter apart in name, converts a
// single map.
MapsEntityCom ConvertEntity::Convert2MapsEntityCom(const MapsEntity& maps) {
    return Value<MapsEntityCom>(maps);
}
MapsEntity ConvertEntity::Convert2MapsEntity(const MapsEntityCom& maps) {
    return Value<MapsEntity>(maps);
}

// The file form declares boss2Count before spianCount and the memory form the other way round.
// Members are paired by name, not position, so a boss2Count of 5 arrives as boss2Count in either
// direction.
CountManagerCom ConvertEntity::Convert2CountManagerCom(const CountManager& counts) {
    return Record<CountManagerCom>(counts);
}
CountManager ConvertEntity::Convert2CountManager(const CountManagerCom& counts) {
    return Record<CountManager>(counts);
}

PlayerDataEntityCom ConvertEntity::Convert2PlayerDataEntityCom(const PlayerDataEntity& player) {
    return Record<PlayerDataEntityCom>(player);
}
// Not an exact inverse of the function above: members of kind Recomputed are skipped, so they keep
// their initial value here until the game computes them again.
PlayerDataEntity ConvertEntity::Convert2PlayerDataEntity(const PlayerDataEntityCom& player) {
    return Record<PlayerDataEntity>(player);
}

// The two enemy lists are copied like every other list, so that the live record never shares
// a list with a plain record made for one write.
ADXEntityCom ConvertEntity::Convert2ADXEntityCom(const ADXEntity& ladder) {
    return Record<ADXEntityCom>(ladder);
}
ADXEntity ConvertEntity::Convert2ADXEntity(const ADXEntityCom& ladder) {
    return Record<ADXEntity>(ladder);
}

SkillEntityCom ConvertEntity::Convert2SkillEntityCom(const SkillEntity& skill) {
    return Record<SkillEntityCom>(skill);
}
SkillEntity ConvertEntity::Convert2SkillEntity(const SkillEntityCom& skill) {
    return Record<SkillEntity>(skill);
}
SkillDescriptionEntityCom ConvertEntity::Convert2SkillDescriptionEntityCom(
    const SkillDescriptionEntity& effect) {
    return Record<SkillDescriptionEntityCom>(effect);
}
// Needed only for an effect handled by itself; one nested in a record's list is converted along
// with that record.
SkillDescriptionEntity ConvertEntity::Convert2SkillDescriptionEntity(
    const SkillDescriptionEntityCom& effect) {
    return Record<SkillDescriptionEntity>(effect);
}
SkillUseCountEntityCom ConvertEntity::Convert2SkillUseCountEntityCom(const SkillUseCountEntity& star) {
    return Record<SkillUseCountEntityCom>(star);
}
SkillUseCountEntity ConvertEntity::Convert2SkillUseCountEntity(const SkillUseCountEntityCom& star) {
    return Record<SkillUseCountEntity>(star);
}

}  // namespace dt
