/*
 * Counts whole triangles and non-empty texts without drawing, and estimates text width from its
 * byte count: 10 bytes at height 20 measure 110.
 */
#include "platform/render/null_painter.h"

namespace platform {

void NullPainter::fillTriangles(std::span<const Vec2> vertices, Color) {
    triangles_ += vertices.size() / 3;
}

void NullPainter::drawText(std::string_view text, Vec2, float, Color, TextAlign) {
    if (!text.empty()) ++texts_;
}

Vec2 NullPainter::measureText(std::string_view text, float pixel_height) {
    return {static_cast<float>(text.size()) * pixel_height * 0.55f, pixel_height};
}

}  // namespace platform
