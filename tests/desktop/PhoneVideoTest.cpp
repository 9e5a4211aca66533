/*
 * Checks the player for poke videos, from the decoded pixels on the sheet to the notifications
 * that follow a tap. The tests make a short red clip with ffmpeg, play it through PokeVideoPlayer
 * and find the sheet's texture by walking its nodes. Sending and closing are told through the
 * notification centre on a later frame, and the fixture's observer writes them down. A clip that
 * cannot be played still opens a sheet, with a message and no button to send.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "PhoneFixture.h"
#include "bridges/PokeVideoPlayer.h"
#include "desktop/VideoDecoder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

// POSIX leaves it to the program to declare this variable; it passes the test's own environment on
// to ffmpeg.
extern char** environ;

using desktop::Service;

namespace {
// One second of a red picture in the shape of the game's pokes (4:3), made with the same ffmpeg program that plays it.
bool makeVideo(const std::string& path) {
    // The list ends in a null pointer, as posix_spawnp requires. "-y" overwrites an existing file
    // without asking, and "-nostdin" keeps ffmpeg away from the terminal.
    const char* argv[] = {
        "ffmpeg",   "-nostdin", "-v", "error",      "-f",   "lavfi", "-i", "color=c=red:s=160x120:d=1:r=15",
        "-pix_fmt", "yuv420p",  "-y", path.c_str(), nullptr};
    pid_t child = 0;
    // A result other than 0 means that no child was started, so there is nothing to wait for.
    if (posix_spawnp(&child, "ffmpeg", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
    int status = 0;
    waitpid(child, &status, 0);
    // The exit code has a meaning only if the child ended by itself; a child killed by a signal
    // counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Walks the tree with a list of its own and returns the first texture found on a sprite, or null
// if there is none. The last child is looked at first, so this suits a sheet with a single
// textured sprite. The pointer is borrowed and the caller must not free it.
const eng::Texture* videoTexture(desktop::Sheet* sheet) {
    std::vector<const eng::Node*> todo{sheet};
    while (!todo.empty()) {
        const eng::Node* node = todo.back();
        todo.pop_back();
        if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node); sprite && sprite->getTexture())
            return sprite->getTexture();
        for (const auto& child : node->getChildren())
            todo.push_back(child.get());
    }
    return nullptr;
}

// A log apart from the fixture's `heard`, so poke notifications do not mix with the lines of the
// bridges.
struct PokeScreen : eng::Object {
    std::vector<std::string> heard;
};
}  // namespace

class PokePlayerTest : public PhoneTest {
protected:
    void SetUp() override {
        PhoneTest::SetUp();
        poke = eng::String::create("poke 12");
        observer = eng::make<PokeScreen>();
        for (const char* name : {"sendPokeNotif", "crossPokeNotif"}) {
            eng::NotificationCenter::shared().addObserver(
                observer, name, eng::Handler<void(eng::Object*)>([this, name](eng::Object* object) {
                    const auto* text = dynamic_cast<eng::String*>(object);
                    observer->heard.push_back(std::string(name) + (text ? " " + text->value() : ""));
                }));
        }
    }
    void TearDown() override {
        // Removed while the observer still exists and before the base class takes the engine down.
        eng::NotificationCenter::shared().removeAllObservers(observer);
        PhoneTest::TearDown();
    }
    // `viewOnly` is the text "1" or "0", as the view dictionary carries it. The frame at the end
    // brings the sheet up, so callers can look at it at once.
    void play(const std::string& path, const char* viewOnly) {
        eng::Ref<eng::Dictionary> view = eng::Dictionary::create();
        view->setText(viewOnly, "pokeViewOnly");
        PokeVideoPlayer::playPokeFromPath(path, "Boo!", poke, view);
        frame();
    }

    eng::Ref<eng::String> poke;
    eng::Ref<PokeScreen> observer;
};

TEST_F(PokePlayerTest, ThePlayerShowsTheFileAndItsSendButtonSendsThatPoke) {
    const std::string video = dir.string() + "/vid.mp4";
    ASSERT_TRUE(makeVideo(video));
    play(video, "0");
    desktop::Sheet* sheet = phone->sheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->button("Send"));
    const eng::Texture* texture = videoTexture(sheet);
    ASSERT_TRUE(texture);
    // The sheet opens without waiting for the decoder; its frames follow.
    const size_t centre = (static_cast<size_t>(desktop::VideoDecoder::kHeight / 2) * desktop::VideoDecoder::kWidth +
                           desktop::VideoDecoder::kWidth / 2) *
                          4;
    for (int i = 0; i < 600 && texture->pixels()[centre] < 200; ++i) {
        // The decoder does not follow the manual clock, so real time has to pass. 600 rounds of 5
        // ms bound the sleeping at about 3 s.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        frame();
    }
    const auto& pixels = texture->pixels();
    EXPECT_GT(pixels[centre], 200) << "the picture is red";
    // Low green together with high red rules out a white or grey picture. The limits leave room
    // for what video coding does to the colour.
    EXPECT_LT(pixels[centre + 1], 60);
    // A poke fills its frame: no bars at the sides, the top or the bottom.
    constexpr int kW = desktop::VideoDecoder::kWidth, kH = desktop::VideoDecoder::kHeight;
    const auto red = [&](int x, int y) { return pixels[(static_cast<size_t>(y) * kW + x) * 4]; };
    // The middle of each edge, one pixel in: a black bar on any side would make one of these
    // points dark.
    for (const auto& [x, y] : {std::pair{1, kH / 2}, {kW - 2, kH / 2}, {kW / 2, 1}, {kW / 2, kH - 2}})
        EXPECT_GT(red(x, y), 200) << x << ", " << y;
    tap("Send");
    EXPECT_TRUE(observer->heard.empty()) << "told on a later frame";
    frame();
    // Exactly one line: sending does not also count as closing.
    EXPECT_EQ(observer->heard, std::vector<std::string>{"sendPokeNotif poke 12"});
    EXPECT_EQ(phone->sheet(), nullptr);
}

TEST_F(PokePlayerTest, AViewOnlyPlayerHasNoSendButtonAndClosingIsTold) {
    const std::string video = dir.string() + "/vid.mp4";
    ASSERT_TRUE(makeVideo(video));
    play(video, "1");
    ASSERT_TRUE(phone->sheet());
    EXPECT_FALSE(phone->sheet()->button("Send"));
    tap("Close");
    frame();
    // Closing is told without the poke, so the line is the bare name.
    EXPECT_EQ(observer->heard, std::vector<std::string>{"crossPokeNotif"});
}

TEST_F(PokePlayerTest, AMissingOrFailingVideoSaysSoAndCanOnlyClose) {
    play(dir.string() + "/none.mp4", "0");
    ASSERT_TRUE(phone->sheet());
    EXPECT_EQ(phone->sheet()->message(), "This video cannot be played.");
    // Sending was allowed by the "0", but a video that cannot be shown offers no such button.
    EXPECT_FALSE(phone->sheet()->button("Send"));
    tap("Close");

    const std::string video = dir.string() + "/vid.mp4";
    ASSERT_TRUE(makeVideo(video));
    // The file is good this time, so the message can come only from the failing service.
    phone->setFailing(Service::Video, true);
    play(video, "0");
    EXPECT_EQ(phone->sheet()->message(), "This video cannot be played.");
    tap("Close");
    frame();
    // Both closings are told once each; the first arrives in a frame run by the second play().
    EXPECT_EQ(observer->heard, (std::vector<std::string>{"crossPokeNotif", "crossPokeNotif"}));
}

TEST_F(PokePlayerTest, ThePlayerSpeaksThePlayersLanguage) {
    const char* res = std::getenv("DEXAMORA_RES");
    ASSERT_NE(res, nullptr) << "the words come from the built language files";
    LocalizationManager::getInstance()->configure(std::string(res) + "/languages/de.json");
    play(dir.string() + "/none.mp4", "0");
    ASSERT_TRUE(phone->sheet());
    EXPECT_EQ(phone->sheet()->message(), "Dieses Video lässt sich nicht abspielen.");
    // Buttons are found by the words they show, so in German the English title finds nothing.
    EXPECT_FALSE(phone->sheet()->button("Close"));
    tap("Schließen");
    frame();
    EXPECT_EQ(observer->heard, std::vector<std::string>{"crossPokeNotif"});

    const std::string video = dir.string() + "/vid.mp4";
    ASSERT_TRUE(makeVideo(video));
    play(video, "0");
    EXPECT_TRUE(phone->sheet()->button("Senden"));
    tap("Schließen");
}
