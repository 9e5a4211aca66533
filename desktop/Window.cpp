#include "desktop/Window.h"

#include <SDL.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextInput.h"

using namespace eng;

namespace desktop {

namespace {
constexpr float kScreenShare = 0.9f;  // of the usable screen height that the window may take
constexpr double kStall = 0.25;       // seconds; a longer gap between frames counts as one frame
constexpr int kBackgroundWaitMs = 250;
constexpr int kFramesBeforeIdle = 10;   // unchanged frames in a row that make the screen still
constexpr double kIdleInterval = 0.05;  // seconds between the frames of a still screen
constexpr int kTouchId = 0;

Director& director() { return Director::shared(); }
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}
}  // namespace

void addDrawingOptions(CLI::App& cli, WindowOptions& options) {
    CLI::Option* software = cli.add_flag_callback(
        "--software", [&options] { options.drawing = Drawing::Software; },
        "Draw in software even where a graphics card is there");
    cli.add_flag_callback(
           "--opengl", [&options] { options.drawing = Drawing::Accelerated; },
           "Draw with OpenGL even where it runs on the CPU")
        ->excludes(software);
}

std::optional<Drawing> drawingNamed(std::string_view name) {
    if (name == "software") return Drawing::Software;
    if (name == "opengl") return Drawing::Accelerated;
    return std::nullopt;
}

std::unique_ptr<DesktopWindow> DesktopWindow::open(const WindowOptions& options, std::string* error) {
    auto fail = [&](std::string_view what) {
        if (error) *error = fmt::format("{}: {}", what, SDL_GetError());
        return nullptr;
    };
    // SDL would settle for a window that nobody sees; without a display server that is an error, unless asked for.
    const bool driverChosen = isSet("SDL_VIDEODRIVER");
#ifdef __linux__
    if (!driverChosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        if (error) *error = "No display to open the window on: DISPLAY and WAYLAND_DISPLAY are not set";
        return nullptr;
    }
#endif
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the first click on the window is a touch too
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("No display to open the window on");
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (error) *error = "No display to open the window on";
        return nullptr;
    }

    // Fit the design to the screen it opens on: 640 x 1136 points, shown whole.
    const Size design = director().getWinSize();
    SDL_Rect usable{0, 0, static_cast<int>(design.width), static_cast<int>(design.height)};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float scale = std::min({1.0f, kScreenShare * static_cast<float>(usable.h) / design.height,
                                  kScreenShare * static_cast<float>(usable.w) / design.width});
    const int w = std::max(1, static_cast<int>(std::lround(design.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(design.height * scale)));

    std::unique_ptr<DesktopWindow> window(new DesktopWindow);
    window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->m_window) return fail("The window cannot be opened");
    SDL_SetWindowMinimumSize(window->m_window, std::max(1, w / 4), std::max(1, h / 4));
    Drawing drawing = options.drawing;
    if (const char* asked = std::getenv("DEXAMORA_RENDERER"); asked && *asked && drawing == Drawing::Automatic) {
        if (const auto named = drawingNamed(asked)) {
            drawing = *named;
        } else {
            log("DEXAMORA_RENDERER is \"software\" or \"opengl\"; {} is neither, so the drawing is chosen as usual",
                asked);
        }
    }
    window->m_renderer = Renderer::forWindow(window->m_window, drawing);
    if (!window->m_renderer) return fail("The window cannot be drawn into");
    window->updateFrameSize();
    SDL_StartTextInput();
    return window;
}

