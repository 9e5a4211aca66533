// A sync for a player with 200 matches stays quick: the main menu waits for it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "server/Games.h"
#include "server/Harness.h"
#include "server/Service.h"

namespace gameserver::testing {
namespace {

TEST(SyncSpeed, TwoHundredMatches) {
    Harness h;
    const std::string ann = h.registerPlayer("ann@example.org");
    std::vector<std::string> rivals;
    for (int i = 0; i < 20; ++i)
        rivals.push_back(h.registerPlayer("rival" + std::to_string(i) + "@example.org"));
    // Two hundred matches spread over twenty rivals, ten with each.
    for (int i = 0; i < 200; ++i) {
        Json::Value start = turnBody(ann, "", 1, 100 + i);
        start["invitedId"] = rivals[static_cast<std::size_t>(i) % rivals.size()];
        ASSERT_FALSE(h.post("/gameplay", start).isMember("errors"));
        // Starting matches uses coins, so Ann buys more after match 0, 15, 30 and so on up to 195,
        // fourteen times. Each purchase has its own transaction id, so none repeats an earlier
        // one.
        if (i % 15 == 0) {
            Json::Value buy;
            buy["gameuserId"] = ann;
            buy["productId"] = "coins.small";
            buy["inAppTransId"] = "order-" + std::to_string(i);
            h.post("/updatecoins", buy);
        }
    }
    Json::Value body;
    body["gameuserId"] = ann;
    std::vector<double> ms;
    for (int i = 0; i < 15; ++i) {
        // A different time in each body makes it a new sync and not a resent one.
        body["__ts"] = std::to_string(2 + i);
        const std::string request = sign(body);
        // The request is signed before the clock starts, and the service is called directly, so
        // neither signing nor HTTP is in the measured time.
        const auto t0 = std::chrono::steady_clock::now();
        const Json::Value reply = h.server().service().post("/serversync", request);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        ASSERT_FALSE(reply.isMember("errors"));
    }
    std::sort(ms.begin(), ms.end());
    // Of fifteen sorted times, index 7 is the middle one, so a single slow run does not shift the
    // result.
    const double median = ms[ms.size() / 2];
    RecordProperty("median_ms", std::to_string(median));
    std::printf("sync with 200 matches: median %.2f ms\n", median);
    // Reported, not asserted: speeds are measured by the benchmarks.
}

}  // namespace
}  // namespace gameserver::testing
