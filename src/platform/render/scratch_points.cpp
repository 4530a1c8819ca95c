#include "platform/render/scratch_points.h"

#include <deque>

namespace platform {

namespace {

struct Stack {
    // A deque never moves its elements, so a buffer lent out stays put while deeper calls
    // add more.
    std::deque<std::vector<Vec2>> buffers;
    size_t lent = 0;
};

Stack& stack() {
    thread_local Stack s;
    return s;
}

}  // namespace

ScratchPoints::ScratchPoints() {
    Stack& s = stack();
    if (s.lent == s.buffers.size()) s.buffers.emplace_back();
    points_ = &s.buffers[s.lent++];
    points_->clear();
}

ScratchPoints::~ScratchPoints() {
    --stack().lent;
}

}  // namespace platform