DesktopWindow::~DesktopWindow() {
    m_renderer.reset();
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const char* DesktopWindow::rendererName() const { return m_renderer ? m_renderer->name() : "none"; }

int DesktopWindow::run() {
    Director& d = director();
    const double interval = d.getAnimationInterval() > 0 ? d.getAnimationInterval() : 1.0 / 60;
    double last = eng::clock().monotonic();
    double next = last;
    bool resuming = false;  // the first frame after a halt counts as one frame, whatever the time
    while (!m_quit && !d.isEnding()) {
        // Sleep until the next frame is due or an event comes, whichever is first.
        SDL_Event event;
        const double now = eng::clock().monotonic();
        // In the background, or with the animation stopped (the app does so on its way there), no frames run;
        // except that a phone sheet in front of the paused game (a video, the social page) goes on running.
        bool halted = m_background || (!d.isAnimating() && d.overlay()->getChildren().empty());
        const int waitMs = halted ? kBackgroundWaitMs : static_cast<int>(std::ceil((next - now) * 1000));
        bool woken = false;
        if (waitMs > 0 ? SDL_WaitEventTimeout(&event, waitMs) : SDL_PollEvent(&event)) {
            woken |= handle(event);
            while (!m_quit && SDL_PollEvent(&event))
                woken |= handle(event);
        }
        if (m_quit) break;
        const double t = eng::clock().monotonic();
        halted = m_background || (!d.isAnimating() && d.overlay()->getChildren().empty());
        if (halted) {
            last = next = t;
            resuming = true;
            continue;
        }
        if (woken && m_stillFrames >= kFramesBeforeIdle) {
            // Input ends the idle pace at once.
            m_stillFrames = 0;
            next = std::min(next, last + interval);
        }
        if (t < next) continue;
        double dt = t - last;
        if (dt < 0 || dt > kStall || resuming) dt = interval;  // background time and long stalls do not count
        resuming = false;
        last = t;
        frame(static_cast<float>(dt));
        // A screen that stands still is looked at less often; timers still fire, a little later at most.
        const double pace = m_stillFrames >= kFramesBeforeIdle ? kIdleInterval : interval;
        next = std::max(next + pace, t);  // after a stall, no burst of frames to catch up
    }
    // Closing the window sends the app to the background first, as a phone would before ending it.
    cancelTouch();
    if (!m_background) enterBackground();
    return 0;
}

void DesktopWindow::frame(float dt) {
    Director& d = director();
    d.mainLoop(dt);
    if (d.isEnding()) return;
    d.drawScene(m_list);
    if (m_renderer->renderIfChanged(m_list, d.getWinSize())) {
        m_renderer->present();
        ++m_presented;
        m_stillFrames = 0;
    } else {
        ++m_stillFrames;
    }
}

void DesktopWindow::updateFrameSize() {
    director().setFrameSize(m_renderer->outputSize());
    m_renderer->invalidate();
}

Vec2 DesktopWindow::toDesign(int x, int y) const {
    // Mouse positions are in window units, which differ from pixels on high-density screens.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    const Size pixels = m_renderer->outputSize();
    const float kx = ww > 0 ? pixels.width / static_cast<float>(ww) : 1.0f;
    const float ky = wh > 0 ? pixels.height / static_cast<float>(wh) : 1.0f;
    return director().pixelToDesign({static_cast<float>(x) * kx, static_cast<float>(y) * ky});
}

bool DesktopWindow::handle(const SDL_Event& event) {
    TouchDispatcher& touches = director().touchDispatcher();
    switch (event.type) {
        case SDL_QUIT:
            m_quit = true;
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            return true;
        case SDL_APP_WILLENTERFOREGROUND:
            enterForeground();
            return true;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            return true;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || m_touch || m_background) return false;
            m_touch = make<Touch>(kTouchId, toDesign(event.button.x, event.button.y));
            touches.touchBegan(m_touch.get());
            return true;
        case SDL_MOUSEMOTION: {
            if (!m_touch) return false;
            const Vec2 at = toDesign(event.motion.x, event.motion.y);
            if (at == m_touch->getLocation()) return false;  // a still mouse sends no move
            m_touch->moveTo(at);
            touches.touchMoved(m_touch.get());
            return true;
        }
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT || !m_touch) return false;
            Ref<Touch> touch = std::move(m_touch);
            const Vec2 at = toDesign(event.button.x, event.button.y);
            if (at != touch->getLocation()) touch->moveTo(at);
            touches.touchEnded(touch.get());
            return true;
        }
        case SDL_KEYDOWN:
            handleKey(event);
            return true;
        case SDL_TEXTINPUT:
            textEntered(event.text.text);
            return true;
        default:
            return false;
    }
}

void DesktopWindow::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            m_quit = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            enterForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateFrameSize();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            m_renderer->invalidate();
            break;
        default:
            break;
    }
}

void DesktopWindow::handleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool command = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        // One press does one thing: an open keyboard closes first.
        if (!event.key.repeat && !closeKeyboard()) director().keypadDispatcher().dispatchBack();
    } else if (key == SDLK_BACKSPACE) {
        textBackspace();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        if (!event.key.repeat) textReturn();
    } else if (key == SDLK_v && command && !event.key.repeat) {
        if (char* text = SDL_GetClipboardText()) {
            textPasted(text);
            SDL_free(text);
        }
    }
}

void DesktopWindow::cancelTouch() {
    if (Ref<Touch> touch = std::move(m_touch)) director().touchDispatcher().touchCancelled(touch.get());
}

void DesktopWindow::enterBackground() {
    if (m_background) return;
    m_background = true;
    cancelTouch();
    if (m_app) m_app->didEnterBackground();
}

void DesktopWindow::enterForeground() {
    if (!m_background) return;
    m_background = false;
    m_renderer->invalidate();
    if (m_app) m_app->willEnterForeground();
}

// Text input: the keyboard belongs to the field with the focus.
void DesktopWindow::textEntered(std::string_view text) { eng::TextInput::shared().insertText(text); }
void DesktopWindow::textPasted(std::string_view text) { eng::TextInput::shared().paste(text); }
void DesktopWindow::textBackspace() { eng::TextInput::shared().deleteBackward(); }
void DesktopWindow::textReturn() { eng::TextInput::shared().enter(); }
bool DesktopWindow::closeKeyboard() { return eng::TextInput::shared().closeKeyboard(); }

}  // namespace desktop
