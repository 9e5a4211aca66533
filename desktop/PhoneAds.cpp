// Ads (AdsHandler) and videos (VideoHandler): a reward-video sheet that stands in for an ad, and the poke player,
// which plays the downloaded file with its title and its send and close buttons.

#include <memory>

#include "app/NativeEntries.h"
#include "desktop/Phone.h"
#include "desktop/Sheet.h"
#include "desktop/VideoDecoder.h"
#include "desktop/Words.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"

namespace desktop {

using eng::java::Value;

namespace {
// Class name, method name and JNI signature together identify a handler, so all three have to
// match the game's call exactly.
constexpr const char* kAds = "com/ombrelune/zentrivox/adshandler/AdsHandler";
constexpr const char* kVideo = "com/ombrelune/zentrivox/VideoHandler";
}  // namespace

void Phone::registerAds() {
    DesktopJava& j = *m_java;
    // Makes a handler that does nothing but log. The text is captured by value because the handler
    // outlives this function.
    const auto logOnly = [](std::string what) {
        return [what](const auto&) {
            eng::log("Phone: {}", what);
            return Value{};
        };
    };
    j.add(kAds, "performPostGameStateOperations", "()V", logOnly("the ads read the server settings"));
    j.add(kAds, "setBannerAdEnable", "(ZZ)V", logOnly("no banner ads on this computer"));
    j.add(kAds, "removeAds", "()V", logOnly("no ads to remove on this computer"));
    // Stays false whatever the videos do: the availability queries below depend on the service's
    // failing flag instead.
    j.add(kAds, "isAdsEnable", "()Z", [](const auto&) { return Value{false}; });
    j.add(kAds, "parseAdsSetting", "(Ljava/lang/String;)V", logOnly("the ads settings arrived"));
    j.add(kAds, "postTapjoyPlacement", "(Ljava/lang/String;)V", [](const auto& a) {
        eng::log("Phone: offer placement {} reported, kept on this computer", textArg(a, 0));
        return Value{};
    });
    j.add(kAds, "showInterstitialAds", "()V", logOnly("no interstitial ads on this computer"));
    // The flag is read at the time of the query, so setFailing() works after install() as well.
    const auto available = [this](const auto&) { return Value{!isFailing(Service::Ads)}; };
    j.add(kAds, "isVideoAdsAvailable", "()Z", available);
    j.add(kAds, "isNonRewardedVideoAdsAvailable", "()Z", available);
    j.add(kAds, "isVideoAdsAvailableOnServer", "()Z", available);
    // The three requests share one sheet and one course of events, so a video asked for as
    // non-rewarded also reports success when watched to its end.
    for (const char* method : {"showRewardedVideoAds", "showNonRewardedVideoAds", "showVideoAdsForFreePowerUps"}) {
        j.add(kAds, method, "()V", [this](const auto&) {
            if (isFailing(Service::Ads)) {
                // A failing service reports just this: no sheet opens and no appear or disappear
                // event is sent.
                later(native::adDidFailed);
            } else {
                later([this] { playRewardVideo(); });
            }
            return Value{};
        });
    }
}

void Phone::registerVideo() {
    m_java->add(kVideo, "displayVideo", "(Ljava/lang/String;)V", [this](const auto& a) {
        // A plain video has no title and no send button, and with `poke` false its closing is not
        // reported to the game.
        later([this, path = textArg(a, 0)] { playPoke(path, "", false, 0, false); });
        return Value{};
    });
    m_java->add(kVideo, "playVideoFromPath", "(Ljava/lang/String;Ljava/lang/String;Ljava/util/Map;I)V",
                [this](const auto& a) {
                    // Without a map, or without the key, the poke can be sent. Only the exact text
                    // "1" makes it view-only; "true" would not.
                    bool viewOnly = false;
                    if (const auto* data = std::get_if<eng::java::TextMap>(&a[2]))
                        for (const auto& [key, value] : *data)
                            if (key == "pokeViewOnly") viewOnly = value == "1";
                    // The arguments are copied out now because the work runs on a later frame,
                    // after this call has returned.
                    later([this, path = textArg(a, 0), title = textArg(a, 1), viewOnly, handle = intArg(a, 3)] {
                        playPoke(path, title, !viewOnly, handle, true);
                    });
                    return Value{};
                });
}

// Announces the ad, sends the app to the background and fills a bar over videoSeconds. The bar's
// end and the close button both lead to `close`, which queues the closing events one frame apart.
void Phone::playRewardVideo() {
    eng::Ref<Sheet> sheet = Sheet::create(words("sheet_reward_video"));
    sheet->setMessage(words("sheet_reward_video_text"));
    eng::Node* area = sheet->setPictureArea({480, 60});
    auto track = SheetBox::create({480, 40}, palette::track, 16, 6);
    track->setPosition(240, 30);
    area->addChild(track);
    // The bar has the track's size and centre and lies one layer above it, so its fill covers the
    // track from empty to full.
    auto bar = SheetBox::create({480, 40}, palette::coins, 16, 6);
    bar->setPosition(240, 30);
    bar->setFill(0);
    area->addChild(bar, 1);
    // Shared by the button and the tick. Whichever comes first settles the outcome, so the game
    // gets one ending for each video.
    auto finished = std::make_shared<bool>(false);
    // Weak, because the sheet's button holds `close`: a strong reference there would make the
    // sheet keep itself alive.
    const eng::Weak<Sheet> mine(sheet.get());
    const auto close = [this, finished, mine](bool watched) {
        if (*finished) return;
        *finished = true;
        std::vector<std::function<void()>> end;
        // Watched to the end, four frames follow: success, foreground, sheet closed with
        // adWillDisappear, adDidDisappear. Closed early, the first is left out, so no success is
        // reported.
        if (watched) end.emplace_back(native::adDidSuccess);
        end.emplace_back([this] {
            if (m_foreground) m_foreground();
        });
        end.emplace_back([this, mine] {
            // Another sheet may have pushed this one aside by now; that one is left alone, yet the
            // game still hears that the ad has gone.
            if (Sheet* own = mine.get()) closeSheet(own);
            native::adWillDisappear();
        });
        end.emplace_back(native::adDidDisappear);
        steps(std::move(end));
    };
    sheet->addButton(
        words("sheet_close"), palette::stop, [close] { close(false); }, true);
    show(sheet);
    native::adWillAppear();
    if (m_background) m_background();
    // Time counts from the showing of the sheet, not from the first tick.
    const double start = eng::clock().wallTime(), length = m_options.videoSeconds;
    later([this, bar, finished, close, start, length] {
        native::adDidAppear();
        // One step a frame, also while the director is paused in the background.
        auto tick = std::make_shared<std::function<void()>>();
        *tick = [this, bar, finished, close, start, length, weakTick = std::weak_ptr(tick)] {
            // Returning without queuing a further tick ends the loop. The function knows itself
            // only through weakTick, and the queued work holds the strong reference, so it is
            // freed once no tick is waiting.
            if (*finished) return;
            // With a length of 3 and a start at 100, the clock at 101.5 gives 0.5, half a bar; at
            // 103.3 it gives 1.1, which is drawn as 1 and ends the video. A length of 0 or less
            // ends it on the first tick and avoids the division.
            const double t = length > 0 ? (eng::clock().wallTime() - start) / length : 1;
            bar->setFill(static_cast<float>(std::min(t, 1.0)));
            if (t >= 1) return close(true);
            if (auto next = weakTick.lock()) later([next] { (*next)(); });
        };
        later([tick] { (*tick)(); });
    });
}

namespace {
// The screen shows at once, dark like a player's before its first frame; the decoder starts beside it.
std::vector<uint8_t> darkFrame() {
    // Four bytes a pixel; the last is 0xff, which makes the frame opaque. The size must match the
    // texture that playPoke() creates.
    constexpr size_t kBytes = VideoDecoder::kWidth * VideoDecoder::kHeight * 4;
    std::vector<uint8_t> dark(kBytes);
    for (size_t i = 0; i < kBytes; i += 4) {
        dark[i] = 0x06, dark[i + 1] = 0x24, dark[i + 2] = 0x3c, dark[i + 3] = 0xff;
    }
    return dark;
}
}  // namespace

void Phone::playPoke(const std::string& path, const std::string& title, bool canSend, int handle, bool poke) {
    eng::Ref<Sheet> sheet = Sheet::create(title.empty() ? words("sheet_video") : title);
    auto decoder = std::shared_ptr<VideoDecoder>();
    // The checks run from left to right, so a path outside the writable folder is neither looked
    // up nor opened.
    const bool playable =
        !isFailing(Service::Video) && insideSandbox(path) && eng::FileUtils::shared().isFileExist(path);
    if (playable) decoder = std::make_shared<VideoDecoder>(path);
    // The sheet is shown even then: its close button is what gives the game an answer to a poke
    // that cannot play.
    if (!decoder || decoder->failed()) sheet->setMessage(words("sheet_video_unplayable"));
    eng::Node* area = sheet->setPictureArea({VideoDecoder::kWidth, VideoDecoder::kHeight});
    auto picture = eng::Sprite::create();
    auto texture = eng::Texture::create(VideoDecoder::kWidth, VideoDecoder::kHeight, darkFrame(), "poke-video");
    picture->setTexture(texture);
    picture->setTextureRect({0, 0, VideoDecoder::kWidth, VideoDecoder::kHeight});
    // Half the frame's size, which centres the sprite in an area of exactly that size.
    picture->setPosition(VideoDecoder::kWidth / 2.0f, VideoDecoder::kHeight / 2.0f);
    area->addChild(picture);
    // Set by both buttons and read by the tick, which stops at its next turn.
    auto done = std::make_shared<bool>(false);
    const eng::Weak<Sheet> mine(sheet.get());
    sheet->addButton(
        words("sheet_close"), palette::stop,
        [this, done, poke] {
            *done = true;
            closeSheet();
            // Sent a frame later, when the sheet is already gone, so the game's reaction may open
            // another one.
            if (poke) later(native::pokeCrossButtonPressed);
        },
        true);
    if (canSend && playable) {
        sheet->addButton(words("sheet_send"), palette::go, [this, done, handle] {
            *done = true;
            closeSheet();
            // The handle goes back to the game unchanged, as playVideoFromPath received it.
            later([handle] { native::pokeSendButtonPressed(handle); });
        });
    }
    show(sheet);
    if (!decoder || decoder->failed()) return;
    // The frames follow the game's clock, one step a frame, from the first decoded one until the sheet closes.
    auto tick = std::make_shared<std::function<void()>>();
    *tick = [this, decoder, texture, done, mine, start = -1.0, weakTick = std::weak_ptr(tick)]() mutable {
        if (*done || !mine.get() || this->sheet() != mine.get()) return;  // closed, or given way to another sheet
        // A negative start means that no frame has been decoded yet. Starting the clock at the
        // first one keeps the decoder's own start-up from using up the video's beginning: with a
        // start at 50, the clock at 50.5 asks for the frame at 0.5.
        if (start < 0 && decoder->frameCount() > 0) start = eng::clock().wallTime();
        std::vector<uint8_t> pixels;
        // When frameAt() has nothing to give, the texture keeps the picture it has.
        if (start >= 0 && decoder->frameAt(eng::clock().wallTime() - start, pixels))
            texture->update(VideoDecoder::kWidth, VideoDecoder::kHeight, std::move(pixels));
        if (auto next = weakTick.lock()) later([next] { (*next)(); });
    };
    later([tick] { (*tick)(); });
}

}  // namespace desktop
