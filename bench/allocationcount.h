#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

// Every heap allocation of the benchmark program is counted, so that a benchmark can report how
// many its code makes.
int64_t allocationsSoFar();

// Sets the counter "allocations" to the allocations per iteration made since start.
void reportAllocations(benchmark::State &state, int64_t start);
