// Finding nodes in the driver's tree: what is hidden, and what lies below it.
#include "tools/driver/TreeSearch.h"

#include <gtest/gtest.h>

namespace {

// Builds a node in the shape of the driver's tree. The children are an array even when there are
// none, as they are for a real leaf.
Json::Value node(const char* name, bool visible, std::initializer_list<Json::Value> children = {}) {
    Json::Value out;
    out["name"] = name;
    out["visible"] = visible;
    out["children"] = Json::arrayValue;
    for (const Json::Value& child : children)
        out["children"].append(child);
    return out;
}

std::vector<std::string> names(const std::vector<Json::Value>& nodes) {
    std::vector<std::string> out;
    for (const Json::Value& n : nodes)
        out.push_back(n["name"].asString());
    return out;
}

// root > (a > a1, hidden > shownUnderHidden, b)
const Json::Value kTree = node(
    "root", true,
    {node("a", true, {node("a1", true)}), node("hidden", false, {node("shownUnderHidden", true)}), node("b", true)});

}  // namespace

TEST(TreeSearchTest, FindVisibleGoesDepthFirstAndSkipsAllBelowAHiddenNode) {
    // The predicate takes every node, so visibility alone decides. The node shownUnderHidden is
    // visible itself but is left out because its parent is not.
    EXPECT_EQ(names(drive::findVisible(kTree, [](const Json::Value&) { return true; })),
              (std::vector<std::string>{"root", "a", "a1", "b"}));
    // A hidden root leaves nothing to find.
    EXPECT_TRUE(drive::findVisible(node("gone", false), [](const Json::Value&) { return true; }).empty());
}

TEST(TreeSearchTest, FirstWithinLooksBelowHiddenNodesAndStopsAtTheFirstMatch) {
    // Makes a predicate for one name. It keeps just the pointer, which is fine for the string
    // literals used here.
    const auto named = [](const char* wanted) {
        return [wanted](const Json::Value& n) { return n["name"].asString() == wanted; };
    };
    ASSERT_TRUE(drive::firstWithin(kTree, named("shownUnderHidden")));
    // The search counts the node it starts from, so the root is the first visible one.
    EXPECT_EQ(drive::firstWithin(kTree, [](const Json::Value& n) { return n["visible"].asBool(); })->get("name", ""),
              "root");
    // Starts from a subtree: child 0 of the root is `a`.
    EXPECT_EQ(drive::firstWithin(kTree["children"][0], named("a1"))->get("name", ""), "a1");
    EXPECT_FALSE(drive::firstWithin(kTree, named("missing")));
}
