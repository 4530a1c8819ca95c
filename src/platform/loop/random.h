#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The game's one source of chance, seeded so headless runs repeat exactly.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void seed(std::uint64_t s) { engine_.seed(s); }
    // Integer in [min, max_exclusive); min when the range is empty.
    int range(int min, int max_exclusive);
    // Float in [min, max].
    float range(float min, float max);
    // Float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

  private:
    std::mt19937_64 engine_;
};

}  // namespace platform
