#pragma once
#include "linecheck/LineCheck.h"

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zentrova {

// The columns a line list may have (in any order and letter case); the
// first five are required.
inline constexpr std::array<const char*, 20> kLineListColumns = {
    "tag",        "nps",          "pressure_psig", "temperature_f", "material",     "group",
    "flange_type", "corrosion_in", "mill_tolerance_pct", "joint_factor", "product_form", "threaded",
    "flow_gpm",   "length_ft",    "ld_total",      "k_total",       "roughness_in", "spvol_ft3_lb",
    "viscosity_cp", "test_temperature_f",
};
inline constexpr int kRequiredLineListColumns = 5;

// The result columns written after the input columns.
inline constexpr std::array<const char*, 32> kLineResultColumns = {
    "class",          "rating_psig",     "ratings_edition",     "stress_psi",  "y",
    "joint_factor_e", "weld_factor_w",   "thread_depth_in",     "t_pressure_in", "t_min_nominal_in",
    "schedule",       "wall_in",         "id_in",               "mawp_psig",   "line_mawp_psig",
    "line_mawp_governs", "test_pressure_psig", "test_ratio",    "test_pressure_max_psig",
    "flange_od_in", "flange_thickness_in", "bolts",       "bolt_size_in",  "stud_length_in",
    "bolt_circle_in", "flange_weight_lb", "velocity_fps",       "reynolds",    "friction_factor",
    "dp_psi",         "status",          "notes",
};

// The name a schedule line goes by for the line's pipe: "40/40S (STD)",
// "160", "XXS"; "STD" for carbon steel where the file writes "40S" STD.
std::string ScheduleName(const WallCheck& wall);

// The result cells of one line, in the order of kLineResultColumns.
std::vector<std::string> ResultCells(const LineResult& result);

// Where each known column stands in the header (-1: absent).
struct LineListHeader {
    std::array<int, kLineListColumns.size()> index{};
    std::vector<std::string> unknown; // header cells the check does not read (copied through)
    std::string error;                // a required column missing, or one given twice
};
LineListHeader ReadLineListHeader(const std::vector<std::string>& cells);

// One row's cells as a line, the numbers read by the field rule (a unit
// may follow a number); the text of the first bad cell, or empty.
std::string ReadLineRow(const std::vector<std::string>& cells, const LineListHeader& header, LineInput& line);

class CsvRows;

struct LineListRun {
    // Every line after the header: the rows checked, each counted under its
    // status, and the empty lines.
    long long rows = 0, ok = 0, check = 0, incomplete = 0, bad = 0, empty = 0;
    char separator = ','; // as found from the header
    std::string error;    // the list cannot be used (no header, a required column missing, a read failure)
    bool writeFailed = false; // the result could not be written on (the writer knows why)
};

// Receives the result list a piece at a time; false when it cannot be written.
using LineListWrite = std::function<bool(std::string_view)>;

// Checks every row of a line list as it is read and hands the result list
// (the input cells, then the result columns) to `write`, a piece at a time,
// so memory stays the same whatever the length of the list. A row whose
// result rests on a damaged record of a data file reads "check"; every
// row that is not "ok" names its line in its notes. `progress`, when
// given, gets the separator found and then a line every `progressEvery` rows.
// The rows are checked in batches on `threads` threads (0: LineListThreads()),
// the result the same whatever their number.
LineListRun CheckLineList(CsvRows& rows, LineChecker& checker, const LineListWrite& write,
                          std::ostream* progress = nullptr, long long progressEvery = 10000, unsigned threads = 0);
// The threads the check runs on: the processors the program may use, at most eight.
unsigned LineListThreads();
// The same over a text held in memory, the result appended to `out`.
LineListRun CheckLineList(std::string_view text, LineChecker& checker, std::string& out,
                          std::ostream* progress = nullptr, long long progressEvery = 10000);

// Reads the rows and writes them back with the same reader and writer and
// nothing checked: what the check costs beyond its file handling.
long long CopyLineList(std::string_view text, std::string& out);
long long CopyLineList(CsvRows& rows, const LineListWrite& write);

// A cell as a spreadsheet may open it safely: bytes that are not UTF-8
// become U+FFFD, NUL bytes are dropped, and a text that would start a
// formula (=, +, -, @, tab, CR) and is not a number gets a leading
// apostrophe. Returns what was changed that the row's notes should say
// (0: nothing; kReplacedBytes, kDroppedNul).
inline constexpr int kReplacedBytes = 1, kDroppedNul = 2;
int SafeCell(std::string& cell);

// Every fault found in the data files the check reads, with file and line.
std::vector<DataDamage> LineCheckDataDamage(const LineCheckData& data);

// zentrova --line-list LINES [--out RESULT]: exit code 0 when the list was
// read (bad rows included), 2 when it could not be read or lacks a required
// column (or the data files are missing), 1 when RESULT could not be written.
// LINES may be a pipe (a FIFO, "<(...)", "-" for standard input). Without
// `outPath` the result goes to `out`; messages and progress to `err`.
int RunLineListCommand(const std::string& linesPath, const std::string& outPath, std::ostream& out,
                       std::ostream& err);

} // namespace zentrova
