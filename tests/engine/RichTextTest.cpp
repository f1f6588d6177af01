#include <gtest/gtest.h>

#include "engine/Widgets.h"

namespace dt {
namespace {

TEST(ColorTags, BecomeFontMarkupAndEverythingElseIsEscaped) {
    const struct {
        const char* text;
        const char* markup;
    } cases[] = {
        {"获得<color=#ff0000>神器</color>!", "获得<font color=\"#ff0000\">神器</font>!"},
        {"<color=#FF000080>半</color>", "<font color=\"#80FF0000\">半</font>"},
        {"<color=#f00>短</color>", "<font color=\"#ff0000\">短</font>"},
        {"<color=yellow>黄</color>", "<font color=\"yellow\">黄</font>"},
        {"<color=\"#00ff00\">引号</color>", "<font color=\"#00ff00\">引号</font>"},
        // Nested, and left open: closed at the end.
        {"<color=red>a<color=blue>b</color>c", "<font color=\"red\">a<font color=\"blue\">b</font>c</font>"},
        // Names and notices from outside: any other markup shows as typed.
        {"<b>粗</b> & <img src=x>", "&lt;b&gt;粗&lt;/b&gt; &amp; &lt;img src=x&gt;"},
        {"<color=red onclick=x>字</color>", "&lt;color=red onclick=x&gt;字&lt;/color&gt;"},
        {"<color=#12345>字", "&lt;color=#12345&gt;字"},
        {"</color>孤", "&lt;/color&gt;孤"},
        {"一\n二 \"三\"", "一<br>二 &quot;三&quot;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorTagsToMarkup(c.text), c.markup) << c.text;
}

TEST(ColorTags, DrawANameInTheToneGivenForIt) {
    const TagTones tones{{"red", "#f57a5c"}};
    EXPECT_EQ(ColorTagsToMarkup("<color=red>a</color><color=Red>b</color>", tones),
              "<font color=\"#f57a5c\">a</font><font color=\"#f57a5c\">b</font>");
    // A name without a tone, and a hexadecimal colour, are drawn as given.
    EXPECT_EQ(ColorTagsToMarkup("<color=blue>c</color><color=#ff0000>d</color>", tones),
              "<font color=\"blue\">c</font><font color=\"#ff0000\">d</font>");
}

TEST(ColorTags, AreDroppedFromTheTextAPlayerReads) {
    EXPECT_EQ(WithoutColorTags("获得<color=#ff0000>神器</color> <b>x</b>"), "获得神器 <b>x</b>");
}

}  // namespace
}  // namespace dt
