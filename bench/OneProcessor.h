#pragma once
// Keeps the calling process (and what it starts) on one processor:
// ZENTROVA_BENCH_CPU, or the one it runs on. On a shared machine, timings
// left to the scheduler wander from run to run far more than pinned ones.
// Returns the processor, or -1 when it could not be kept to one.
#include <sched.h>
#include <cstdio>
#include <cstdlib>

inline int KeepToOneProcessor(const char* program)
{
    int cpu = sched_getcpu();
    if (const char* chosen = std::getenv("ZENTROVA_BENCH_CPU"))
        cpu = std::atoi(chosen);
    cpu_set_t one;
    CPU_ZERO(&one);
    if (cpu >= 0)
        CPU_SET(cpu, &one);
    if (cpu < 0 || sched_setaffinity(0, sizeof one, &one) != 0) {
        std::fprintf(stderr, "%s: could not keep to processor %d; running unpinned\n", program, cpu);
        return -1;
    }
    return cpu;
}
