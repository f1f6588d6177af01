/*
 * Pins down how text travels to and from the server and what a ladder rank is worth. A body
 * becomes compact JSON through BodyJson and cipher text through SealBody; an answer is parsed once
 * by Reply and its members are then read by type, with ReplyError for what does not fit. The tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "records/Content.h"
#include "records/SecurityHelper.h"
#include "server/Envelope.h"
#include "server/NewWork.h"
#include "state/DayRules.h"

namespace dt {
namespace {

TEST(Envelope, WritesOneCompactObjectInOrderWithTextAsItIs) {
    // "b" stands before "a" on purpose: a container that sorts its keys would swap them and fail
    // the comparison.
    const ServerBody body = {{"b", "梦\"\\\n"}, {"a", "1"}, {"none", std::nullopt}};
    EXPECT_EQ(BodyJson(body), R"({"b":"梦\"\\\n","a":"1","none":null})");
    const std::string sealed = SealBody(body, Content::KEY);
    // No initial vector: the same body always makes the same bytes.
    EXPECT_EQ(sealed, SealBody(body, Content::KEY));
    EXPECT_EQ(SecurityHelper::AESDecrypt(sealed, Content::KEY), BodyJson(body));
    // An empty text stays "" and does not turn into null, which is kept for std::nullopt.
    EXPECT_EQ(BodyJson(ToServerBody({{"x", ""}})), R"({"x":""})");
}

TEST(Envelope, ReadsMembersByTheSharedRules) {
    const Reply reply = Reply::Parse(R"({
        "t": true, "T": "True", "s": " true ", "f": "FALSE", "one": "1",
        "n": 12, "ns": "-7", "big": 3000000000, "half": 1.5,
        "user": {"isRead": "1"}, "held": "{\"isRead\": 1}", "list": "[1,2]", "bad": "{nope",
        "nul": null, "empty": "", "arr": [], "obj": {}, "num": 0.5
    })");
    EXPECT_TRUE(reply.Bool("t"));
    EXPECT_TRUE(reply.Bool("T"));
    EXPECT_TRUE(reply.Bool("s"));
    EXPECT_FALSE(reply.Bool("f"));
    // Numbers may come as text, as "ns" shows, but "1" is no truth value.
    EXPECT_THROW(reply.Bool("one"), ReplyError);
    EXPECT_THROW(reply.Bool("missing"), ReplyError);

    EXPECT_EQ(reply.Int32("n"), 12);
    EXPECT_EQ(reply.Int32("ns"), -7);
    EXPECT_EQ(reply.Int64("big"), 3000000000);
    // 3000000000 is above 2147483647, so the 32-bit read throws instead of cutting the value down.
    EXPECT_THROW(reply.Int32("big"), ReplyError);
    EXPECT_THROW(reply.Int32("half"), ReplyError);
    EXPECT_THROW(reply.Int32("nul"), ReplyError);

    EXPECT_EQ(reply.Object("user").Int32("isRead"), 1);
    EXPECT_EQ(reply.Object("held").Int32("isRead"), 1);
    EXPECT_EQ(reply.Array("list").size(), 2U);
    EXPECT_THROW(reply.Object("bad"), ReplyError);
    // The text parses, but to a list, and Object takes nothing but an object.
    EXPECT_THROW(reply.Object("list"), ReplyError);

    // Null, empty text and a missing member all count as absent, while an empty list or object
    // counts as present.
    EXPECT_FALSE(reply.Has("nul"));
    EXPECT_FALSE(reply.Has("empty"));
    EXPECT_FALSE(reply.Has("missing"));
    EXPECT_TRUE(reply.Has("arr"));
    EXPECT_TRUE(reply.Has("obj"));
    EXPECT_EQ(reply.Text("num"), "0.5");
    EXPECT_EQ(reply.Text("n"), "12");

    for (const char* text : {"", "[1]", "\"x\"", "{", "garbage"})
        EXPECT_THROW(Reply::Parse(text), ReplyError) << text;
}

TEST(Envelope, PaysTheLadderGoldByRank) {
    struct Row {
        int rank;
        std::int64_t upload, fetch;
    };
    // The rows sit on both sides of the band edges, such as 5 and 6 or 100 and 101. Zero and
    // negative ranks are paid like ranks 4 and 5.
    for (const Row row : {Row{1, 200, 300},
                          {2, 180, 248},
                          {3, 160, 200},
                          {4, 120, 160},
                          {5, 120, 160},
                          {0, 120, 160},
                          {-3, 120, 160},
                          {6, 100, 100},
                          {10, 100, 100},
                          {11, 60, 60},
                          {50, 60, 60},
                          {51, 30, 40},
                          {100, 30, 40},
                          {101, 0, 0}}) {
        EXPECT_EQ(LadderGold(row.rank, false), row.upload) << row.rank;
        EXPECT_EQ(LadderGold(row.rank, true), row.fetch) << row.rank;
    }
}

}  // namespace
}  // namespace dt
