#include "records/PlayerUtils.h"

#include "records/Content.h"
#include "records/SkillUtils.h"

namespace dt {

PlayerDataEntity PlayerUtils::InitPlayerData(const FirstGameData& identity, std::int32_t vipexp,
                                             std::int32_t nextVexp) {
    PlayerDataEntity p;
    p.id = identity.myID;
    p.objName = NullableText(identity.playerName);
    p.cpuSerial = NullableText(identity.deviceID);
    p.verion = NullableText(std::string(Content::VERSION));
    p.title = "新的勇士";
    p.codes = "";
    p.saveDate = "";
    p.loadDate = "";
    p.level = 1;
    p.enemyLevel = 1;
    p.currexp = 0;
    p.nextExp = 100;
    p.glod = 100;
    p.silver = 1000;
    p.resolve = 0;
    p.enemyCount = 0;
    p.taskMark = 0;
    p.hp = 100.0F;
    p.addLevelHP = 100.0F;
    p.hpNAdd = 33.0F;
    p.ak = 30.0F;
    p.addLevelAK = 50.0F;
    p.bk = 15.0F;
    p.addLevelBK = 20.0F;
    p.bob = 0.05F;
    p.zoz = 0.02F;
    p.miss = 0.05F;
    p.exp = 1.0F;
    p.hide = 0.15F;
    p.glodprc = 1.0F;
    for (MaskedText* text : {&p.def1, &p.def2, &p.def3, &p.def4, &p.def5, &p.def6})
        *text = "0";
    for (MFloat* bonus : {&p.def11, &p.def12, &p.def13, &p.def14, &p.def15, &p.def16, &p.def17, &p.def18,
                          &p.def19, &p.def20, &p.def21})
        *bonus = 0.0F;
    p.def22 = 0;
    p.vipexp = vipexp;
    p.nextVexp = nextVexp;
    p.a1 = std::nullopt;
    p.a2 = std::nullopt;
    p.a3 = std::nullopt;
    p.skills = std::vector<SkillEntity>{SkillUtils::InitDoubleAttack(1)};
    return p;
}

}  // namespace dt
