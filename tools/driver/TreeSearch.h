#pragma once
// Looking through the tree that the driver answers: nodes with "visible" and "children".

#include <json/json.h>

#include <functional>
#include <optional>
#include <vector>

namespace drive {

using NodeMatch = std::function<bool(const Json::Value&)>;

/// Every visible node of the tree, depth first, that `match` accepts; nothing below a hidden node counts.
std::vector<Json::Value> findVisible(const Json::Value& tree, const NodeMatch& match);
/// The first node within `node` (itself included), depth first, that `match` accepts, hidden or not; none when
/// there is none.
std::optional<Json::Value> firstWithin(const Json::Value& node, const NodeMatch& match);

}  // namespace drive
