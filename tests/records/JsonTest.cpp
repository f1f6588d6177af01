/*
 * Pins the exact JSON text that ToJson writes for the game records and what FromJson makes of such
 * text. Several tests build a record, compare its text with a literal, then parse the same literal
 * and compare the result with the record, so a change in member order, number format or null
 * handling fails in at least one direction. Others give FromJson hand-written text to fix how it
 * treats missing, unknown, reordered and wrongly typed members. The tests share no state and need
 * no order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "records/ConvertEntity.h"
#include "records/Enemy.h"
#include "records/Json.h"

namespace dt {
namespace {

// The whole text is compared, members left at zero included, so adding, renaming or moving a
// member of the record fails here until the literal follows.
TEST(RecordJson, CountersKeepTheFileOrderWithBoss2BeforeSpian) {
    CountManagerCom counts;
    counts.taskCount = 10;
    counts.ztaskCount = 3;
    counts.btaskCount = 3;
    counts.taskDate = "20261229";
    counts.clickDoubleCount = 20;
    counts.spianCount = 50;
    counts.spianDoneCount = 7;
    // The set counters differ within each pair (300 and 299, 50 and 7), so a swapped name or
    // position cannot go unseen.
    counts.boss2Count = 300;
    counts.boss2DoneCount = 299;
    counts.buff5Done = 2;
    const std::string expected =
        R"({"taskCount":10,"staskCount":0,"staskDoneCount":0,"ztaskCount":3,"btaskCount":3,"adxCount":0,)"
        R"("clickCount":0,"taskDate":"20261229","getSkyGlod":0,"taskDoneCount":0,"ztaskDoneCount":0,)"
        R"("btaskDoneCount":0,"adxDoneCount":0,"clickDoneCount":0,"clickDoubleDoneCount":0,"clickDoubleCount":20,)"
        R"("bossCount":0,"bossDoneCount":0,"boss1Count":0,"boss1DoneCount":0,"attrCount":0,"attrDoneCount":0,)"
        R"("boss2Count":300,"boss2DoneCount":299,"spianCount":50,"spianDoneCount":7,"boss3Count":0,)"
        R"("boss3DoneCount":0,"buff1":0,"buff2":0,"buff3":0,"buff4":0,"buff5":0,"buff1Done":0,"buff2Done":0,)"
        R"("buff3Done":0,"buff4Done":0,"buff5Done":2})";
    EXPECT_EQ(ToJson(counts), expected);
    EXPECT_EQ(FromJson<CountManagerCom>(expected), counts);
}

TEST(RecordJson, ItemPutsResolveLastAndWritesNumbersInFull) {
    ItemCom item;
    item.itemID = 101;
    item.itemName = "青铜剑";
    item.itemType = 1;
    // The smallest 64-bit value has no positive counterpart in 64 bits, so a writer that negates
    // before it prints digits would overflow here.
    item.itemCode = std::numeric_limits<std::int64_t>::min();
    item.itemCount = 1;
    item.itemLevel = 4;
    item.itemIsEquip = true;
    item.itemUseAttrVal = 100.0F;
    // Below 2^24, so a float holds it exactly; it must come out as 12345678.0 and not in exponent
    // form.
    item.itemEquipAk = 12345678.0F;
    // The nearest float lies slightly off 0.05. The text must be the short 0.05 that reads back to
    // the same float, not the longer digits that widening to double would show.
    item.itemEquipBob = 0.05F;
    item.itemEquipMiss = 0.3F;
    // Small values do use an exponent, written with two digits: 1e-05.
    item.itemEquipHide = 1e-5F;
    item.itemResolve = 1;
    item.itemEquipTypes = 3;
    // Unset texts appear as null, unset floats as 0.0 and unset integers as 0, so the kind of each
    // member can be read from the literal.
    const std::string expected =
        R"({"itemID":101,"itemName":"青铜剑","itemType":1,"itemCode":-9223372036854775808,"itemImagePath":null,)"
        R"("itemCount":1,"itemLevel":4,"itemRedPower":0,"itemDesc":null,"itemSale":0,"itemSkillType":0,)"
        R"("itemIsUse":false,"itemUseAttr":null,"itemUseAttrVal":100.0,"itemUseTime":0,"itemUseAttrPer":0.0,)"
        R"("itemIsEquip":true,"itemEquipLevel":0,"itemPowerLevel":0,"itemEquipType":0,"itemEquipHP":0.0,)"
        R"("itemEquipAk":12345678.0,"itemEquipBk":0.0,"itemEquipHPN":0.0,"itemEquipHPNAdd":0.0,)"
        R"("itemEquipHPNRcp":0.0,"itemEquipRetHp":0.0,"itemEquipBob":0.05,"itemEquipZoz":0.0,)"
        R"("itemEquipMiss":0.3,"itemEquipExp":0.0,"itemEquipHide":1e-05,"itemEquipGlodprc":0.0,)"
        R"("itemEquipNoBK":0.0,"itemEquipAKRun":0.0,"itemEquipRetHps":0.0,"itemEquipDiffKills":0.0,)"
        R"("itemEquipFullHPN":0.0,"itemEquipTypes":3,"itemEquipTypesCount":0,"itemResolve":1})";
    EXPECT_EQ(ToJson(item), expected);
    EXPECT_EQ(FromJson<ItemCom>(expected), item);
}

TEST(RecordJson, DictionariesKeepTheirOrderAndSignedKeys) {
    MapsEntityCom maps;
    MapEntityCom second;
    second.id = 2;
    second.Mapid = 2;
    second.MapLevel = 1;
    second.actiRew = "0_10,1_2";
    // Key 2 goes in before key 1 and must be written first; a container sorted by key would fail
    // the comparison.
    maps.Set(2, second);
    maps.Set(1, MapEntityCom{.id = 1, .Mapid = 1, .MapLevel = 1, .isActi = 1});
    const std::string expected =
        R"({"2":{"id":2,"Mapid":2,"MapLevel":1,"isActi":0,"isDone":0,"actiRew":"0_10,1_2","clearMapCount":0,)"
        R"("clearMapDone":0,"playerLevel":0,"bossCount":0,"bossDone":0},)"
        R"("1":{"id":1,"Mapid":1,"MapLevel":1,"isActi":1,"isDone":0,"actiRew":null,"clearMapCount":0,)"
        R"("clearMapDone":0,"playerLevel":0,"bossCount":0,"bossDone":0}})";
    EXPECT_EQ(ToJson(maps), expected);
    EXPECT_EQ(FromJson<MapsEntityCom>(expected), maps);

    ItemComs equips;
    // The same negative number serves as key and as itemCode: the key travels as a quoted string,
    // the member as a plain number, and both must keep the sign.
    equips.Set(-42, ItemCom{.itemID = 5, .itemType = 1, .itemCode = -42});
    const auto read = FromJson<ItemComs>(ToJson(equips));
    // Find returns a null pointer for an absent key, so this has to stop the test before the next
    // line dereferences the result.
    ASSERT_NE(read.Find(-42), nullptr);
    EXPECT_EQ(read.Find(-42)->itemCode, -42);
    // Six characters cover the brace, the two quotes and -42.
    EXPECT_EQ(ToJson(equips).substr(0, 6), R"({"-42")");

    const auto max = std::numeric_limits<std::int64_t>::max();
    // A double cannot hold this value: it would round up to 9223372036854775808, which no longer
    // fits. The reader therefore has to parse it as an integer.
    EXPECT_EQ(FromJson<ItemCom>(R"({"itemCode":9223372036854775807})").itemCode, max);
    EXPECT_EQ(ToJson(ItemComs{}), "{}");
}

TEST(RecordJson, TitleListKeepsItsOrderAndLongTargets) {
    // Both entries exist with default members from here on, so they can be filled by index.
    TitlesEntityComs titles(2);
    titles[0] = {.titleID = 1,
                 .titleType = 1,
                 .titleTypeName = "杀敌",
                 .titleLevel = 1,
                 .titleName = "新兵",
                 .titleAttr1 = "ak",
                 .titleAttrType1 = 1,
                 .titleVal1 = 10.0F,
                 .titleExp = 3'000'000'000LL};
    // The second entry leaves its texts unset, which shows that null is written inside a list as
    // well.
    titles[1].titleID = 2;
    titles[1].titleVal2 = 0.02F;
    const std::string expected =
        R"([{"titleID":1,"titleType":1,"titleTypeName":"杀敌","titleLevel":1,"titleName":"新兵","titleAttr1":"ak",)"
        R"("titleAttr2":null,"titleAttrType1":1,"titleAttrType2":0,"titleVal1":10.0,"titleVal2":0.0,)"
        R"("titleExp":3000000000,"isAct":0,"isMain":0,"isDone":0,"upCount":0,"isUpload":0},)"
        R"({"titleID":2,"titleType":0,"titleTypeName":null,"titleLevel":0,"titleName":null,"titleAttr1":null,)"
        R"("titleAttr2":null,"titleAttrType1":0,"titleAttrType2":0,"titleVal1":0.0,"titleVal2":0.02,)"
        R"("titleExp":0,"isAct":0,"isMain":0,"isDone":0,"upCount":0,"isUpload":0}])";
    EXPECT_EQ(ToJson(titles), expected);
    EXPECT_EQ(FromJson<TitlesEntityComs>(expected), titles);
}

TEST(RecordJson, StarWritesItsCountsOrNull) {
    SkillUseCountEntityCom star{.id = 11, .skillAttrType = 2, .skillCount = 4};
    EXPECT_EQ(ToJson(star), R"({"id":11,"skillAttrType":2,"skillCount":4,"useMgr":null})");
    // The dictionary must be created before it is used through the arrow; from then on the member
    // counts as present, even while empty.
    star.useMgr.emplace();
    // 904 before 901 again shows insertion order, not key order.
    star.useMgr->Set(904, 1);
    star.useMgr->Set(901, 3);
    const std::string expected = R"({"id":11,"skillAttrType":2,"skillCount":4,"useMgr":{"904":1,"901":3}})";
    EXPECT_EQ(ToJson(star), expected);
    EXPECT_EQ(FromJson<SkillUseCountEntityCom>(expected), star);
}

TEST(RecordJson, NullAndEmptyStayApart) {
    SkillEntityCom skill;
    // Creates a list that is present but empty, while skillUseCount stays absent. The two must
    // differ in the text, [] against null, and still differ after reading.
    skill.skillactions.emplace();
    const SkillEntityCom read = FromJson<SkillEntityCom>(ToJson(skill));
    ASSERT_TRUE(read.skillactions.has_value());
    EXPECT_TRUE(read.skillactions->empty());
    EXPECT_FALSE(read.skillUseCount.has_value());
    // Searching for both members in one string also fixes that they stand next to each other in
    // this order.
    EXPECT_NE(ToJson(skill).find(R"("skillactions":[],"skillUseCount":null)"), std::string::npos);

    EXPECT_FALSE(FromJson<BagCom>(R"({"bagName":null,"bagDic":null})").bagDic.has_value());
    EXPECT_TRUE(FromJson<BagCom>(R"({"bagName":null,"bagDic":{}})").bagDic->Empty());
    EXPECT_EQ(ToJson(BagCom{.bagName = "x", .bagDic = std::nullopt}), R"({"bagName":"x","bagDic":null})");

    // A missing key leaves the default, which is a present text; an explicit null on the next line
    // replaces that default with no value.
    EXPECT_EQ(FromJson<PlayerDataEntityCom>("{}").codes, NullableText(""));
    EXPECT_EQ(FromJson<PlayerDataEntityCom>(R"({"codes":null})").codes, std::nullopt);
}

TEST(RecordJson, ReadingIgnoresUnknownKeysAndKeepsDefaultsForMissingOnes) {
    // The unknown value is an array with an object inside, so the reader has to skip it as a whole
    // and still pick up itemID behind it.
    const ItemCom item = FromJson<ItemCom>(R"({"itemCount":3,"extra":[1,{"a":null}],"itemID":7})");
    // Comparing whole records also proves that the members not named in the text kept their
    // defaults. The extra parentheses keep the commas of the initializer from splitting the
    // macro's arguments.
    EXPECT_EQ(item, (ItemCom{.itemID = 7, .itemCount = 3}));
    // Keys in another order read the same members.
    const auto player = FromJson<PlayerDataEntityCom>(R"({"glod":5,"id":2,"isRest":1,"restLevel":9})");
    EXPECT_EQ(player.glod, 5);
    EXPECT_EQ(player.id, 2);
    EXPECT_EQ(player.isRest, 1);
    EXPECT_EQ(player.restLevel, 9);
}

TEST(RecordJson, AValueOfTheWrongKindFailsNamingTheMember) {
    // Pairs a text that must be refused with the quoted member name its error message has to
    // contain.
    struct Case {
        const char* json;
        const char* member;
    };
    // Besides wrong kinds the table holds edge values: 2147483648 is one past the 32-bit range,
    // 9223372036854775808 one past the 64-bit range, and 1.5 is not whole. Null is accepted for a
    // text but not for a float. The itemType values 4 and -1 are proper integers and must fail on
    // their range.
    const Case cases[] = {
        {R"({"itemCount":"5"})", "'itemCount'"},      {R"({"itemIsUse":1})", "'itemIsUse'"},
        {R"({"itemName":5})", "'itemName'"},          {R"({"itemID":2147483648})", "'itemID'"},
        {R"({"itemCode":1.5})", "'itemCode'"},        {R"({"itemCode":9223372036854775808})", "'itemCode'"},
        {R"({"itemEquipAk":null})", "'itemEquipAk'"}, {R"({"itemType":4})", "'itemType'"},
        {R"({"itemType":-1})", "'itemType'"},
    };
    for (const Case& c : cases) {
        // The message matters as well as the type, hence no EXPECT_THROW. A text that is accepted
        // records a failure without ending the loop, so the remaining cases still run.
        try {
            FromJson<ItemCom>(c.json);
            ADD_FAILURE() << c.json << " was read";
        } catch (const RecordError& error) {
            EXPECT_NE(std::string(error.what()).find(c.member), std::string::npos) << error.what();
        }
    }
    // The wrong value sits two levels down, in an item inside the bag's dictionary, and the error
    // must reach the outer caller.
    EXPECT_THROW(FromJson<BagCom>(R"({"bagDic":{"7":{"itemSale":true}}})"), RecordError);
    // Dictionary keys have to parse as integers, even though JSON stores them as strings.
    EXPECT_THROW(FromJson<BagCom>(R"({"bagDic":{"seven":{}}})"), RecordError);
    EXPECT_THROW(FromJson<SkillEntityCom>(R"({"skillactions":{}})"), RecordError);
    EXPECT_THROW(FromJson<TitlesEntityComs>(R"({})"), RecordError);
    // Empty text, a bare null and an unclosed object must all raise RecordError; none of them may
    // yield a default record.
    EXPECT_THROW(FromJson<PlayerDataEntityCom>(""), RecordError);
    EXPECT_THROW(FromJson<PlayerDataEntityCom>("null"), RecordError);
    EXPECT_THROW(FromJson<PlayerDataEntityCom>(R"({"id":1)"), RecordError);
}

TEST(RecordJson, FloatsReadBackAsTheSameSingleValue) {
    // 3.4e38 lies close to the top of the float range. 16777217 is 2^24 + 1, which a float cannot
    // hold, so the literal is already 16777216 before it is written. The comparison is exact,
    // without a tolerance.
    for (float value : {0.05F, 0.1F, 100.0F, 1234567.0F, 3.4e38F, -0.3F, 1e-7F, 16777217.0F}) {
        TitlesEntityCom title;
        title.titleVal1 = value;
        EXPECT_EQ(FromJson<TitlesEntityCom>(ToJson(title)).titleVal1, value) << ToJson(title);
    }
    TitlesEntityCom title;
    // Standard JSON has no number for NaN or infinity, so this checks that writer and reader agree
    // on a form for them. NaN differs from itself, hence isnan and not a comparison below.
    title.titleVal1 = std::numeric_limits<float>::quiet_NaN();
    title.titleVal2 = -std::numeric_limits<float>::infinity();
    const TitlesEntityCom read = FromJson<TitlesEntityCom>(ToJson(title));
    EXPECT_TRUE(std::isnan(read.titleVal1));
    EXPECT_EQ(read.titleVal2, -std::numeric_limits<float>::infinity());
    // Whole numbers in a file read as floats, too.
    EXPECT_EQ(FromJson<TitlesEntityCom>(R"({"titleVal1":3})").titleVal1, 3.0F);
}

TEST(RecordJson, DropTableRowsUseTheirOwnKeys) {
    const auto rows = FromJson<EnemyDropList>(R"([{"ID":1,"EnemyID":1000,"ItemID":22,"Drop":15,"Count":2}])");
    // Guards the access to rows[0], which would be undefined on an empty list.
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0], (EnemyDropEntity{.ID = 1, .EnemyID = 1000, .ItemID = 22, .Drop = 15, .Count = 2}));
    EXPECT_EQ(ToJson(rows), R"([{"ID":1,"EnemyID":1000,"ItemID":22,"Drop":15,"Count":2}])");
}

}  // namespace
}  // namespace dt
