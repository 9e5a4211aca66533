/*
 * Maps each path to a handler and a flag that tells whether the handler changes state. The
 * register functions fill the map while Service is constructed, and Service::post looks paths up
 * in it.
 */
#pragma once
// The request paths this server answers, each with its handler.

#include <map>
#include <string>

#include "server/Context.h"

namespace gameserver {

class Routes {
public:
    // Adding a path again replaces its earlier route. With changesState set, Service::post stores
    // the reply and answers a resend from it.
    void add(const std::string& path, Handler handler, bool changesState) {
        m_routes[path] = Route{std::move(handler), changesState};
    }
    // Null for an unknown path. The pointer leads into the map, so it holds as long as the Routes
    // object and its entry do.
    const Route* find(const std::string& path) const {
        const auto it = m_routes.find(path);
        return it == m_routes.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Route> m_routes;
};

void registerAccounts(Routes& routes);
void registerSync(Routes& routes);
void registerMatches(Routes& routes);
void registerPractice(Routes& routes);
void registerPokes(Routes& routes);
void registerShop(Routes& routes);
void registerCatalogues(Routes& routes);
void registerStats(Routes& routes);
void registerPlayers(Routes& routes);

}  // namespace gameserver
