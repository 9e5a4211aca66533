#pragma once
// The desktop's window, standing in for the phone's screen: the design is shown whole and letterboxed, the mouse is
// the finger (left button), Escape is the back key, and minimising or closing the window sends the app to the
// background. It runs the frame loop; the game supplies only the first scene.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/AppLifecycle.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
union SDL_Event;

namespace CLI {
class App;
}

namespace eng {
class Touch;
}  // namespace eng

namespace desktop {

struct WindowOptions {
    std::string title = "Dexamora";
    /// Automatic: as the environment variable DEXAMORA_RENDERER says ("software" or "opengl"), else the graphics
    /// card where there is one and software elsewhere.
    eng::Drawing drawing = eng::Drawing::Automatic;
};

/// The options that choose the drawing: --software and --opengl.
void addDrawingOptions(CLI::App& cli, WindowOptions& options);
/// The drawing that a value of DEXAMORA_RENDERER asks for; none for an empty or unknown value.
std::optional<eng::Drawing> drawingNamed(std::string_view name);

class DesktopWindow {
public:
    /// Null when there is no display or no way to draw into it; `error` then says why in one line.
    static std::unique_ptr<DesktopWindow> open(const WindowOptions& options, std::string* error = nullptr);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// Hears minimising, restoring and closing; not owned, and it must outlive run().
    void setLifecycle(eng::AppLifecycle* app) { m_app = app; }

    /// Runs frames until the window is closed or the director ends; answers the exit status. Frames come every 1/60 s;
    /// one that would look like the last is not drawn, and a screen that stands still is looked at 20 times a second.
    int run();

    /// The renderer's name, for the log.
    const char* rendererName() const;
    unsigned long long framesPresented() const { return m_presented; }

private:
    DesktopWindow() = default;
    bool handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void frame(float dt);
    void updateFrameSize();
    eng::Vec2 toDesign(int x, int y) const;
    void cancelTouch();
    void enterBackground();
    void enterForeground();

    // The keyboard, for the field that has the focus.
    void textEntered(std::string_view text);
    void textPasted(std::string_view text);
    void textBackspace();
    void textReturn();
    /// Answers whether a keyboard was up.
    bool closeKeyboard();

    SDL_Window* m_window = nullptr;
    std::unique_ptr<eng::Renderer> m_renderer;
    eng::AppLifecycle* m_app = nullptr;
    eng::Ref<eng::Touch> m_touch;  // the mouse while its left button is down
    eng::DrawList m_list;
    bool m_quit = false;
    bool m_background = false;
    unsigned long long m_presented = 0;
    int m_stillFrames = 0;  // frames in a row that looked like the one before
};

}  // namespace desktop
