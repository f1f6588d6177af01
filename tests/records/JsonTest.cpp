#include <gtest/gtest.h>

#include "records/ConvertEntity.h"
#include "records/Json.h"

namespace dt {
namespace {
TEST(RecordJson, Placeholder) {
    std::cout << ToJson(ConvertEntity::Convert2PlayerDataEntityCom(PlayerDataEntity{})) << "\n";
    EquipingEntity e;
    std::cout << ToJson(ConvertEntity::Convert2EquipingCom(e)) << "\n";
    std::cout << ToJson(ConvertEntity::Convert2BagCom(BagUtils::InitEquipBag())) << "\n";
}
}  // namespace
}  // namespace dt
