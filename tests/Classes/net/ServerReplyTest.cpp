/*
 * Pins down how ServerReply judges and reads an HTTP response, without a network: response()
 * builds one in memory from a success flag, a status code and a body. The first test runs a table
 * of good, failing and malformed replies through the verdict and the error readers. The second
 * reads one good body field by field and checks what absent, mistyped or oversized values give.
 */
#include "net/ServerReply.h"

#include <gtest/gtest.h>

#include "engine/net/HttpResponse.h"

namespace {

eng::Ref<eng::HttpResponse> response(bool succeeded, long code, std::string body, std::string tag = {}) {
    auto request = eng::HttpRequest::create();
    request->setTag(std::move(tag));
    return eng::HttpResponse::create(request, succeeded, code, std::move(body));
}

}  // namespace

TEST(ServerReplyTest, OkOnlyForACompletedTransferOfAnObjectWithoutErrors) {
    struct Case {
        const char* name;
        bool succeeded;
        long code;
        std::string body;
        bool ok;
        bool hasErrors;
        int errorCode;
        const char* message;
    };
    // The mere presence of "errors" makes a reply fail, even as an empty list or a plain string.
    // Code and message come from the first pair and fall back to 0 and "" when missing or
    // mistyped: "402" as text gives 0. A body that isn't a complete JSON object fails too, but
    // without hasErrors().
    const Case cases[] = {
        {"plain reply", true, 200, R"({"coinCount": 7})", true, false, 0, ""},
        {"first error wins", true, 200,
         R"({"errors": [[402, {"message": "Not enough coins"}], [1, {"message": "x"}]]})", false, true, 402,
         "Not enough coins"},
        {"error without message", true, 200, R"({"errors": [[17]]})", false, true, 17, ""},
        {"mistyped errors", true, 200, R"({"errors": "boom"})", false, true, 0, ""},
        {"mistyped pair", true, 200, R"({"errors": [["402", {"message": 5}]]})", false, true, 0, ""},
        {"empty errors", true, 200, R"({"errors": []})", false, true, 0, ""},
        {"cut short", true, 200, R"({"coinCount": 7, "dataList": [1,)", false, false, 0, ""},
        {"not an object", true, 200, R"([{"coinCount": 7}])", false, false, 0, ""},
        {"not JSON", true, 200, "\x89<html>502</html>", false, false, 0, ""},
        {"deeply nested", true, 200, R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}", false,
         false, 0, ""},
        {"server error", false, 500, R"({"coinCount": 7})", false, false, 0, ""},
        {"no response", false, -7, "", false, false, 0, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto r = response(row.succeeded, row.code, row.body);
        const ServerReply reply{r.get()};
        EXPECT_EQ(reply.ok(), row.ok);
        EXPECT_EQ(reply.received(), row.succeeded);
        EXPECT_EQ(reply.statusCode(), row.code);
        EXPECT_EQ(reply.hasErrors(), row.hasErrors);
        EXPECT_EQ(reply.errorCode(), row.errorCode);
        EXPECT_EQ(reply.errorMessage(), row.message);
    }
    // A null response is accepted and reads as a failed reply.
    EXPECT_FALSE(ServerReply(nullptr).ok());
}

TEST(ServerReplyTest, ReadersTellNoneFromEmpty) {
    const auto r = response(true, 200, R"({"list": [1, null, "a", {"b": true}], "empty": [], "num": 5,
        "profile": {"nick": "Zoë"}, "coinGenTs": 1767225600.5, "big": 1e30})",
                            "root-1");
    const ServerReply reply{*r};
    ASSERT_TRUE(reply.ok());
    EXPECT_EQ(reply.tag(), "root-1");

    auto list = reply.array("list");
    ASSERT_TRUE(list);
    // The null is dropped, so four JSON items leave three and the later ones move up by one. The
    // number 1 and the nested true both read as the text "1".
    ASSERT_EQ(list->count(), 3u);
    EXPECT_EQ(list->at<eng::String>(0)->value(), "1");
    EXPECT_EQ(list->at<eng::String>(1)->value(), "a");
    EXPECT_EQ(list->at<eng::Dictionary>(2)->text("b"), "1");
    ASSERT_TRUE(reply.array("empty"));
    EXPECT_TRUE(reply.array("empty")->empty());
    EXPECT_FALSE(reply.array("num"));
    EXPECT_FALSE(reply.array("missing"));

    EXPECT_EQ(reply.dictionary("profile")->text("nick"), "Zoë");
    EXPECT_FALSE(reply.dictionary("list"));
    EXPECT_EQ(reply.dictionary()->count(), 6u);
    EXPECT_EQ(reply.intValue("num"), 5);
    EXPECT_EQ(reply.intValue("profile"), 0);
    // 1e30 fits no int and gives 0, while 1767225600.5 below just loses its fraction.
    EXPECT_EQ(reply.intValue("big"), 0);
    EXPECT_EQ(reply.longValue("coinGenTs"), 1767225600);
    // A number isn't turned into text here, unlike the items of an array.
    EXPECT_EQ(reply.text("num"), "");
    EXPECT_TRUE(reply.has("empty"));
    EXPECT_FALSE(reply.has("missing"));
}
