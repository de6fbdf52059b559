// The line-list batch run on a generated list (on its threads, and on one),
// against reading and writing the same list with the same CSV reader and
// writer and nothing checked.
//   bench_linelist [--lines=N] [--runs=R] [--save=FILE]
// (default 100000 lines, 3 runs; --save also writes the generated list to
// FILE, to run it through zentrova --line-list).
// Other arguments (the benchmark library's, which scripts/bench passes to
// every bench program) are ignored. Prints one line on standard output.
#include "common/FileLookup.h"
#include "linecheck/CsvRows.h"
#include "linecheck/LineList.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using zentrova::LineChecker;

// A list that looks like a plant's: the common sizes, the materials of the file,
// water lines with a flow and hot or high-pressure lines without one, a
// corrosion allowance on most lines, and a bad cell in about one row in a
// hundred; some lines find no class, wall or flange, as in a real list.
std::string generateList(const LineChecker& checker, long long count)
{
    // The sizes a plant's lines come in (all in the pipe and flange files).
    const std::vector<std::string> sizes = {"1/2", "3/4", "1", "1-1/2", "2", "3", "4", "6",
                                            "8", "10", "12", "14", "16", "18", "20", "24"};
    const std::vector<std::string> materials = checker.materialNames();
    std::mt19937_64 rng(20261225);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const char* corrosion[] = {"0", "0.0625", "0.125", "1.5875 mm"};
    const char* types[] = {"", "weld neck", "slip on", "blind"};

    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 96);
    zentrova::WriteCsvRow(text, {"tag", "nps", "pressure_psig", "temperature_f", "material", "flange_type",
                                 "corrosion_in", "flow_gpm", "length_ft", "ld_total", "k_total"});
    char buf[64];
    for (long long i = 0; i < count; ++i) {
        std::vector<std::string> row;
        std::snprintf(buf, sizeof buf, "L-%06lld", i + 1);
        row.emplace_back(buf);
        row.push_back(sizes[pick(sizes.size())]);
        // Water lines (with a flow, 40-200 F) and hot or high-pressure lines
        // without one, half each.
        const bool water = rng() % 2 == 0;
        std::snprintf(buf, sizeof buf, "%.0f", water ? uniform(15, 400) : uniform(50, 2200));
        row.emplace_back(buf);
        std::snprintf(buf, sizeof buf, "%.0f", water ? uniform(40, 200) : uniform(-20, 1000));
        row.emplace_back(buf);
        row.push_back(materials[pick(materials.size())]);
        row.emplace_back(types[pick(std::size(types))]);
        row.emplace_back(corrosion[pick(std::size(corrosion))]);
        if (water) {
            std::snprintf(buf, sizeof buf, "%.1f", uniform(5, 2000));
            row.emplace_back(buf);
            std::snprintf(buf, sizeof buf, "%.0f", uniform(20, 800));
            row.emplace_back(buf);
            std::snprintf(buf, sizeof buf, "%d", static_cast<int>(pick(400)));
            row.emplace_back(buf);
            std::snprintf(buf, sizeof buf, "%.2f", uniform(0, 3));
            row.emplace_back(buf);
        } else {
            row.insert(row.end(), 4, std::string());
        }
        if (i % 97 == 0)
            row[2] = "1O0"; // a bad cell now and then
        zentrova::WriteCsvRow(text, row);
    }
    return text;
}

template <typename F>
double bestSeconds(int runs, F&& f)
{
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    long long lines = 100000;
    int runs = 3;
    std::string save;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--lines=", 0) == 0)
            lines = std::max(1LL, std::atoll(a.c_str() + 8));
        else if (a.rfind("--runs=", 0) == 0)
            runs = std::max(1, std::atoi(a.c_str() + 7));
        else if (a.rfind("--save=", 0) == 0)
            save = a.substr(7);
    }
    if (const char* dir = std::getenv("ZENTROVA_DATA_DIR")) {
        zentrova::SetProgramDirectory(dir);
    } else {
        std::error_code ec;
        zentrova::SetProgramDirectory(std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string());
    }
    zentrova::LineCheckData data = zentrova::LoadLineCheckData();
    const std::vector<std::string> problems = zentrova::LineCheckDataProblems(data);
    if (!problems.empty()) {
        for (const std::string& p : problems)
            std::fprintf(stderr, "bench_linelist: %s\n", p.c_str());
        return 2;
    }
    LineChecker checker(std::move(data));
    checker.setExplain(false); // as the batch runs it
    const std::string list = generateList(checker, lines);
    if (!save.empty()) {
        std::ofstream file(save, std::ios::binary);
        file << list;
        if (!file.flush()) {
            std::fprintf(stderr, "bench_linelist: %s could not be written\n", save.c_str());
            return 2;
        }
    }

    std::string out;
    zentrova::LineListRun run;
    // On one thread, then as the batch runs (its threads).
    const double checkOne = bestSeconds(runs, [&] {
        out.clear();
        zentrova::CsvRows rows(list);
        run = zentrova::CheckLineList(
            rows, checker,
            [&out](std::string_view piece) {
                out.append(piece);
                return true;
            },
            nullptr, 10000, 1);
    });
    const double check = bestSeconds(runs, [&] {
        out.clear();
        run = zentrova::CheckLineList(list, checker, out);
    });
    const std::size_t checkedBytes = out.size();
    // The batch's own reading and writing with the checks left out: the list
    // read row by row, and the very result rows it wrote written again.
    std::vector<std::vector<std::string>> results;
    {
        zentrova::CsvRows back(out, ',');
        std::vector<std::string> cells;
        while (back.next(cells))
            results.push_back(cells);
    }
    const double io = bestSeconds(runs, [&] {
        out.clear();
        zentrova::CsvRows rows(list);
        std::vector<std::string> cells;
        std::size_t k = 0;
        while (rows.next(cells) && k < results.size())
            zentrova::WriteCsvRow(out, results[k++]);
    });
    long long copied = 0;
    // The copy is short: more runs for a steady best.
    const double copy = bestSeconds(std::max(runs, 10), [&] {
        out.clear();
        copied = zentrova::CopyLineList(list, out);
    });
    if (!run.error.empty() || run.rows != lines || copied != lines + 1) {
        std::fprintf(stderr, "bench_linelist: the run went wrong (%s, %lld rows)\n", run.error.c_str(), run.rows);
        return 1;
    }
    std::printf("bench_linelist: %lld lines (%lld ok, %lld incomplete, %lld bad; %.1f MB in, %.1f MB out), best of %d runs (copy %d): "
                "batch check on %u threads %.0f lines/s (%.3f s), on 1 thread %.0f lines/s (%.3f s); "
                "read and write only %.0f lines/s (%.3f s), ratio %.1f x (1 thread %.1f x); "
                "reading the list and writing its result rows without the checks %.3f s, ratio %.1f x (1 thread %.1f x)\n",
                lines, run.ok, run.incomplete, run.bad, list.size() / 1e6, checkedBytes / 1e6, runs, std::max(runs, 10),
                zentrova::LineListThreads(), lines / check, check, lines / checkOne, checkOne, lines / copy, copy,
                check / copy, checkOne / copy, io, check / io, checkOne / io);
    return 0;
}
