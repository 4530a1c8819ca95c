#pragma once

#include "platform/render/color.h"
#include "platform/render/painter.h"

namespace platform {

// Somewhere frames are drawn: a window, an offscreen picture, or nothing at all.
class RenderTarget {
  public:
    virtual ~RenderTarget() = default;

    // Starts a frame with the picture cleared to `clear`; the painter draws it until
    // present().
    virtual Painter& beginFrame(Color clear) = 0;
    // Shows (or keeps) the finished frame.
    virtual void present() = 0;
};

}  // namespace platform
