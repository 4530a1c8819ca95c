/*
 * Loads SDL at run time and offers its functions as typed pointers in one table. Constructing the
 * table opens the library and then looks up each entry in it, and sdl() gives callers that single
 * shared table. Callers check library.ok() once before using the entries, which are then called
 * like the SDL functions they are named after.
 */
#pragma once

// Internal to the SDL backends: included by their sources only, never by game code.

#include <SDL.h>

#include "platform/file/shared_library.h"

namespace platform {

// SDL and what it pulls in for displays, sound and input (X11, Wayland, PulseAudio, ALSA,
// D-Bus and their own libraries) load with the first window, offscreen picture, sound
// device or haptic device, so a headless run never maps them. Whatever opens one of those
// checks library.ok() first; everything after it may call the entries freely.
struct Sdl {
    // Must stay the first member: members are initialised in the order they are declared, and
    // every entry below looks itself up in this one.
    SharedLibrary library{"libSDL2-2.0.so.0", "the SDL library"};
    // The decltype takes the signature from SDL's header without calling anything, so a wrong
    // argument fails to compile. A new entry names its function twice, and the two must agree.
    decltype(&SDL_AddEventWatch) add_event_watch = PLATFORM_ENTRY(library, SDL_AddEventWatch);
    decltype(&SDL_AllocRW) alloc_rw = PLATFORM_ENTRY(library, SDL_AllocRW);
    decltype(&SDL_BuildAudioCVT) build_audio_cvt = PLATFORM_ENTRY(library, SDL_BuildAudioCVT);
    // Converts inside the caller's buffer, which needs room for len times len_mult bytes: 1000
    // bytes with a multiplier of 4 need 4000.
    decltype(&SDL_ConvertAudio) convert_audio = PLATFORM_ENTRY(library, SDL_ConvertAudio);
    decltype(&SDL_CreateRGBSurfaceWithFormat) create_rgb_surface_with_format =
        PLATFORM_ENTRY(library, SDL_CreateRGBSurfaceWithFormat);
    decltype(&SDL_CreateRenderer) create_renderer = PLATFORM_ENTRY(library, SDL_CreateRenderer);
    // Draws into a surface the caller owns, which has to outlive the renderer.
    decltype(&SDL_CreateSoftwareRenderer) create_software_renderer =
        PLATFORM_ENTRY(library, SDL_CreateSoftwareRenderer);
    decltype(&SDL_CreateTexture) create_texture = PLATFORM_ENTRY(library, SDL_CreateTexture);
    // The texture gets its own copy of the pixels, so the surface can be freed afterwards.
    decltype(&SDL_CreateTextureFromSurface) create_texture_from_surface =
        PLATFORM_ENTRY(library, SDL_CreateTextureFromSurface);
    decltype(&SDL_CreateWindow) create_window = PLATFORM_ENTRY(library, SDL_CreateWindow);
    // Removes a watch only when given the same function and the same user pointer it was added
    // with.
    decltype(&SDL_DelEventWatch) del_event_watch = PLATFORM_ENTRY(library, SDL_DelEventWatch);
    // Takes the renderer's remaining textures with it, so destroy_texture must not be called on
    // them later.
    decltype(&SDL_DestroyRenderer) destroy_renderer = PLATFORM_ENTRY(library, SDL_DestroyRenderer);
    decltype(&SDL_DestroyTexture) destroy_texture = PLATFORM_ENTRY(library, SDL_DestroyTexture);
    decltype(&SDL_DestroyWindow) destroy_window = PLATFORM_ENTRY(library, SDL_DestroyWindow);
    // Frees just the structure from alloc_rw; whatever stream stands behind it is not closed.
    decltype(&SDL_FreeRW) free_rw = PLATFORM_ENTRY(library, SDL_FreeRW);
    decltype(&SDL_FreeSurface) free_surface = PLATFORM_ENTRY(library, SDL_FreeSurface);
    decltype(&SDL_GL_GetProcAddress) gl_get_proc_address =
        PLATFORM_ENTRY(library, SDL_GL_GetProcAddress);
    // Gives null until the video subsystem has started.
    decltype(&SDL_GetCurrentVideoDriver) get_current_video_driver =
        PLATFORM_ENTRY(library, SDL_GetCurrentVideoDriver);
    // Read it straight after the failing call, since a later failure replaces the message and a
    // success does not clear it.
    decltype(&SDL_GetError) get_error = PLATFORM_ENTRY(library, SDL_GetError);
    decltype(&SDL_GetMouseFocus) get_mouse_focus = PLATFORM_ENTRY(library, SDL_GetMouseFocus);
    decltype(&SDL_GetMouseState) get_mouse_state = PLATFORM_ENTRY(library, SDL_GetMouseState);
    decltype(&SDL_GetRendererInfo) get_renderer_info = PLATFORM_ENTRY(library, SDL_GetRendererInfo);
    decltype(&SDL_GetRendererOutputSize) get_renderer_output_size =
        PLATFORM_ENTRY(library, SDL_GetRendererOutputSize);
    decltype(&SDL_GetWindowFromID) get_window_from_id =
        PLATFORM_ENTRY(library, SDL_GetWindowFromID);
    decltype(&SDL_GetWindowID) get_window_id = PLATFORM_ENTRY(library, SDL_GetWindowID);
    decltype(&SDL_GetWindowPixelFormat) get_window_pixel_format =
        PLATFORM_ENTRY(library, SDL_GetWindowPixelFormat);
    // Counts in window units, unlike get_renderer_output_size, so the two can differ on
    // high-density displays.
    decltype(&SDL_GetWindowSize) get_window_size = PLATFORM_ENTRY(library, SDL_GetWindowSize);
    decltype(&SDL_HapticClose) haptic_close = PLATFORM_ENTRY(library, SDL_HapticClose);
    decltype(&SDL_HapticName) haptic_name = PLATFORM_ENTRY(library, SDL_HapticName);
    decltype(&SDL_HapticOpen) haptic_open = PLATFORM_ENTRY(library, SDL_HapticOpen);
    // Has to succeed on an opened device before haptic_rumble_play can work on it.
    decltype(&SDL_HapticRumbleInit) haptic_rumble_init =
        PLATFORM_ENTRY(library, SDL_HapticRumbleInit);
    // Strength runs from 0 to 1 and the length is in milliseconds.
    decltype(&SDL_HapticRumblePlay) haptic_rumble_play =
        PLATFORM_ENTRY(library, SDL_HapticRumblePlay);
    decltype(&SDL_HapticRumbleSupported) haptic_rumble_supported =
        PLATFORM_ENTRY(library, SDL_HapticRumbleSupported);
    // Subsystems are reference counted, so each successful start needs its own quit_sub_system;
    // one user stopping does not shut down another.
    decltype(&SDL_InitSubSystem) init_sub_system = PLATFORM_ENTRY(library, SDL_InitSubSystem);
    // The pixels of a surface that needs locking may be touched only between this and
    // unlock_surface.
    decltype(&SDL_LockSurface) lock_surface = PLATFORM_ENTRY(library, SDL_LockSurface);
    decltype(&SDL_NumHaptics) num_haptics = PLATFORM_ENTRY(library, SDL_NumHaptics);
    decltype(&SDL_PollEvent) poll_event = PLATFORM_ENTRY(library, SDL_PollEvent);
    decltype(&SDL_QueryTexture) query_texture = PLATFORM_ENTRY(library, SDL_QueryTexture);
    decltype(&SDL_QuitSubSystem) quit_sub_system = PLATFORM_ENTRY(library, SDL_QuitSubSystem);
    decltype(&SDL_RenderClear) render_clear = PLATFORM_ENTRY(library, SDL_RenderClear);
    decltype(&SDL_RenderCopy) render_copy = PLATFORM_ENTRY(library, SDL_RenderCopy);
    decltype(&SDL_RenderCopyF) render_copy_f = PLATFORM_ENTRY(library, SDL_RenderCopyF);
    // SDL batches drawing, so this is needed before anything else reads or draws on the same
    // target directly.
    decltype(&SDL_RenderFlush) render_flush = PLATFORM_ENTRY(library, SDL_RenderFlush);
    decltype(&SDL_RenderFillRectF) render_fill_rect_f =
        PLATFORM_ENTRY(library, SDL_RenderFillRectF);
    decltype(&SDL_RenderGeometry) render_geometry = PLATFORM_ENTRY(library, SDL_RenderGeometry);
    // The back buffer counts as lost after this in general, which is why GameWindow mends its
    // picture in place only with the software renderer.
    decltype(&SDL_RenderPresent) render_present = PLATFORM_ENTRY(library, SDL_RenderPresent);
    // A null rectangle turns clipping off.
    decltype(&SDL_RenderSetClipRect) render_set_clip_rect =
        PLATFORM_ENTRY(library, SDL_RenderSetClipRect);
    decltype(&SDL_SetError) set_error = PLATFORM_ENTRY(library, SDL_SetError);
    decltype(&SDL_SetHint) set_hint = PLATFORM_ENTRY(library, SDL_SetHint);
    decltype(&SDL_SetRenderDrawBlendMode) set_render_draw_blend_mode =
        PLATFORM_ENTRY(library, SDL_SetRenderDrawBlendMode);
    decltype(&SDL_SetRenderDrawColor) set_render_draw_color =
        PLATFORM_ENTRY(library, SDL_SetRenderDrawColor);
    // A null texture sends drawing back to the window.
    decltype(&SDL_SetRenderTarget) set_render_target = PLATFORM_ENTRY(library, SDL_SetRenderTarget);
    decltype(&SDL_SetTextureAlphaMod) set_texture_alpha_mod =
        PLATFORM_ENTRY(library, SDL_SetTextureAlphaMod);
    decltype(&SDL_SetTextureBlendMode) set_texture_blend_mode =
        PLATFORM_ENTRY(library, SDL_SetTextureBlendMode);
    // Multiplies each channel by its value over 255, so 255 leaves the texture as it is and 0
    // blackens it.
    decltype(&SDL_SetTextureColorMod) set_texture_color_mod =
        PLATFORM_ENTRY(library, SDL_SetTextureColorMod);
    decltype(&SDL_UnlockSurface) unlock_surface = PLATFORM_ENTRY(library, SDL_UnlockSurface);
};

// The library, opened by the first call.
const Sdl& sdl();

}  // namespace platform
