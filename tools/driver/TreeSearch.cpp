/*
 * Two depth-first searches over the JSON tree, both testing a node before its children and
 * returning copies of the nodes that match.
 */
#include "TreeSearch.h"

namespace drive {

std::vector<Json::Value> findVisible(const Json::Value& tree, const NodeMatch& match) {
    std::vector<Json::Value> found;
    std::function<void(const Json::Value&)> visit = [&](const Json::Value& node) {
        // A node without a "visible" member reads as false, so it is skipped with everything below
        // it.
        if (!node["visible"].asBool()) return;
        if (match(node)) found.push_back(node);
        for (const auto& child : node["children"])
            visit(child);
    };
    visit(tree);
    return found;
}

std::optional<Json::Value> firstWithin(const Json::Value& node, const NodeMatch& match) {
    if (match(node)) return node;
    for (const auto& child : node["children"])
        if (std::optional<Json::Value> found = firstWithin(child, match)) return found;
    return std::nullopt;
}

}  // namespace drive
