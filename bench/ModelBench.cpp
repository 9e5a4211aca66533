// A full sync of 1,000 matches, from the reply reader's dictionaries to the model. Target: under 50 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "model/GameManager.h"

namespace {
eng::Ref<eng::Dictionary> texts(std::initializer_list<std::pair<const char*, std::string>> entries) {
    auto d = eng::Dictionary::create();
    for (const auto& [key, value] : entries)
        d->setText(value, key);
    return d;
}

// Scores are texts counting up from 40: n = 2 gives "40" and "41", and n = 0 an empty array.
eng::Ref<eng::Array> scores(int n) {
    auto a = eng::Array::create();
    for (int i = 0; i < n; ++i)
        a->addObject(eng::String::create(std::to_string(40 + i)));
    return a;
}

/// One game as the reply reader gives it, with players, scores and a stash.
eng::Ref<eng::Dictionary> game(int i) {
    // Even matches are started by "me" and are on that player's turn; odd ones have the two ids
    // swapped. Match 20, for example, has opponent "player-20", status "2", turn count 2 and two
    // scores a side.
    const bool mine = i % 2 == 0;
    const std::string other = "player-" + std::to_string(i);
    auto d = texts({{"gameID", "game-" + std::to_string(i)},
                    {"gameStatus", i % 10 == 0 ? "2" : "1"},
                    {"turnUser", mine ? "me" : other},
                    {"turnCount", std::to_string(i % 6)},
                    {"initiaterID", mine ? "me" : other},
                    {"invitedID", mine ? other : "me"},
                    {"initiaterNick", "Ann"},
                    {"invitedNick", "Bob"},
                    {"initiaterFbid", "1000" + std::to_string(i)},
                    {"invitedFbid", "2000" + std::to_string(i)},
                    {"createdTime", "1767225600"},
                    {"modifiedTime", std::to_string(1767225600 + i)},
                    {"gameRequestStatus", "01-ACCEPTED"},
                    {"initiaterAvatarID", "a1"},
                    {"invitedAvatarID", "a2"},
                    {"useInitiaterFBPic", "1"},
                    {"useInvitedFBPic", "0"},
                    {"initCountryF", "1"},
                    {"invitedCountryF", "1"},
                    {"initCountry", "GB"},
                    {"invitedCountry", "FR"},
                    {"enableRoundReview", "1"}});
    d->setObject(scores(i % 3), "initiaterScore");
    d->setObject(scores(i % 3), "invitedScore");
    // The stash is nested by player: the opponent's id leads to an entry whose "stashed" array
    // holds one item. That item's extraInfo is JSON kept as a text, not a dictionary.
    auto stashed = eng::Array::create();
    stashed->addObject(texts({{"virtualItemId", "poke"}, {"stashedTs", "1"}, {"extraInfo", "{\"pokeRound\":0}"}}));
    auto entry = eng::Dictionary::create();
    entry->setObject(stashed, "stashed");
    auto stash = eng::Dictionary::create();
    stash->setObject(entry, other);
    d->setObject(stash, "stash");
    return d;
}

// Builds the whole reply in memory. Of 1,000 matches, 100 go to the played list and 900 to the
// current one, and 143 have a message waiting.
eng::Ref<eng::Dictionary> syncReply(int matches) {
    auto other =
        texts({{"server-time", "1767225600"}, {"coin-count", "10"}, {"coinGenTime", "300"}, {"maxCoins", "15"}});
    other->setObject(texts({{"id", "me"}, {"nick", "Me"}}), "userProfile");
    auto current = eng::Array::create();
    auto played = eng::Array::create();
    auto notifications = eng::Dictionary::create();
    for (int i = 0; i < matches; ++i) {
        (i % 10 == 0 ? played : current)->addObject(game(i));
        if (i % 7 == 0) {
            auto messages = eng::Array::create();
            messages->addObject(eng::String::create("{\"t\":\"1\",\"m\":\"hi\",\"s\":\"x\",\"ts\":\"1\"}"));
            // The key has to be spelled like the gameID made in game(), since it is what ties the
            // message to its match.
            notifications->setObject(messages, "game-" + std::to_string(i));
        }
    }
    auto games = eng::Dictionary::create();
    games->setObject(current, "curr-games");
    games->setObject(played, "played-games");
    games->setObject(notifications, "notification");
    auto sync = eng::Dictionary::create();
    sync->setObject(other, "other-data");
    sync->setObject(games, "games");
    return sync;
}

void BM_SyncOfAThousandMatches(benchmark::State& state) {
    // A writable array and not a pointer to a literal, because mkdtemp replaces the X characters
    // in place. Each run so gets a directory of its own.
    char pattern[] = "/tmp/model-bench-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    eng::setLogQuiet(true);
    eng::FileUtils::shared().setWritablePath(dir);
    // The shared defaults are dropped once the new path is set, so that values held in memory from
    // an earlier benchmark don't carry over.
    eng::UserDefault::purgeShared();
    // Built once, outside the loop, so making the dictionaries is not timed. The first pass fills
    // a new model; later ones apply the same reply to a model that already has these matches.
    const auto reply = syncReply(1000);
    for (auto _ : state) {
        GameManager::sharedManager()->setData(reply);
        benchmark::DoNotOptimize(GameManager::sharedManager()->getMyTurnGames());
    }
    // Both shared objects go before the directory is removed, so neither is left pointing at a
    // path that is gone.
    GameManager::purgeSharedManager();
    eng::UserDefault::purgeShared();
    std::filesystem::remove_all(dir);
    // The quiet setting is shared by the whole process, so it is turned off again for whatever
    // runs next.
    eng::setLogQuiet(false);
}
BENCHMARK(BM_SyncOfAThousandMatches)->Unit(benchmark::kMillisecond);
}  // namespace
