#pragma once

namespace game {

// Past the last level played in order, levels replay the records from this one on.
inline constexpr int kReplayCycleStart = 14;

// The normal-mode record for 0-based level counter n, with R = real_maxlevel records played
// in order: n itself below R, then a cycle over records 14 .. R-1. R must exceed 14.
int normalRecordIndex(int n, int real_maxlevel);
// The second-mode record: the counter, capped at the number of second-mode levels.
int secondRecordIndex(int n, int real_maxlevel_newMode);

}  // namespace game
