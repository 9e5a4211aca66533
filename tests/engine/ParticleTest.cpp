/*
 * Tests the particle emitter from plist text to drawn vertices. Some tests only parse
 * ParticleConfig from good and broken text; the others put a ParticleSystem into a running scene,
 * step the shared Director and look at particle counts, parents and draw lists. The fixture gives
 * each of these a fresh scene and shuts the Director down afterwards, while run() serves as the
 * clock by turning seconds into mainLoop calls.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

using namespace eng;

namespace {

// Sample emitter whose numbers the tests build on: at most 40 particles, emission for 0.5 s and
// lives between 0.75 and 1.25 s. Some variances are left out on purpose of the checks below, which
// expect 0 for them.
const char* kPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>maxParticles</key><integer>40</integer>
    <key>duration</key><real>0.5</real>
    <key>particleLifespan</key><real>1</real>
    <key>particleLifespanVariance</key><real>0.25</real>
    <key>angle</key><real>90</real>
    <key>angleVariance</key><real>30</real>
    <key>speed</key><real>200</real>
    <key>speedVariance</key><real>20</real>
    <key>gravityx</key><real>0</real>
    <key>gravityy</key><real>-300</real>
    <key>sourcePositionx</key><real>320</real>
    <key>sourcePositiony</key><real>568</real>
    <key>sourcePositionVariancex</key><real>100</real>
    <key>sourcePositionVariancey</key><real>0</real>
    <key>startColorRed</key><real>1</real>
    <key>startColorGreen</key><real>0.8</real>
    <key>startColorBlue</key><real>0.2</real>
    <key>startColorAlpha</key><real>1</real>
    <key>startColorVarianceRed</key><real>0.1</real>
    <key>finishColorRed</key><real>1</real>
    <key>finishColorGreen</key><real>0.3</real>
    <key>finishColorBlue</key><real>0</real>
    <key>finishColorAlpha</key><real>0</real>
    <key>startParticleSize</key><real>32</real>
    <key>startParticleSizeVariance</key><real>8</real>
    <key>finishParticleSize</key><real>4</real>
    <key>blendFuncSource</key><integer>770</integer>
    <key>blendFuncDestination</key><integer>1</integer>
    <key>textureFileName</key><string>spark.png</string>
    <key>emitterType</key><real>0</real>
</dict>
</plist>)";

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::shared().runWithScene(scene);
        // A frame of zero length, so the scene is running before the test begins but no time has
        // passed.
        Director::shared().mainLoop(0);
    }
    void TearDown() override { Director::shutdown(); }
    void run(float seconds, float dt = 1.0f / 60) {
        // Rounds instead of truncating: 0.35 s at 1/60 is 21 frames, but float division may land
        // just below and a plain cast would lose one.
        const int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i)
            Director::shared().mainLoop(dt);
    }
    Ref<Scene> scene;
};

TEST(ParticleConfig, ReadsTheUsualEmitterKeys) {
    const auto c = ParticleConfig::fromPlist(kPlist);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->maxParticles, 40);
    EXPECT_EQ(c->duration, 0.5f);
    EXPECT_EQ(c->life, 1);
    EXPECT_EQ(c->lifeVariance, 0.25f);
    EXPECT_EQ(c->angleVariance, 30);
    EXPECT_EQ(c->speed, 200);
    EXPECT_EQ(c->gravity, (Vec2{0, -300}));
    EXPECT_EQ(c->sourcePosition, (Vec2{320, 568}));
    EXPECT_EQ(c->sourcePositionVariance, (Vec2{100, 0}));
    EXPECT_EQ(c->startColor, (ParticleColor{1, 0.8f, 0.2f, 1}));
    // The plist names only the red variance; the three missing keys read as 0.
    EXPECT_EQ(c->startColorVariance, (ParticleColor{0.1f, 0, 0, 0}));
    EXPECT_EQ(c->endColor, (ParticleColor{1, 0.3f, 0, 0}));
    EXPECT_EQ(c->startSize, 32);
    EXPECT_EQ(c->endSize, 4);
    EXPECT_EQ(c->textureFileName, "spark.png");
    EXPECT_TRUE(c->blendAdditive);
    // The plist gives no emission rate, so one is worked out; 40 matches maxParticles spread over
    // a life of 1 s.
    EXPECT_EQ(c->effectiveEmissionRate(), 40);
}

TEST(ParticleConfig, AnUntrustedFileNeverThrowsAndLandsInRange) {
    for (const char* broken :
         {"", "not xml at all", "<plist>", "<plist></plist>", "<dict><key>a</key></dict>", "<plist><array/></plist>"})
        EXPECT_FALSE(ParticleConfig::fromPlist(broken)) << broken;

    // Here the structure is sound and only the values are bad, so the config is still made and
    // each value is put right by itself.
    const auto c = ParticleConfig::fromPlist(R"(<plist><dict>
        <key>maxParticles</key><real>1e12</real>
        <key>particleLifespan</key><real>-4</real>
        <key>duration</key><real>nan</real>
        <key>speed</key><string>fast</string>
        <key>angle</key><real>inf</real>
        <key>startColorRed</key><real>7</real>
        <key>startColorGreen</key><real>-1</real>
        <key>startParticleSize</key><real>-3</real>
        <key>gravityx</key><dict><key>x</key><real>1</real></dict>
        <key>gravityy</key>
        <key>textureFileName</key><string></string>
        <key></key><real>1</real>
        <key>finishParticleSize</key></dict></plist>)");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->maxParticles, ParticleConfig::kMostParticles);
    EXPECT_EQ(c->life, 0);
    // A number that is not finite is replaced, not clamped: nan gives a duration of -1, and inf
    // below gives an angle of 90.
    EXPECT_EQ(c->duration, -1);
    EXPECT_EQ(c->speed, 0);
    EXPECT_EQ(c->angle, 90);
    // Colour parts are clamped to the range 0 to 1, so 7 becomes 1 and -1 becomes 0.
    EXPECT_EQ(c->startColor.r, 1);
    EXPECT_EQ(c->startColor.g, 0);
    EXPECT_EQ(c->startSize, 0);
    // gravityx holds a dict and gravityy is followed by another key instead of a value; neither
    // may shift the pairing of the keys after them.
    EXPECT_EQ(c->gravity, (Vec2{0, 0}));
    EXPECT_TRUE(c->textureFileName.empty());
    EXPECT_EQ(c->effectiveEmissionRate(), 0);  // no life, no emission
}

TEST_F(ParticleTest, EmitsUpToItsMostStopsAfterItsDurationAndRemovesItself) {
    ParticleConfig c = *ParticleConfig::fromPlist(kPlist);
    // Without a picture name the emitter depends on no file.
    c.textureFileName.clear();
    c.emissionRate = 500;  // faster than the emitter can hold
    auto system = ParticleSystem::create(c);
    ASSERT_TRUE(system);
    EXPECT_EQ(system->getPosition(), (Vec2{320, 568}));
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    // At 500 a second, 0.25 s would yield about 125 particles, so the count must stop at the limit
    // of 40.
    run(0.25f);
    EXPECT_EQ(system->getParticleCount(), 40u);
    EXPECT_TRUE(system->isActive());
    // Now at 0.6 s, past the duration of 0.5. The shortest life is 0.75 s, so particles are still
    // there, and the system must stay in the scene until they are gone.
    run(0.35f);
    EXPECT_FALSE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), scene.get());
    // The clock reaches 2.1 s, while the last particle can live until 0.5 + 1.25 = 1.75 s.
    run(1.5f);  // the longest life is 1.25 s
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, TheRunDoesNotDependOnTheFrameRate) {
    ParticleConfig c = *ParticleConfig::fromPlist(kPlist);
    c.textureFileName.clear();
    auto runWith = [&](float dt) {
        // Seeding before each run gives both the same random numbers, so any difference comes from
        // the step size alone.
        eng::random().seed(42);
        auto system = ParticleSystem::create(c);
        scene->addChild(system);
        // The same 0.75 s takes 45 frames at 1/60 and 15 at 1/20, and reaches past the end of
        // emission at 0.5 s.
        run(0.75f, dt);
        DrawList list;
        list.reset({0, 0, 640, 1136});
        system->visit(list, AffineTransform::identity());
        // Taken out so that the second run steps its own emitter alone.
        system->removeFromParent();
        return list.vertices();
    };
    const auto smooth = runWith(1.0f / 60), choppy = runWith(1.0f / 20);
    ASSERT_FALSE(smooth.empty());
    ASSERT_EQ(smooth.size(), choppy.size());
    for (size_t i = 0; i < smooth.size(); ++i) {
        // The tolerance leaves room for float rounding, which differs when the same time is added
        // up in other steps.
        EXPECT_NEAR(smooth[i].position.x, choppy[i].position.x, 1e-3);
        EXPECT_NEAR(smooth[i].position.y, choppy[i].position.y, 1e-3);
    }
}

TEST_F(ParticleTest, ParticlesDrawAsQuadsOfTheirPictureAndMoveWithTheEmitter) {
    ParticleConfig c;
    c.maxParticles = 1;
    // A long life and no speed keep the single particle where it was emitted for the whole test.
    c.life = 10;
    c.startSize = 10;
    c.speed = 0;
    c.blendAdditive = true;
    c.emissionRate = 100;
    auto system = ParticleSystem::create(c);
    // Two by two pixels of four bytes each make the 16 bytes.
    auto picture = Texture::create(2, 2, std::vector<uint8_t>(16, 255), "dot");
    system->setTexture(picture);
    scene->addChild(system);
    system->setPosition(100, 200);
    run(0.1f);
    ASSERT_EQ(system->getParticleCount(), 1u);
    auto drawn = [] {
        DrawList list;
        Director::shared().drawScene(list);
        return list;
    };
    DrawList list = drawn();
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].texture, picture.get());
    EXPECT_EQ(list.commands()[0].blend, BlendMode::Additive);
    // The quad is centred on the emitter: size 10 reaches 5 to each side, so its first corner is
    // 100 - 5 = 95 and 200 - 5 = 195.
    EXPECT_EQ(list.vertices()[0].position, (Vec2{95, 195}));
    system->setPosition(300, 200);
    list = drawn();
    // No frame ran since the move, so the particle already emitted follows its emitter: 300 - 5 =
    // 295.
    EXPECT_EQ(list.vertices()[0].position, (Vec2{295, 195}));
    system->setPosition(-500, 200);  // off screen: nothing queued
    EXPECT_TRUE(drawn().vertices().empty());
}

TEST_F(ParticleTest, LoadsAFileAndFindsItsPictureBesideIt) {
    // The process id keeps test programs running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("particles-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "fx");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(dir / "fx" / "win.plist") << kPlist;
    ASSERT_TRUE(
        TextureCache::savePng(*Texture::create(1, 1, {255, 255, 255, 255}), (dir / "fx" / "spark.png").string()));
    FileUtils& files = FileUtils::shared();
    // FileUtils is shared by the whole program, so the search paths are kept here and put back at
    // the end.
    const auto before = files.getSearchPaths();
    files.addSearchPath(dir.string() + "/");
    std::vector<std::string> missing;
    files.setMissingListener([&](std::string_view kind, std::string_view name) { missing.emplace_back(name); });

    auto system = ParticleSystem::create("fx/win.plist");
    ASSERT_TRUE(system);
    ASSERT_TRUE(system->getTexture());
    // The plist says only "spark.png", and the file lies in fx, so it has to be looked up beside
    // the plist; the width of 1 identifies the picture saved above.
    EXPECT_EQ(system->getTexture()->pixelWidth(), 1);
    EXPECT_FALSE(ParticleSystem::create("fx/none.plist"));
    std::ofstream(dir / "fx" / "bad.plist") << "<plist><dict>";
    EXPECT_FALSE(ParticleSystem::create("fx/bad.plist"));
    // bad.plist was found and merely failed to parse, so it is not reported as missing, and
    // neither is the picture.
    EXPECT_EQ(missing, (std::vector<std::string>{"fx/none.plist"}));

    // The listener holds a reference to the local vector and must be gone before that vector is.
    files.setMissingListener(nullptr);
    files.setSearchPaths(before);
    std::filesystem::remove_all(dir);
}

}  // namespace
