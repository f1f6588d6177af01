// The packaged content read the way the game reads it: every template by its resource path,
// through the real record readers.

#include "records/Catalogue.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "records/Enemy.h"
#include "records/Item.h"
#include "records/Json.h"
#include "records/Titles.h"

namespace dt {
namespace {

// Built on the first call and shared by the tests that use it, so they read through one catalogue
// object.
const Catalogue& Package() {
    static const Catalogue catalogue(Catalogue::FolderReader(DT_ASSETS_DATA));
    return catalogue;
}

TEST(Catalogue, ServesEveryItemTitleAndEnemyTemplateByItsPath) {
    const auto items = nlohmann::json::parse(*Package().Read("items.json"));
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GT(items.size(), 100U);
    for (const auto& entry : items) {
        const int id = entry.at("itemID");
        const auto text = Package().Read("Items/Item" + std::to_string(id));
        ASSERT_TRUE(text) << id;
        const Item item = FromJson<Item>(*text);
        EXPECT_EQ(item.itemID, id);
        // The same template must also answer to its short name without the folder, with identical
        // text.
        EXPECT_EQ(Package().Read("Item" + std::to_string(id)), text) << "lottery name of " << id;
    }
    for (int n = 1; n <= 45; ++n) {
        // The path comes from the function that builds title paths, so that rule and the catalogue
        // are checked against each other.
        const auto text = Package().Read(TitleUtils::TemplatePath(n));
        ASSERT_TRUE(text) << n;
        EXPECT_NO_THROW(FromJson<Titles>(*text)) << n;
    }
    for (int n = 1; n <= 101; ++n) {
        // Numbers are padded to three digits: 7 becomes 007, 42 becomes 042 and 101 stays as it
        // is.
        const std::string digits = (n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n);
        const auto text = Package().Read("Prefabs/EnemyData/Enemy" + digits);
        ASSERT_TRUE(text) << n;
        EXPECT_EQ(FromJson<EnemyData>(*text).level, n) << "stage enemies are of their own level";
        EXPECT_EQ(Package().Read("Prefabs/EnemyData/enemy" + digits), text) << "either letter case";
    }
    // One past the last stage enemy reads as nothing.
    EXPECT_FALSE(Package().Read("Prefabs/EnemyData/Enemy102"));
}

TEST(Catalogue, FindsRecipesOffersAndTextsAndNothingElse) {
    for (int n = 1; n <= 70; ++n)
        EXPECT_TRUE(Package().Read("Make/Make" + std::to_string(n))) << n;
    for (int n = 1; n <= 33; ++n)
        EXPECT_TRUE(Package().Read("Shop/Shop" + std::to_string(n))) << n;
    // The number ranges are kept apart by kind: ten task-point offers start at 100 and the 36
    // red-soul offers at 200.
    for (int n = 100; n <= 109; ++n)
        EXPECT_TRUE(Package().Read("Shop/Convert" + std::to_string(n))) << n;
    for (int n = 200; n <= 235; ++n)
        EXPECT_TRUE(Package().Read("Shop/ConvertRed" + std::to_string(n))) << n;
    EXPECT_TRUE(Package().Read("ZH_CN"));
    // An id without a template gives no text; it is not an error.
    EXPECT_FALSE(Package().Read("Items/Item19"));
    EXPECT_FALSE(Package().Read("ItemPics/Item1")) << "a picture path is not a template";
    // A path that climbs out of the folder matches no template name and so reads as nothing.
    EXPECT_FALSE(Package().Read("../CMakeLists.txt"));
}

TEST(Catalogue, DamagedDataFileNamesItself) {
    // Cut short, an entry that is no object, an id that is no number, and no list at all.
    for (const char* damaged : {"[{\"itemID\": 1,", "[1]", "[{\"itemID\": \"1\"}]", "7"}) {
        // The catalogue is built outside the try block, so construction must not throw; the damage
        // has to be reported by Read. The reader serves the damaged text under one name and
        // nothing for others.
        const Catalogue broken([damaged](std::string_view name) -> std::optional<std::string> {
            if (name == "items.json") return damaged;
            return std::nullopt;
        });
        try {
            broken.Read("Items/Item1");
            // Reached only when Read returns normally. An exception of another type would not be
            // caught below and would fail the test as well.
            ADD_FAILURE() << "a damaged file must not read as no template: " << damaged;
        } catch (const RecordError& e) {
            EXPECT_NE(std::string(e.what()).find("items.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace dt
