/*
 * Runs records through conversions between their template, in-memory and plain forms and compares
 * the results, partly as objects and partly as JSON text. Most inputs come from Filled, which
 * gives the members values from a running seed, so that a dropped or swapped member breaks an
 * equality. ExpectRoundTrips carries the common case and takes the two conversions as function
 * pointers. The other tests pin down what a full round trip cannot show: members that are cleared
 * on the way, the JSON member order, object identity, null against empty, and the numbering of
 * equipment slots.
 */
#include <gtest/gtest.h>

#include "records/ConvertEntity.h"
#include "records/EquipStats.h"
#include "records/Fill.h"
#include "records/Json.h"
#include "records/RecordCopy.h"

namespace dt {
namespace {

using testing::Filled;
using C = ConvertEntity;

// A filled plain record survives plain -> memory -> plain and plain -> JSON -> plain unchanged.
template <typename Com, typename Mem>
void ExpectRoundTrips(Com (*toPlain)(const Mem&), Mem (*toMemory)(const Com&), const Com& plain) {
    EXPECT_EQ(toPlain(toMemory(plain)), plain);
    EXPECT_EQ(FromJson<Com>(ToJson(plain)), plain);
    // The longest path, text to plain to memory to plain to text. Comparing text also covers the
    // member order, which comparing objects cannot show.
    EXPECT_EQ(ToJson(toPlain(toMemory(FromJson<Com>(ToJson(plain))))), ToJson(plain));
}

TEST(ConvertEntity, EveryRecordKeepsEveryMemberThereAndBack) {
    // Convert2ItemCom and Convert2ItemEntity also accept an Item, so the address alone is
    // ambiguous. The explicit template arguments select the overload; the equipment and title
    // calls below need them for the same reason.
    ExpectRoundTrips<ItemCom, ItemEntity>(&C::Convert2ItemCom, &C::Convert2ItemEntity, Filled<ItemCom>());
    ExpectRoundTrips<EquipingCom, EquipingEntity>(&C::Convert2EquipingCom, &C::Convert2EquipingEntity,
                                                  Filled<EquipingCom>());
    ExpectRoundTrips<TitlesEntityCom, TitlesEntity>(&C::Convert2TitlesEntityCom, &C::Convert2TitlesEntity,
                                                    Filled<TitlesEntityCom>());
    ExpectRoundTrips(&C::Convert2MapEntityCom, &C::Convert2MapEntity, Filled<MapEntityCom>());
    ExpectRoundTrips(&C::Convert2CountManagerCom, &C::Convert2CountManager, Filled<CountManagerCom>());
    ExpectRoundTrips(&C::Convert2ADXEntityCom, &C::Convert2ADXEntity, Filled<ADXEntityCom>());
    ExpectRoundTrips(&C::Convert2SkillEntityCom, &C::Convert2SkillEntity, Filled<SkillEntityCom>());
    ExpectRoundTrips(&C::Convert2SkillDescriptionEntityCom, &C::Convert2SkillDescriptionEntity,
                     Filled<SkillDescriptionEntityCom>());
    ExpectRoundTrips(&C::Convert2SkillUseCountEntityCom, &C::Convert2SkillUseCountEntity,
                     Filled<SkillUseCountEntityCom>());
    ExpectRoundTrips(&C::Convert2MapsEntityCom, &C::Convert2MapsEntity, Filled<MapsEntityCom>());
    ExpectRoundTrips(&C::Convert2TitlesEntityComList, &C::Convert2TitlesEntityList,
                     Filled<TitlesEntityComs>());
    ExpectRoundTrips(&C::Convert2ItemComs, &C::Convert2ItemEntitys, Filled<ItemComs>());

    // The template side carries every member as well.
    const Item item = Filled<Item>();
    EXPECT_EQ(C::Convert2Item(C::Convert2ItemCom(item)), item);
    // Two routes from one template must meet: through the in-memory item, and directly to the
    // plain form.
    EXPECT_EQ(C::Convert2ItemCom(C::Convert2ItemEntity(item)), C::Convert2ItemCom(item));
    // Bag files are written and never read, so the bag goes round through its template.
    const BagCom bag = Filled<BagCom>();
    EXPECT_EQ(C::Convert2BagCom(C::Convert2BagEntity(C::Convert2BagCom(bag))), bag);
    EXPECT_EQ(FromJson<BagCom>(ToJson(bag)), bag);
    const Equiping equiping = Filled<Equiping>();
    EXPECT_EQ(C::Convert2EquipingCom(C::Convert2EquipingEntity(equiping)), C::Convert2EquipingCom(equiping));
    const Titles title = Filled<Titles>();
    // The two sides are different types, so they are compared as JSON. This holds as long as both
    // list the same member names in the same order.
    EXPECT_EQ(ToJson(C::Convert2TitlesEntityCom(C::Convert2TitlesEntity(title))), ToJson(title));
}

TEST(EquipingUtils, CopiesALoadoutWithoutWhatItsPiecesGainedLater) {
    Equiping loadout = Filled<Equiping>();
    // Filled sets the slot, so it is emptied here to show that an absent piece stays absent in the
    // copy.
    loadout.neckItem.reset();
    const Equiping copy = EquipingUtils::ConvertToEquiping(loadout);
    EXPECT_FALSE(copy.neckItem.has_value());
    ASSERT_TRUE(copy.armsItem.has_value());
    const Item& piece = *copy.armsItem;
    const Item& source = *loadout.armsItem;
    // The widening to 64 bits gives the braced list a single element type, which the loop needs to
    // deduce it.
    for (const auto gained :
         {piece.itemCode, std::int64_t{piece.itemRedPower}, std::int64_t{piece.itemPowerLevel},
          std::int64_t{piece.itemEquipTypes}, std::int64_t{piece.itemEquipTypesCount}})
        EXPECT_EQ(gained, 0);
    EXPECT_EQ(piece.itemEquipFullHPN, 0.0F);
    EXPECT_NE(source.itemPowerLevel, 0) << "the source keeps its values";
    // The expected piece is the source with just the six cleared members set to zero. A further
    // member lost in the copy would make it differ from the piece.
    Item kept = *loadout.armsItem;
    kept.itemCode = kept.itemRedPower = kept.itemPowerLevel = kept.itemEquipTypes = kept.itemEquipTypesCount =
        0;
    kept.itemEquipFullHPN = 0.0F;
    EXPECT_EQ(piece, kept) << "every other member is copied";
    EXPECT_EQ(EquipingUtils::ConvertToEquiping1(loadout), copy);
    EXPECT_EQ(ItemUtils::ConvertToItem1(source), piece);
}

TEST(ConvertEntity, PlayerKeepsAllButTheRecomputedSetRates) {
    PlayerDataEntityCom plain = Filled<PlayerDataEntityCom>();
    const PlayerDataEntity memory = C::Convert2PlayerDataEntity(plain);
    EXPECT_EQ(memory.def23, 0.0F);
    EXPECT_EQ(memory.def28, 0.0F);
    // The conversion to memory clears these six rates, so the expected record must hold zeros too,
    // or the round trip below could not compare equal.
    for (float* rate : {&plain.def23, &plain.def24, &plain.def25, &plain.def26, &plain.def27, &plain.def28})
        *rate = 0;
    ExpectRoundTrips(&C::Convert2PlayerDataEntityCom, &C::Convert2PlayerDataEntity, plain);

    PlayerDataEntity live = C::Convert2PlayerDataEntity(plain);
    // The opposite direction: a rate set on the live record is not written out, while its
    // neighbours def22 and name24 are.
    live.def23 = 0.08F;
    live.def22 = 3;
    live.name24 = 0.05F;
    const PlayerDataEntityCom written = C::Convert2PlayerDataEntityCom(live);
    EXPECT_EQ(written.def23, 0.0F);
    EXPECT_EQ(written.def22, 3);
    EXPECT_EQ(written.name24, 0.05F);
}

TEST(ConvertEntity, PlayerFileOrderSwapsTheDocumentedPairs) {
    const PlayerDataEntity fresh;
    const std::string json = ToJson(C::Convert2PlayerDataEntityCom(fresh));
    // rfind with start position 0 can match just at the beginning, so the result is 0 when the
    // text starts with this prefix and npos otherwise.
    EXPECT_EQ(
        json.rfind(R"({"id":0,"phone":"","saveDate":"","loadDate":"","codes":"","enemyLevel":0,)"
                   R"("equipingNum":0,"autoW":false,"autoG":false,"autoY":false,"enemyCount":0,"glod":0,)",
                   0),
        0U)
        << json;
    EXPECT_NE(
        json.find(R"("fullHPN":0.0,"currSkillsNo":0,"restLevel":0,"isRest":0,"skills":null,"verion":null,)"),
        std::string::npos);
    EXPECT_NE(json.find(R"("title":null,)"), std::string::npos);
}

TEST(ConvertEntity, ConversionsBuildNewObjects) {
    ItemEntity source = C::Convert2ItemEntity(Filled<ItemCom>());
    ItemEntity copy = C::Convert2ItemEntity(C::Convert2ItemCom(source));
    copy.itemCount = 99;
    EXPECT_NE(source.itemCount, 99);
    ItemEntity clone = source;
    clone.itemCount = 98;
    EXPECT_NE(source.itemCount, 98);

    EquipingEntity worn = C::Convert2EquipingEntity(Filled<EquipingCom>());
    EquipingEntity again = C::Convert2EquipingEntity(C::Convert2EquipingCom(worn));
    ASSERT_TRUE(worn.headItem && again.headItem);
    // The slots hold shared pointers, so equal addresses would mean that a change to one loadout's
    // piece shows in the other.
    EXPECT_NE(worn.headItem.get(), again.headItem.get());

    BagEntity bag = C::Convert2BagEntity(Filled<Bag>());
    BagEntity other = C::Convert2BagEntity(C::Convert2BagCom(C::Convert2BagCom(bag)));
    EXPECT_NE(bag.bagDic.get(), other.bagDic.get());

    // The ladder's lists are copies as well: a plain record made for one write never reaches
    // into the live record.
    ADXEntityCom plain = Filled<ADXEntityCom>();
    const ADXEntity ladder = C::Convert2ADXEntity(plain);
    plain.enemys->push_back("Enemy007");
    // Filled puts two elements in the list. After the push the plain record has three and the
    // ladder must still have two.
    EXPECT_EQ(ladder.enemys->size(), plain.enemys->size() - 1);
}

TEST(ConvertEntity, NullContainersStayNullAndEmptySlotsStayEmpty) {
    BagCom nullBag{.bagName = "装备背包", .bagDic = std::nullopt};
    EXPECT_FALSE(C::Convert2BagCom(C::Convert2BagEntity(C::Convert2BagCom(nullBag))).bagDic.has_value());
    // A default in-memory bag owns an empty dictionary, which is distinct from the null one above
    // and must not turn into null.
    EXPECT_TRUE(C::Convert2BagCom(BagEntity{}).bagDic->Empty());

    SkillEntityCom skill;
    // One list is present but empty and the use count is never set, so the two cases can be told
    // apart after the conversion.
    skill.skillactions.emplace();
    const SkillEntity memory = C::Convert2SkillEntity(skill);
    EXPECT_TRUE(memory.skillactions && memory.skillactions->empty());
    EXPECT_FALSE(memory.skillUseCount);

    const EquipingCom empty =
        C::Convert2EquipingCom(C::Convert2EquipingEntity(EquipingUtils::InitEquiping()));
    // Empty slots are written as explicit nulls. The text also fixes the order in the file, which
    // is not the slot order: ringItem comes second here but has slot number 4.
    EXPECT_EQ(ToJson(empty), R"({"headItem":null,"ringItem":null,"armsItem":null,"neckItem":null,)"
                             R"("clotItem":null,"shoesItem":null,"filed1Item":null,"filed2Item":null,)"
                             R"("filed3Item":null})");
    EXPECT_EQ(C::Convert2EquipingCom(C::Convert2EquipingEntity(FromJson<EquipingCom>(ToJson(empty)))), empty);
}

TEST(ConvertEntity, SlotNumbersFindTheirMembers) {
    EquipingEntity worn;
    const std::pair<int, std::shared_ptr<ItemEntity> EquipingEntity::*> slots[] = {
        {0, &EquipingEntity::headItem},   {1, &EquipingEntity::clotItem},   {2, &EquipingEntity::armsItem},
        {3, &EquipingEntity::neckItem},   {4, &EquipingEntity::ringItem},   {5, &EquipingEntity::shoesItem},
        {6, &EquipingEntity::filed1Item}, {7, &EquipingEntity::filed2Item}, {8, &EquipingEntity::filed3Item},
    };
    for (const auto& [number, member] : slots) {
        // EquipSlot returns a reference that can be assigned to. Each pass stores a new object, so
        // equal pointers prove that the number reached this member and no other.
        EquipSlot(worn, number) = std::make_shared<ItemEntity>();
        EXPECT_EQ(EquipSlot(worn, number), worn.*member) << number;
    }
    // The valid numbers are 0 to 8, and the values just outside both ends must throw.
    EXPECT_THROW(EquipSlot(worn, 9), std::out_of_range);
    EXPECT_THROW(EquipSlot(worn, -1), std::out_of_range);
}

TEST(EquipStats, EachItemStatFeedsOnePlayerMember) {
    // Every one of the 18 float stats of an item appears once, each adding to a member of its own.
    ItemEntity item;
    PlayerDataEntity player;
    int next = 1;
    // The stats get the values 1 to 18. Were an item member listed twice, the later value would
    // overwrite the earlier one and change the sum.
    for (const EquipStat& stat : kEquipStats)
        item.*stat.item = static_cast<float>(next++);
    for (const EquipStat& stat : kEquipStats)
        player.*stat.player += item.*stat.item;
    float sum = 0;
    for (const EquipStat& stat : kEquipStats)
        sum += player.*stat.player;
    // The expected total is 171, exact in float. If the stats worth 1 and 2 shared a player
    // member, it would hold 3 and be added twice, giving 6 in place of 3.
    EXPECT_EQ(sum, 18.0F * 19.0F / 2.0F);
    // The sum stays the same when two targets are swapped, so some pairs are checked by name.
    EXPECT_EQ(player.initHPN, item.itemEquipHPN);
    EXPECT_EQ(player.glodprc, item.itemEquipGlodprc);
    EXPECT_EQ(player.akrun, item.itemEquipAKRun);
    EXPECT_EQ(player.fullHPN, item.itemEquipFullHPN);
}

}  // namespace
}  // namespace dt
