#include "shell/LocalizationManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace dt {
namespace {

TEST(Localization, ReadsKeyAndTextUpToASecondEquals) {
    const LocalizationManager table("a=b=c\nempty=\n\n=nameless\r\nlast=x\r\nend=y\n");
    EXPECT_EQ(table.GetVal("a"), "b");
    // An entry with an empty text is there; a missing key is not.
    EXPECT_EQ(table.GetVal("empty"), "");
    EXPECT_EQ(table.GetVal("missing"), std::nullopt);
    EXPECT_EQ(table.Text("missing"), "");
    // A carriage return is part of the text; a line that starts with "=" has the empty key.
    EXPECT_EQ(table.GetVal(""), "nameless\r");
    EXPECT_EQ(table.GetVal("last"), "x\r");
    EXPECT_EQ(table.GetVal("end"), "y");
    EXPECT_TRUE(table.Problems().empty());
}

TEST(Localization, ReportsLinesWithoutEqualsAndRepeatedKeys) {
    const LocalizationManager table("a=1\nbroken\na=2\n");
    EXPECT_EQ(table.GetVal("a"), "1");
    ASSERT_EQ(table.Problems().size(), 2U);
    EXPECT_NE(table.Problems()[0].find("line 2"), std::string::npos);
    EXPECT_NE(table.Problems()[1].find("repeats the key a"), std::string::npos);
}

// The content check of the packed table: every key the shell asks for is there, the markers that
// switch the story's pictures are not empty, and the table keeps its rules.
TEST(Localization, ThePackedTableHoldsEveryKeyTheGameAsksFor) {
    std::ifstream file(std::string(DT_ASSETS_DATA) + "/ZH_CN.txt", std::ios::binary);
    ASSERT_TRUE(file) << "assets/data/ZH_CN.txt is missing";
    std::stringstream text;
    text << file.rdbuf();
    const LocalizationManager table(text.str());
    EXPECT_EQ(table.Problems(), std::vector<std::string>{});
    EXPECT_EQ(text.str().find('\r'), std::string::npos) << "the table must use line feeds alone";
    EXPECT_EQ(kShellTextKeys.size(), 48U);
    for (const std::string& key : kShellTextKeys)
        EXPECT_TRUE(table.GetVal(key)) << key;
    for (const char* key : {"l.d.t28", "l.d.t29", "l.d.t30", "start.sc.t2", "start.sc.t3", "start.sc.t4"})
        EXPECT_NE(table.Text(key), "") << key << " must not be empty";
}

}  // namespace
}  // namespace dt
