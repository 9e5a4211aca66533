#pragma once
// What the model reaches outside its room, bound at start-up: the game server's turn uploads. Screens and bridges
// join as they land.

#include "model/ModelLinks.h"

class AppLinks : public ModelLinks {
public:
    void startGame(bool isBot, eng::Dictionary* fields, const std::string& roundData, const std::string& otherData,
                   Reply reply) override;
    void doTurn(bool isBot, eng::Dictionary* fields, const std::string& roundData, const std::string& otherData,
                Reply reply) override;
    void doTurnForSinglePlayer(eng::Dictionary* fields, const std::string& otherData, Reply reply) override;
    void setMainMenuServerFetch() override;
};
