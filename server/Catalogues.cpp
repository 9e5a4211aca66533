// The virtual-goods catalogues, news and more-games lists, as the content folder holds them.

#include "server/Crypto.h"
#include "server/Json.h"
#include "server/Routes.h"

namespace gameserver {

namespace {
Json::Value onVirtualGoods(Context& ctx, const Json::Value& body) {
    const std::string rootId = json::text(body, "rootId");
    if (!Content::safeName(rootId)) return json::error(code::kMalformed, "A store id is needed");
    // The two stores the game loads before its first screen are always answered, empty until the content has
    // them, so that a missing catalogue never keeps a player at the loading screen.
    const Json::Value catalogue = ctx.content.catalogue(rootId);
    if (catalogue["rootDict"].empty() && rootId != "515005" && rootId != "avatars")
        return json::error(code::kNotFound, "No such store");
    // One member, named by a digest of the catalogue; the client logs it and reads the value.
    Json::Value reply{Json::objectValue};
    reply[crypto::md5Hex(json::write(catalogue))] = catalogue;
    return reply;
}

Json::Value onNews(Context& ctx, const Json::Value&) { return ctx.content.list("news"); }
Json::Value onCrossPromo(Context& ctx, const Json::Value&) { return ctx.content.list("crosspromo"); }
}  // namespace

void registerCatalogues(Routes& routes) {
    routes.add("/virtualgoods", onVirtualGoods, false);
    routes.add("/news", onNews, false);
    routes.add("/crosspromo", onCrossPromo, false);
}

}  // namespace gameserver
