// Times two programs side by side: after a few warm-up runs of each, it
// starts them alternately (A B A B ...), each until it exits by itself, and
// reports each program's median wall time, processor time (user and
// system) and peak resident memory (from wait4's resource usage), and the
// median of the per-pair ratios A / B of wall time with their quartiles and
// extremes, of processor time and of memory. Alternating keeps slow drift of the machine
// (other builds, frequency changes, a filling page cache) out of the ratio:
// both runs of a pair see the same machine. Both programs run on one and the
// same processor (ZENTROVA_BENCH_CPU, or the one the runner starts on): on a
// shared machine of many processors a start landing on a busy or slower one
// moved single ratios from 0.7 to 1.7 and the median between runs by up to
// 0.3; pinned, the quartiles of 150 pairs lay within 0.03 of the median.
//   startup_runner PAIRS WARMUP programA [args...] --vs programB [args...]
#include "OneProcessor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double ms = 0;
    double cpuMs = 0; // user and system time of the process
    long rssKb = 0;
};

// Starts the program once and waits for it; false when it failed.
bool runOnce(char* const argv[], Run& run)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // The program's own output is not part of the measurement.
        if (freopen("/dev/null", "w", stdout) == nullptr || freopen("/dev/null", "w", stderr) == nullptr)
            _exit(126);
        execv(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_runner: %s failed (status %d)\n", argv[0], status);
        return false;
    }
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.rssKb = usage.ru_maxrss;
    run.cpuMs = (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1e3
        + (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1e3;
    return true;
}

// The value at fraction q of the sorted values, interpolated.
double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const std::size_t lo = static_cast<std::size_t>(pos);
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
}

} // namespace

int main(int argc, char* argv[])
{
    int vs = 0;
    for (int k = 3; k < argc; ++k)
        if (std::strcmp(argv[k], "--vs") == 0)
            vs = k;
    if (argc < 6 || vs <= 3 || vs + 1 >= argc) {
        std::fprintf(stderr, "usage: startup_runner PAIRS WARMUP programA [args...] --vs programB [args...]\n");
        return 2;
    }
    const int pairs = std::max(1, std::atoi(argv[1]));
    const int warmup = std::max(0, std::atoi(argv[2]));
    std::vector<char*> a(argv + 3, argv + vs), b(argv + vs + 1, argv + argc);
    a.push_back(nullptr);
    b.push_back(nullptr);

    // One processor for the runner and, inherited, for every program it starts.
    const int cpu = KeepToOneProcessor("startup_runner");

    Run run;
    for (int k = 0; k < warmup; ++k)
        if (!runOnce(a.data(), run) || !runOnce(b.data(), run))
            return 1;
    std::vector<double> msA, msB, ratio, rssA, rssB, rssRatio, cpuA, cpuB, cpuRatio;
    for (int k = 0; k < pairs; ++k) {
        Run ra, rb;
        if (!runOnce(a.data(), ra) || !runOnce(b.data(), rb))
            return 1;
        msA.push_back(ra.ms);
        msB.push_back(rb.ms);
        ratio.push_back(ra.ms / rb.ms);
        rssA.push_back(double(ra.rssKb));
        rssB.push_back(double(rb.rssKb));
        rssRatio.push_back(double(ra.rssKb) / double(rb.rssKb));
        cpuA.push_back(ra.cpuMs);
        cpuB.push_back(rb.cpuMs);
        if (rb.cpuMs > 0)
            cpuRatio.push_back(ra.cpuMs / rb.cpuMs);
    }
    std::printf("cpu=%d pairs=%d a_ms=%.2f b_ms=%.2f ratio=%.3f q1=%.3f q3=%.3f min=%.3f max=%.3f "
                "a_rss_kb=%.0f b_rss_kb=%.0f rss_ratio=%.3f a_cpu_ms=%.2f b_cpu_ms=%.2f cpu_ratio=%.3f\n",
                cpu, pairs, quantile(msA, 0.5), quantile(msB, 0.5), quantile(ratio, 0.5), quantile(ratio, 0.25),
                quantile(ratio, 0.75), quantile(ratio, 0), quantile(ratio, 1), quantile(rssA, 0.5),
                quantile(rssB, 0.5), quantile(rssRatio, 0.5), quantile(cpuA, 0.5), quantile(cpuB, 0.5),
                cpuRatio.empty() ? 0.0 : quantile(cpuRatio, 0.5));
    return 0;
}
