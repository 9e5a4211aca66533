/*
 * Drives a small scene through the driver's text commands and checks what reaches the engine. A
 * layer writes down each touch it gets, so one string shows kind, place and order together. The
 * other test sends malformed lines and checks that each gets an error and none makes the driver
 * quit.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "tools/driver/Driver.h"

using namespace eng;

namespace {
struct Finger : Layer {
    static Ref<Finger> create(std::string* log) {
        Ref<Finger> f(new Finger);
        f->init();
        f->log = log;
        f->setTouchEnabled(true);
        return f;
    }
    bool touchBegan(Touch* t) override { return note('b', t); }
    void touchMoved(Touch* t) override { note('m', t); }
    void touchEnded(Touch* t) override { note('e', t); }
    void touchCancelled(Touch* t) override { note('c', t); }
    bool note(char what, Touch* t) {
        *log += what;
        *log += std::to_string(static_cast<int>(t->getLocation().x));
        *log += ' ';
        return true;
    }
    std::string* log = nullptr;
};
}  // namespace

TEST(Driver, TouchesReachTheDispatcherAndAStillFingerSendsNoMove) {
    // Declared before the driver, since the layer keeps a bare pointer to it and must not outlive
    // it.
    std::string log;
    drive::Hooks hooks;
    hooks.launch = [&] {
        auto scene = Scene::create();
        scene->addChild(Finger::create(&log));
        Director::shared().runWithScene(scene);
    };
    drive::Driver driver{hooks};
    driver.start();
    // Traced: b10, nothing for the move to the same place, m30. The second down lifts at 30 and
    // begins at 50, giving e30 b50. The up at 60 moves first, giving m60 e60, and the last up
    // finds no finger.
    const std::vector<std::string> lines{"down 10 10", "move 10 10", "move 30 10",
                                         "down 50 10", "up 60 10",   "up 70 10"};
    for (const auto& line : lines)
        EXPECT_TRUE(driver.run(line)["ok"].asBool()) << line;
    // A second "down" first lifts the finger that is down; an "up" with none down does nothing.
    EXPECT_EQ(log, "b10 m30 e30 b50 m60 e60 ");
}

TEST(Driver, BadCommandsAnswerWithAnErrorAndChangeNothing) {
    drive::Driver driver{drive::Hooks{}};
    driver.start();
    for (const char* line : {"", "bogus", "wait", "wait -1", "wait nan", "tap 1", "tap x y", "shot"}) {
        const Json::Value answer = driver.run(line);
        EXPECT_FALSE(answer["ok"].asBool()) << line;
        EXPECT_TRUE(answer["error"].isString()) << line;
    }
    EXPECT_FALSE(driver.quitRequested());
    EXPECT_TRUE(driver.run("quit")["ok"].asBool());
    EXPECT_TRUE(driver.quitRequested());
}
