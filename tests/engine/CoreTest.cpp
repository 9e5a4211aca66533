/*
 * Checks the engine's basic parts: counted and weak references, handlers bound to an object,
 * loosely typed values, timers and notifications. A small probe object is the target in most
 * tests; it counts the calls that reach it and tells an outside counter when it dies. Time moves
 * only when a test calls update, so the timer tests don't depend on the clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Handler.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Values.h"

using namespace eng;

namespace {
// The death counter lives outside the object, because the object can't be asked anything once it
// is gone.
struct Probe : Object {
    explicit Probe(int* deaths = nullptr) : deaths(deaths) {}
    ~Probe() override {
        if (deaths) ++*deaths;
    }
    void hit(float dt) {
        ++hits;
        total += dt;
    }
    void note(Object*) { ++hits; }
    int* deaths;
    int hits = 0;
    float total = 0;
};
}  // namespace

TEST(Ref, OwnsAndWeakWatches) {
    int deaths = 0;
    Weak<Probe> watch;
    {
        Ref<Probe> a = make<Probe>(&deaths);
        Ref<Probe> b = a;  // NOLINT(performance-unnecessary-copy-initialization): the second owner is the point
        // The weak reference doesn't count as an owner, so the count below stays at 2.
        watch = a.get();
        EXPECT_EQ(a->referenceCount(), 2);
        EXPECT_EQ(watch.get(), a.get());
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(watch.alive());
    EXPECT_EQ(watch.lock(), nullptr);
}

TEST(Handler, HoldsTargetDuringCallAndIgnoresDeadTarget) {
    int deaths = 0;
    Ref<Probe> p = make<Probe>(&deaths);
    Handler<void(float)> h(p.get(), &Probe::hit);
    h(0.5f);
    EXPECT_EQ(p->hits, 1);
    // The handler doesn't own its target, so dropping the last reference destroys the probe at
    // once and the handler turns false.
    p.reset();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(h);
    h(0.5f);  // nothing happens
}

TEST(Values, TextToBoolAndNumbers) {
    // Only the empty text, "0" and "false" read as false. Numbers are read from the front up to
    // the first character that doesn't fit, so "12abc" gives 12 and "true" gives 0, and a number
    // too large stops at 2147483647.
    struct Case {
        const char* text;
        bool b;
        int i;
    } cases[] = {{"", false, 0},    {"0", false, 0},     {"false", false, 0}, {"1", true, 1},
                 {"true", true, 0}, {"12abc", true, 12}, {" -7", true, -7},   {"99999999999", true, 2147483647}};
    for (const Case& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.boolValue(), c.b) << c.text;
        EXPECT_EQ(s.intValue(), c.i) << c.text;
    }
}

TEST(Values, DictionaryKeepsInsertionOrderAndReadsSafely) {
    auto d = Dictionary::create();
    d->setText("1", "b");
    d->setText("2", "a");
    d->setText("3", "b");
    // Writing "b" again changes its value but keeps its first place in the order.
    EXPECT_EQ(d->allKeys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(d->text("b"), "3");
    d->setObject(Array::create(), "list");
    // Reading an entry as the wrong type gives an empty text or null, not a cast of the array.
    EXPECT_EQ(d->text("list"), "");
    EXPECT_EQ(d->dictForKey("list"), nullptr);
    EXPECT_EQ(d->intValue("missing"), 0);
    auto a = Array::create();
    EXPECT_EQ(a->objectAtIndex(3), nullptr);
}

TEST(Scheduler, IntervalReportsAtLeastItsIntervalAndRescheduleAddsNoTimer) {
    Scheduler s;
    Ref<Probe> p = make<Probe>();
    s.schedule(p.get(), &Probe::hit, Handler<void(float)>(p.get(), &Probe::hit), 1.0f);
    s.schedule(p.get(), &Probe::hit, Handler<void(float)>(p.get(), &Probe::hit), 1.0f);
    for (int i = 0; i < 60; ++i)
        s.update(1.0f / 60);
    // Sixty steps of 1.0f / 60 may add up to slightly less than 1, so one more frame is allowed.
    if (p->hits == 0) s.update(1.0f / 60);
    EXPECT_EQ(p->hits, 1);
    EXPECT_GE(p->total, 1.0f);
}

TEST(Scheduler, OnceFiresOnceAndMayUnscheduleItselfOrBePaused) {
    Scheduler s;
    Ref<Probe> p = make<Probe>();
    // The last argument starts the timer paused: 0.1 seconds pass its 0.05 delay without a call
    // until the target is resumed.
    s.scheduleOnce(p.get(), "once", Handler<void(float)>(p.get(), &Probe::hit), 0.05f, true);
    s.update(0.1f);
    EXPECT_EQ(p->hits, 0);
    s.resumeTarget(p.get());
    s.update(0.1f);
    s.update(0.1f);
    EXPECT_EQ(p->hits, 1);
    EXPECT_FALSE(s.isScheduled(p.get(), "once"));

    int calls = 0;
    // The callback removes its own timer while update is still running it, which update has to
    // withstand.
    s.schedule(p.get(), "self", Handler<void(float)>([&](float) {
                   ++calls;
                   s.unschedule(p.get(), "self");
               }));
    s.update(0.1f);
    s.update(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST(Notifications, FreedObserverIsNotTold) {
    auto& center = NotificationCenter::shared();
    Ref<Probe> kept = make<Probe>();
    Ref<Probe> freed = make<Probe>();
    center.addObserver(kept.get(), "updateCoinUI", Handler<void(Object*)>(kept.get(), &Probe::note));
    center.addObserver(freed.get(), "updateCoinUI", Handler<void(Object*)>(freed.get(), &Probe::note));
    // The observer goes away without unregistering, and the centre must neither call it nor count
    // it.
    freed.reset();
    center.postNotification("updateCoinUI");
    EXPECT_EQ(kept->hits, 1);
    EXPECT_EQ(center.observerCount("updateCoinUI"), 1u);
    // The centre is shared by the process, so the surviving observer is taken out again.
    center.removeAllObservers(kept.get());
}

TEST(Scheduler, OneSecondTimerKeepsTimeOverAMinuteOfFrames) {
    Scheduler s;
    Ref<Probe> p = make<Probe>();
    s.schedule(p.get(), &Probe::hit, Handler<void(float)>(p.get(), &Probe::hit), 1.0f);
    // The timer must carry the remainder over. If rounding made each second take 61 frames and the
    // timer restarted from zero, 3600 frames would give 59 calls, not 60.
    for (int frame = 0; frame < 60 * 60; ++frame)
        s.update(1.0f / 60);
    EXPECT_EQ(p->hits, 60);
}
