/*
 * Draws frames into an SDL surface in ordinary memory and reads them back as single pixels or as a
 * PNG. The surface, the renderer that draws into it and the painter that uses the renderer are
 * built in that order and released in reverse. Drawing goes through the painter, and both ways of
 * reading back flush the renderer first. Saving encodes the surface into a string through a custom
 * SDL stream, and only a complete encoding is handed on to replace the file.
 */
#include "platform/render/offscreen_target.h"

#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "platform/file/shared_library.h"
#include "platform/storage/file_replace.h"
#include "platform/window/sdl_library.h"

namespace platform {

namespace {

// An SDL stream into a string, so that the encoded picture can be written out with every
// step checked.
struct Encoded {
    std::string bytes;
    size_t at = 0;
};

Encoded& encodedOf(SDL_RWops* stream) {
    return *static_cast<Encoded*>(stream->hidden.unknown.data1);
}

// The stream keeps a bare pointer to `encoded`, so the string must outlive it. Returns null when
// SDL cannot allocate a stream.
SDL_RWops* streamInto(Encoded& encoded) {
    SDL_RWops* stream = sdl().alloc_rw();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &encoded;
    stream->size = [](SDL_RWops* s) -> Sint64 {
        return static_cast<Sint64>(encodedOf(s).bytes.size());
    };
    stream->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
        Encoded& e = encodedOf(s);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(e.at)
                                                    : static_cast<Sint64>(e.bytes.size());
        // SDL's error setter returns -1, which is also what a failed seek must return. Seeking
        // past the end is allowed; the next write fills the gap with zero bytes.
        if (base + offset < 0) return sdl().set_error("seek before the start of the picture");
        e.at = static_cast<size_t>(base + offset);
        return base + offset;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* s, const void* from, size_t size, size_t count) -> size_t {
        Encoded& e = encodedOf(s);
        const size_t length = size * count;
        // Grows only when the write runs past the end, so seeking back overwrites in place: with
        // 10 bytes held, 8 bytes written at 4 make 12.
        if (e.bytes.size() < e.at + length) e.bytes.resize(e.at + length);
        std::memcpy(e.bytes.data() + e.at, from, length);
        e.at += length;
        return count;
    };
    // Frees only the stream; the bytes stay with the caller.
    stream->close = [](SDL_RWops* s) -> int {
        sdl().free_rw(s);
        return 0;
    };
    return stream;
}

// SDL_image and its codecs load with the first picture saved.
struct ImageLibrary {
    SharedLibrary library{"libSDL2_image-2.0.so.0", "the image library"};
    decltype(&IMG_SavePNG_RW) save_png_rw = PLATFORM_ENTRY(library, IMG_SavePNG_RW);
};

}  // namespace

OffscreenTarget::OffscreenTarget(int width, int height, std::string font_path)
    : width_(width), height_(height) {
    if (width <= 0 || height <= 0)
        throw std::runtime_error("an offscreen picture needs a positive size");
    if (!sdl().library.ok())
        throw std::runtime_error("cannot make an offscreen picture: " + sdl().library.error());
    // RGBA32 means the bytes r, g, b, a in memory on either endianness, the layout `pixel` copies
    // straight into a Pixel.
    surface_ = sdl().create_rgb_surface_with_format(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_)
        throw std::runtime_error(std::string("cannot make an offscreen picture: ") +
                                 sdl().get_error());
    renderer_ = sdl().create_software_renderer(surface_);
    if (!renderer_) {
        // A constructor that throws never reaches the destructor, so the surface is released here.
        sdl().free_surface(surface_);
        throw std::runtime_error(std::string("cannot draw offscreen: ") + sdl().get_error());
    }
    painter_ =
        std::make_unique<SdlPainter>(renderer_, std::move(font_path),
                                     static_cast<std::uint32_t>(SDL_PIXELFORMAT_RGBA32), surface_);
    painter_->setView({static_cast<float>(width), static_cast<float>(height)}, 1, {});
}

OffscreenTarget::~OffscreenTarget() {
    // The painter's cached text textures belong to the renderer and go first.
    painter_.reset();
    sdl().destroy_renderer(renderer_);
    sdl().free_surface(surface_);
}

Painter& OffscreenTarget::beginFrame(Color clear) {
    sdl().render_set_clip_rect(renderer_, nullptr);
    auto byte = [](float v) {
        // Adding a half rounds to nearest: 0.5 gives 127.5, then 128.
        return static_cast<Uint8>(SDL_clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    sdl().set_render_draw_color(renderer_, byte(clear.r), byte(clear.g), byte(clear.b),
                                byte(clear.a));
    sdl().render_clear(renderer_);
    painter_->setView({static_cast<float>(width_), static_cast<float>(height_)}, 1, {});
    return *painter_;
}

void OffscreenTarget::present() {
    flush();
}

void OffscreenTarget::flush() {
    // SDL may queue draw commands; until they run, the surface can lack the latest drawing.
    sdl().render_flush(renderer_);
}

Pixel OffscreenTarget::pixel(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    flush();
    if (SDL_MUSTLOCK(surface_)) sdl().lock_surface(surface_);
    // Rows are `pitch` bytes apart, which can be more than width * 4.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Pixel p;
    std::memcpy(&p, row + x * 4, 4);
    if (SDL_MUSTLOCK(surface_)) sdl().unlock_surface(surface_);
    return p;
}

bool OffscreenTarget::savePng(const std::string& path, std::string* error) {
    // Constructed once, so a failed load is remembered and later calls fail the same way.
    static const ImageLibrary image;
    if (!image.library.ok()) {
        if (error) *error = "cannot encode the picture for " + path + ": " + image.library.error();
        return false;
    }
    flush();
    Encoded encoded;
    SDL_RWops* stream = streamInto(encoded);
    // The 1 asks the encoder to close the stream when done, which runs the close callback above.
    if (!stream || image.save_png_rw(surface_, stream, 1) != 0) {
        if (error) *error = "cannot encode the picture for " + path + ": " + sdl().get_error();
        return false;
    }
    std::string reason;
    if (!replaceFile(path, encoded.bytes, &reason)) {
        if (error) *error = reason;
        return false;
    }
    return true;
}

}  // namespace platform
