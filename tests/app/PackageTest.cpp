// The content packed into the program, read through the catalogue as the game reads it.

#include <gtest/gtest.h>

#include "engine/Platform.h"
#include "records/Catalogue.h"
#include "records/Content.h"
#include "records/FileUtils.h"
#include "records/SecurityHelper.h"
#include "support/GameDriver.h"

namespace dt {
namespace {

TEST(Package, HoldsTheDropTableOnlyEncryptedUnderTheBuildKey) {
    test::GameDriver game;
    EXPECT_FALSE(LoadResourceText("data/drops.json")) << "the readable drop table must not be packed";
    const std::optional<std::string> packed = LoadResourceText("data/drop");
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->find("EnemyID"), std::string::npos);
    const EnemyDropList rows =
        FileUtils::ConvertToDropList(SecurityHelper::AESDecrypt(*packed, Content::KEY));
    EXPECT_GT(rows.size(), 1000U);
}

}  // namespace
}  // namespace dt
