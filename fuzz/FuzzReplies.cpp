// What the game server sends: each reader of replies, and a sync reply taken into the model as at log-in, its
// lists read the way the menu reads them and the model written back.
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "model/Game.h"
#include "model/GameManager.h"
#include "net/GameParser.h"

namespace {
void readGames(const eng::Array* games) {
    if (!games) return;
    for (const auto& entry : *games) {
        auto* game = eng::cast<Game>(entry.get());
        if (!game) continue;
        game->isMyTurn();
        game->getTotalScore(true);
        game->getTotalScore(false);
        game->getGameResult();
        game->isCurrentRoundPlayed();
        game->getAutoSelectedCategoryId(true);
        game->getPlayingRoundIndex();
        game->canReviewOpponentQuestion();
        GameParser::convertToJson(game->getOpponentData().get());
        GameParser::convertToJson(game->getLocalSavedDict().get());
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpOnce();
    const std::string_view text = fuzz::textOf(data, size);
    GameParser::convertToJson(GameParser::getCCObjectFromJSON(text).get());
    GameParser::parseInAppData(text);
    GameParser::parseRandomUserData(text);
    GameParser::parseGameDataJson(text);
    if (const auto game = GameParser::parseGameData(text)) GameParser::convertToJson(game.get());
    if (const auto sync = GameParser::parseGameSyncData(text)) {
        GameManager* manager = GameManager::sharedManager();
        manager->setData(sync);
        readGames(manager->getMyTurnGames());
        readGames(manager->getTheirTurnGames(50));
        readGames(manager->getPlayedGames());
        manager->saveDataLocally();
        GameManager::purgeSharedManager();
    }
    return 0;
}
