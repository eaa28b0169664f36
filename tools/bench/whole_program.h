// What only the whole program shows: how soon it is up, what it costs at rest, how much memory it holds over a long
// game, and how long the art takes to draw.
#pragma once

namespace qv::bench {

// The option that makes quorvane-bench a child process that loads the campaign and reports its memory.
inline constexpr char kCampaignMemoryChild[] = "--campaign-memory-child";

// Prints the peak and the resident set of this process, in kB, once the campaign is on the map. Returns the exit
// code.
int RunCampaignMemoryChild();

// Registers the benchmarks that run other processes. They come after all others, so that no other figure is taken
// while they have just filled the caches or the memory.
void RegisterWholeProgramBenchmarks();

}  // namespace qv::bench
