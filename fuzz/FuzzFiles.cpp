// The files the game reads back: its saved rounds, its chat records, the user-default store and a catalogue file.
// The first byte chooses the file, the rest is its content.
#include <cstdint>
#include <string>

#include "engine/core/Values.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Json.h"
#include "engine/storage/UserDefault.h"
#include "fuzz/FuzzSupport.h"
#include "model/GameManager.h"
#include "store/StoreDownloader.h"
#include "store/StoreManager.h"
#include "store/VStore.h"

namespace {
void write(const std::string& name, std::string_view content) {
    // Name and folder are joined with no separator, so the folder has to bring its own.
    eng::FileUtils::shared().writeFileAtomically(fuzz::dataFolder() + name, std::string(content));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpOnce();
    // An empty input has no byte to choose with. A single byte is enough: it gives empty content.
    if (size == 0) return 0;
    const std::string_view content = fuzz::textOf(data + 1, size - 1);
    // The remainder picks the case, so 6 goes to the user-default store (6 % 4 = 2) and 7 to the
    // catalogue (7 % 4 = 3).
    switch (data[0] % 4) {
        case 0: {
            // The file is in place before the manager is asked for, and the manager is purged at
            // the end, so that one input's games don't carry over into the next.
            write(GameManager::kSavedGamesFile, content);
            GameManager* manager = GameManager::sharedManager();
            manager->loadLocallySavedGames();
            manager->isLocalSavedGameLimitExceed();
            manager->saveDataLocally();
            GameManager::purgeSharedManager();
            break;
        }
        case 1: {
            write(GameManager::kChatRecordsFile, content);
            GameManager* manager = GameManager::sharedManager();
            manager->loadLocalData();
            manager->saveLocalDict();
            GameManager::purgeSharedManager();
            break;
        }
        case 2: {
            // Purged before the write, so that the shared() call below starts from this content
            // and not from a store still held in memory.
            eng::UserDefault::purgeShared();
            write(eng::UserDefault::kFileName, content);
            eng::UserDefault& store = eng::UserDefault::shared();
            // The reads come before the set, to meet whatever values the content gave these keys;
            // flush then writes the store back with the new one.
            store.getStringForKey("userID");
            store.getIntegerForKey("s-ver515005");
            store.setStringForKey("nick", "Ann");
            store.flush();
            eng::UserDefault::purgeShared();
            break;
        }
        default: {
            // Parsed straight from memory, with no file written. Content without a catalogue ends
            // here, before a StoreManager is asked for, which is why the purge sits inside the
            // condition.
            const Json::Value parsed = eng::json::parseOrNull(content);
            if (const Json::Value* catalogue = StoreDownloader::catalogueOf(parsed)) {
                StoreManager* stores = StoreManager::sharedManager();
                stores->setCompleteStoreData("515005", eng::json::toDictionary(*catalogue));
                if (VStore* store = stores->getStore("515005")) store->getSortedCategories();
                StoreManager::purgeSharedManager();
            }
        }
    }
    return 0;
}
