/*
 * Gives model tests an isolated world and the builders for their input. SetUp points file access
 * at a new folder, drops the shared manager and user defaults, and installs a manual clock at
 * 1,000,000; TearDown undoes this so that no state reaches the next test. The builders produce
 * dictionaries whose plain values are texts, numbers and flags included, which is the form the
 * model reads. A derived fixture that overrides SetUp must call this one before it touches the
 * manager.
 */
#pragma once
// A fresh model on a stepped clock, with its files in a folder of its own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "model/GameState.h"
#include "model/User.h"

namespace model_test {

using Texts = std::initializer_list<std::pair<const char*, std::string>>;

// Holds texts only; nested dictionaries and arrays have to be added afterwards with setObject.
inline eng::Ref<eng::Dictionary> dict(Texts texts) {
    auto d = eng::Dictionary::create();
    for (const auto& [key, value] : texts)
        d->setText(value, key);
    return d;
}

inline eng::Ref<eng::Array> texts(std::initializer_list<std::string> items) {
    auto a = eng::Array::create();
    for (const auto& item : items)
        a->addObject(eng::String::create(item));
    return a;
}

/// A two-player game dictionary as the reply reader gives it.
inline eng::Ref<eng::Dictionary> gameDict(const std::string& id, const std::string& initiater,
                                          const std::string& invited, int turnCount, int status = 1,
                                          double modified = 0) {
    // Nicks follow the role and not the id, so the initiater is Ann even when that is "them". The
    // time is cast to a whole number first, because to_string on a double would write
    // "1000000.000000".
    return dict({{"gameID", id},
                 {"gameStatus", std::to_string(status)},
                 {"turnCount", std::to_string(turnCount)},
                 {"initiaterID", initiater},
                 {"invitedID", invited},
                 {"initiaterNick", "Ann"},
                 {"invitedNick", "Bob"},
                 {"modifiedTime", std::to_string(static_cast<long long>(modified))}});
}

// Collects the two halves of a sync reply, and build wraps them under "other-data" and "games".
// The setters return the builder so that calls can be chained.
struct SyncBuilder {
    // The server time equals the clock's start value, so server and device agree until a test
    // changes one of them.
    eng::Ref<eng::Dictionary> other = dict({{"server-time", "1000000"},
                                            {"coin-count", "10"},
                                            {"coin-gen-time", "1000000"},
                                            {"coinGenTime", "300"},
                                            {"maxCoins", "15"},
                                            {"maxPausedGames", "3"},
                                            {"serverReSyncTime", "60.000000"}});
    eng::Ref<eng::Dictionary> games = eng::Dictionary::create();

    SyncBuilder& user(const std::string& id) {
        // The tutorial flag is given as "0" because User reads a missing flag as true.
        other->setObject(dict({{"id", id}, {"nick", "Me"}, {"isTutorialDone", "0"}}), "userProfile");
        return *this;
    }
    SyncBuilder& add(const char* list, eng::Ref<eng::Dictionary> game) {
        // The list is created only for its first game; doing so on each call would discard the
        // games added before.
        if (!games->arrayForKey(list)) games->setObject(eng::Array::create(), list);
        games->arrayForKey(list)->addObject(game);
        return *this;
    }
    eng::Ref<eng::Dictionary> build() const {
        auto sync = eng::Dictionary::create();
        sync->setObject(other, "other-data");
        sync->setObject(games, "games");
        return sync;
    }
};

class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/model-test-XXXXXX";
        m_dir = mkdtemp(pattern);
        eng::setLogQuiet(true);
        // The new folder is set before the shared objects are dropped, so their successors read
        // from it and not from an earlier test's files.
        eng::FileUtils::shared().setWritablePath(m_dir);
        eng::UserDefault::purgeShared();
        GameManager::purgeSharedManager();
        m_clock = std::make_shared<eng::ManualClock>(1'000'000.0);
        eng::setClock(m_clock);
    }
    void TearDown() override {
        // The shared objects go first, while their folder and the clock still exist.
        GameManager::purgeSharedManager();
        eng::UserDefault::purgeShared();
        eng::setClock(nullptr);
        // FileUtils is not recreated between tests, so a write failure that a test had set up
        // would otherwise carry over.
        eng::FileUtils::shared().failWriteNumber(0);
        std::filesystem::remove_all(m_dir);
        eng::setLogQuiet(false);
    }

    /// As after a restart: the manager and the user defaults are read again from the files.
    void restart() {
        // The folder and the clock stay as they are. Fetch the manager again after this call and
        // do not keep an older reference.
        GameManager::purgeSharedManager();
        eng::UserDefault::purgeShared();
    }
    GameManager& manager() { return *GameManager::sharedManager(); }
    void signIn(const std::string& id) { manager().setUserData(dict({{"id", id}, {"isTutorialDone", "0"}})); }
    std::string path(const std::string& name) const { return m_dir + "/" + name; }
    std::string readFile(const std::string& name) const {
        // The marker lets a test tell a file that could not be read from an empty one.
        return eng::FileUtils::shared().readFile(path(name)).value_or("<missing>");
    }

    std::string m_dir;
    std::shared_ptr<eng::ManualClock> m_clock;
};

}  // namespace model_test
