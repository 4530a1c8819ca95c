/*
 * Opens an SDL window and shows the game's picture in it, letterboxed, redrawing as little as the
 * renderer allows. beginFrame() hands out an empty record to draw into, and present() compares it
 * with the record shown before, paints the needed areas through the SDL painter and swaps the two.
 * An event watch raises a flag when the window's content may be lost, and the next in-place
 * present() then repaints everything. open() builds the parts in order of dependence and the
 * destructor takes them down in reverse.
 */
#include "platform/window/game_window.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/painter_shapes.h"
#include "platform/window/letterbox.h"
#include "platform/window/sdl_library.h"

namespace platform {

namespace {

Uint8 byte(float v) {
    return static_cast<Uint8>(SDL_clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Drivers that run without showing anything: a window there would play unseen.
bool invisibleDriver(const char* driver) {
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

// Whether the renderer draws through an OpenGL that rasterizes on the processor (Mesa's
// llvmpipe, softpipe, swrast): there SDL's own software renderer is cheaper, as it keeps the
// picture between frames.
bool softwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Comparing six letters also accepts names such as "opengles2".
    if (sdl().get_renderer_info(renderer, &info) != 0 || !info.name ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, and it answers for the current GL context, which is why open() asks
    // right after creating the renderer.
    auto get = reinterpret_cast<GetString>(sdl().gl_get_proc_address("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    // With no name to judge by, the renderer is kept as if it were hardware.
    if (!name) return false;
    const char* text = reinterpret_cast<const char*>(name);
    return std::strstr(text, "llvmpipe") || std::strstr(text, "softpipe") ||
           std::strstr(text, "swrast") || std::strstr(text, "Software Rasterizer");
}

}  // namespace

// SDL may call this from whichever thread adds the event, so it touches nothing but the atomic
// flag. `window` is the pointer given to add_event_watch.
int GameWindow::watchEvents(void* window, SDL_Event* event) {
    auto* self = static_cast<GameWindow*>(window);
    if (event->type == SDL_WINDOWEVENT &&
        event->window.windowID == sdl().get_window_id(self->window_) &&
        (event->window.event == SDL_WINDOWEVENT_EXPOSED ||
         event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         event->window.event == SDL_WINDOWEVENT_SHOWN ||
         event->window.event == SDL_WINDOWEVENT_RESTORED))
        self->redraw_all_ = true;
    // SDL ignores the result of an event watch; only filters can drop events.
    return 1;
}

// Each failure returns null after writing to `error`, which must therefore not be null.
std::unique_ptr<GameWindow> GameWindow::open(const WindowSettings& settings, std::string* error) {
    // Has to come first, as the SDL entries may be called only once the library has loaded.
    if (!sdl().library.ok()) {
        *error = "no display available (" + sdl().library.error() + ")";
        return nullptr;
    }
    // A finger is its own touch and a mouse its own; neither should also pose as the other.
    sdl().set_hint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    sdl().set_hint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (sdl().init_sub_system(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = std::string("no display available (") + sdl().get_error() + ")";
        return nullptr;
    }
    // From here on the destructor undoes whatever has been made, including the subsystem start
    // above, so the later returns need no cleanup. The private constructor rules out make_unique.
    auto window = std::unique_ptr<GameWindow>(new GameWindow());
    window->settings_ = settings;
    if (invisibleDriver(sdl().get_current_video_driver())) {
        *error = std::string("no display available (video driver \"") +
                 sdl().get_current_video_driver() + "\" shows nothing)";
        return nullptr;
    }
    window->window_ = sdl().create_window(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(settings.picture.x), static_cast<int>(settings.picture.y),
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        *error = std::string("cannot open a window (") + sdl().get_error() + ")";
        return nullptr;
    }
    window->renderer_ = sdl().create_renderer(window->window_, -1, SDL_RENDERER_ACCELERATED);
    if (window->renderer_ && softwareOpenGl(window->renderer_)) {
        log::info("OpenGL rasterizes in software; drawing with SDL's software renderer");
        // A window can hold only one renderer, so the old one goes before its replacement is
        // created.
        sdl().destroy_renderer(window->renderer_);
        // SDL would otherwise show the software picture through OpenGL again.
        sdl().set_hint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window->renderer_ = sdl().create_renderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
        window->software_ = true;
    }
    if (!window->renderer_) {
        log::info(std::string("no accelerated renderer (") + sdl().get_error() +
                  "); drawing in software");
        window->renderer_ = sdl().create_renderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
        window->software_ = true;
    }
    if (!window->renderer_) {
        *error = std::string("cannot draw in the window (") + sdl().get_error() + ")";
        return nullptr;
    }
    window->painter_ = std::make_unique<SdlPainter>(window->renderer_, kDefaultFontPath,
                                                    sdl().get_window_pixel_format(window->window_));
    // Both records keep a reference to the painter for measuring text, so it must exist before
    // them and outlive them.
    window->frame_ = std::make_unique<FrameRecord>(*window->painter_);
    window->last_ = std::make_unique<FrameRecord>(*window->painter_);
    sdl().add_event_watch(&GameWindow::watchEvents, window.get());
    return window;
}

GameWindow::~GameWindow() {
    // open() sets frame_ just before adding the watch, so a null here means there is none to
    // remove. It goes first, so that no event reaches a window being torn down.
    if (frame_) sdl().del_event_watch(&GameWindow::watchEvents, this);
    frame_.reset();
    last_.reset();
    painter_.reset();
    if (renderer_) sdl().destroy_renderer(renderer_);
    if (window_) sdl().destroy_window(window_);
    sdl().quit_sub_system(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The reference holds for one frame only, as present() swaps the two records; call this again
// before drawing the next.
Painter& GameWindow::beginFrame(Color clear) {
    clear_ = clear;
    frame_->clear(settings_.picture);
    return *frame_;
}

void GameWindow::present() {
    int w = 0, h = 0;
    // Measured in pixels, which on a high-density display are more than the window's own units.
    sdl().get_renderer_output_size(renderer_, &w, &h);
    Vec2 output{static_cast<float>(w), static_cast<float>(h)};
    // A 601 by 960 output fits a 540 by 960 picture at scale 1, but with an offset of 30.5, so it
    // is not drawn in place.
    Letterbox box = Letterbox::fit(output, settings_.picture);
    // Only the software renderer's window keeps its picture, and only a picture placed pixel
    // for pixel can be mended in places without seams.
    bool in_place = software_ && box.scale == 1 && box.offset.x == std::floor(box.offset.x) &&
                    box.offset.y == std::floor(box.offset.y);
    // The exchange clears the flag before painting, so an event that arrives meanwhile still
    // counts for the next frame. When in_place is false it is not reached, and the flag waits for
    // the first frame that is.
    bool all = !in_place || redraw_all_.exchange(false) || !has_last_ ||
               output.x != last_output_.x || output.y != last_output_.y;
    std::vector<Rect> areas{{0, 0, settings_.picture.x, settings_.picture.y}};
    if (!all) {
        areas = FrameRecord::changed(*last_, *frame_);
        if (areas.empty()) {
            // The window shows this very frame already.
            std::swap(frame_, last_);
            return;
        }
        // Whole pixels, so that each is cleared and drawn again entirely or not at all.
        for (Rect& a : areas) {
            // From 10.4 with width 5.2, the edges 10.4 and 15.6 become 10 and 16, a width of 6.
            Rect r{std::floor(a.x), std::floor(a.y), 0, 0};
            r.w = std::ceil(a.x + a.w) - r.x;
            r.h = std::ceil(a.y + a.h) - r.y;
            a = r;
        }
    }
    sdl().render_set_clip_rect(renderer_, nullptr);
    if (all) {
        // The bars: a darker shade of the same mat.
        sdl().set_render_draw_color(renderer_, byte(clear_.r * 0.35f), byte(clear_.g * 0.35f),
                                    byte(clear_.b * 0.35f), 255);
        sdl().render_clear(renderer_);
    }
    painter_->setView(settings_.picture, box.scale, box.offset);
    for (Rect area : areas) {
        painter_->pushClip(area);
        // The area may still show the previous frame, so the background covers it before the
        // commands are replayed.
        fillRect(*painter_, area, {clear_.r, clear_.g, clear_.b, 1});
        painter_->popClip();
        frame_->replay(*painter_, area);
    }
    sdl().render_present(renderer_);
    // The frame just shown becomes the one to compare with, and the older record is emptied by the
    // next beginFrame().
    std::swap(frame_, last_);
    has_last_ = true;
    last_output_ = output;
}

}  // namespace platform
