#include "app/AppLinks.h"

#include "hub/MainMenuLayer.h"
#include "net/Server.h"

void AppLinks::startGame(bool isBot, eng::Dictionary* fields, const std::string& roundData,
                         const std::string& otherData, Reply reply) {
    Server::sharedServer()->startGame(isBot, fields, roundData, otherData, std::move(reply));
}

void AppLinks::doTurn(bool isBot, eng::Dictionary* fields, const std::string& roundData, const std::string& otherData,
                      Reply reply) {
    Server::sharedServer()->doTurn(isBot, fields, roundData, otherData, std::move(reply));
}

void AppLinks::doTurnForSinglePlayer(eng::Dictionary* fields, const std::string& otherData, Reply reply) {
    Server::sharedServer()->doTurnForSinglePlayer(fields, otherData, std::move(reply));
}

void AppLinks::setMainMenuServerFetch() { MainMenuLayer::setServerFetch(true); }
