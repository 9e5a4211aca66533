#pragma once
// What the chat asks of the screen that opened it (the match window below it): to work with the fresh copy of the
// match that a poll brought, and to take the finished-match chat's Play Again press as its own bottom-menu press.

#include "engine/core/Object.h"

class Game;

class ChatParent {
public:
    virtual ~ChatParent() = default;
    virtual void setGame(Game* game) = 0;
    virtual void bottomMenuSelected(eng::Object* sender) = 0;
};
