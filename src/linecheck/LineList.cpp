#include "linecheck/LineList.h"

#include "common/RecordCheck.h"

#include "common/AtomicFile.h"
#include "common/FieldReading.h"
#include "common/ShortestNumber.h"
#include "common/TextTrim.h"
#include "linecheck/CsvRows.h"

#include "common/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <future>
#include <memory>
#include <sched.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zentrova {

namespace {

enum Col {
    kTag, kNps, kPressure, kTemperature, kMaterial, kGroup, kFlangeType, kCorrosion, kMill, kJoint,
    kProductForm, kThreaded, kFlow, kLength, kLD, kK, kRoughness, kSpVol, kViscosity, kTestTemperature,
};

// The units the columns are read in, found once.
struct ColumnUnits {
    const Unit& psi = FieldUnit("psi");
    const Unit& F = FieldUnit("F");
    const Unit& in = FieldUnit("in");
    const Unit& gpm = FieldUnit("gpm");
    const Unit& ft = FieldUnit("ft");
    const Unit& ft3lb = FieldUnit("ft3/lb");
    const Unit& cP = FieldUnit("cP");
};
const ColumnUnits& columnUnits()
{
    static const ColumnUnits units;
    return units;
}

// The result cells of one line but its status and notes, in the order of
// kLineResultColumns, each handed to `put` as a number (an optional one
// with no value is an empty cell) or as a text.
template <typename Put>
void putResultCells(const LineResult& r, Put&& put)
{
    const WallCheck* w = r.chosen();
    const std::string schedule = w ? ScheduleName(*w) : std::string();
    const std::optional<double> none;
    put(r.flangeClass);
    put(r.rating);
    put(std::string_view(r.ratingsEdition));
    put(r.stress);
    put(r.y);
    put(r.jointFactor);
    put(r.weldFactor);
    put(r.threadDepth);
    put(r.tPressure);
    put(r.tMinNominal);
    put(std::string_view(schedule));
    put(w ? std::optional<double>(w->wall) : none);
    put(w ? std::optional<double>(w->insideDia) : none);
    put(w ? w->mawp : none);
    put(r.lineMawp);
    put(std::string_view(r.lineMawpGoverns));
    put(r.testPressure);
    put(r.testRatio);
    put(r.testPressureMax);
    put(r.flangeOD);
    put(r.flangeThickness);
    put(r.bolts);
    put(r.boltSize);
    put(r.studLength);
    put(r.boltCircle);
    put(r.flangeWeight);
    put(r.velocity);
    put(r.reynolds);
    put(r.frictionFactor);
    put(r.pressureDrop);
}

// A number cell: the shortest text that reads back as the same value.
template <typename T>
void appendNumber(std::string& out, const std::optional<T>& v)
{
    if (!v)
        return;
    if constexpr (std::is_floating_point_v<T>) {
        AppendShortest(out, *v);
    } else {
        char buf[32];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, *v).ptr);
    }
}

// The value of a text of digits with at most one point, digit first, of up
// to 20 characters; none for any other text.
std::optional<double> plainDecimal(std::string_view t)
{
    if (t.empty() || t.size() > 20 || t.front() < '0' || t.front() > '9')
        return std::nullopt;
    int points = 0;
    for (const char c : t) {
        if (c == '.')
            ++points;
        else if (c < '0' || c > '9')
            return std::nullopt;
    }
    if (points > 1)
        return std::nullopt;
    // Up to 15 digits: the digits as a whole number over a power of ten,
    // both exact in a double and the quotient rounded once, is the correctly
    // rounded value, as from_chars gives it.
    if (t.size() - static_cast<std::size_t>(points) <= 15) {
        constexpr double kTens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        std::uint64_t digits = 0;
        int decimals = -1;
        for (const char c : t) {
            if (c == '.') {
                decimals = 0;
                continue;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (decimals >= 0)
                ++decimals;
        }
        return static_cast<double>(digits) / kTens[decimals < 0 ? 0 : decimals];
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return v;
}

// A numeric cell by the field rule. Empty cells keep the line's default.
struct NumberCell {
    const std::vector<std::string>& cells;
    const LineListHeader& header;
    std::string error;

    std::string_view text(int col) const
    {
        const int i = header.index[static_cast<std::size_t>(col)];
        return i < 0 || i >= static_cast<int>(cells.size()) ? std::string_view() : std::string_view(cells[static_cast<std::size_t>(i)]);
    }
    // Reads into `value`; false when the cell is empty (value unchanged) or bad (error set).
    // `u`: the column's unit; none for a plain number.
    bool read(int col, const Unit* u, double& value)
    {
        if (!error.empty())
            return false;
        std::string_view t = TrimBlanks(text(col));
        // A percentage may carry its sign ("12.5 %").
        if (!u && !t.empty() && t.back() == '%')
            t = TrimBlanks(t.substr(0, t.size() - 1));
        if (t.empty())
            return false;
        // Most cells are plain decimals (digits and at most one point): the
        // field rule reads them as they stand, so they skip its unit search.
        if (const std::optional<double> plain = plainDecimal(t)) {
            value = *plain;
            return true;
        }
        const FieldReading r = u ? ReadField(t, u->quantity, u) : ReadPlainField(t);
        if (r.status == FieldStatus::Empty)
            return false;
        if (r.status != FieldStatus::Ok) {
            error = FieldReadingMessage(kLineListColumns[static_cast<std::size_t>(col)], t, r, u);
            return false;
        }
        value = r.value;
        return true;
    }
    std::optional<double> optional(int col, const Unit* unit)
    {
        double v = 0;
        if (read(col, unit, v))
            return v;
        return std::nullopt;
    }
};

} // namespace

std::string ScheduleName(const WallCheck& w)
{
    if (!w.name.empty())
        return w.name;
    if (w.schedule.empty())
        return w.weightClass;
    if (w.weightClass.empty())
        return w.schedule;
    return w.schedule + " (" + w.weightClass + ")";
}

std::vector<std::string> ResultCells(const LineResult& r)
{
    std::vector<std::string> cells;
    cells.reserve(kLineResultColumns.size());
    putResultCells(r, [&cells](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string_view>) {
            cells.emplace_back(v);
        } else {
            cells.emplace_back();
            appendNumber(cells.back(), v);
        }
    });
    cells.push_back(r.status());
    cells.push_back(r.notesText());
    return cells;
}

LineListHeader ReadLineListHeader(const std::vector<std::string>& cells)
{
    LineListHeader h;
    h.index.fill(-1);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string name = AsciiLower(TrimBlanks(cells[i]));
        bool known = false;
        for (std::size_t k = 0; k < kLineListColumns.size(); ++k) {
            if (name != kLineListColumns[k])
                continue;
            known = true;
            if (h.index[k] >= 0 && h.error.empty())
                h.error = "the column " + name + " is given twice";
            h.index[k] = static_cast<int>(i);
        }
        if (!known)
            h.unknown.push_back(cells[i]);
    }
    if (!h.error.empty())
        return h;
    std::string missing;
    for (int k = 0; k < kRequiredLineListColumns; ++k)
        if (h.index[static_cast<std::size_t>(k)] < 0)
            missing += (missing.empty() ? "" : ", ") + std::string(kLineListColumns[static_cast<std::size_t>(k)]);
    if (!missing.empty())
        h.error = "the required column(s) " + missing + " are missing (the header row names tag, nps, "
                  "pressure_psig, temperature_f and material)";
    return h;
}

std::string ReadLineRow(const std::vector<std::string>& cells, const LineListHeader& header, LineInput& line)
{
    line = LineInput{};
    const ColumnUnits& units = columnUnits();
    NumberCell n{cells, header, {}};
    line.tag = std::string(n.text(kTag));
    line.nps = std::string(TrimBlanks(n.text(kNps)));
    line.material = std::string(TrimBlanks(n.text(kMaterial)));
    line.group = std::string(TrimBlanks(n.text(kGroup)));
    for (int col : {kNps, kMaterial})
        if (TrimBlanks(n.text(col)).empty())
            return std::string("no ") + kLineListColumns[static_cast<std::size_t>(col)] + " given";
    if (!n.read(kPressure, &units.psi, line.pressure) && n.error.empty())
        return "no pressure_psig given";
    if (!n.read(kTemperature, &units.F, line.temperature) && n.error.empty())
        return "no temperature_f given";
    if (!n.error.empty())
        return n.error;
    const std::string_view type = TrimBlanks(n.text(kFlangeType));
    if (!type.empty()) {
        const std::optional<FlangeType> t = FlangeTypeFromText(type);
        if (!t)
            return "flange_type: \"" + std::string(type)
                   + "\" is not a flange type (weld neck, socket weld, slip on, lap joint, threaded, blind)";
        line.flangeType = *t;
    }
    n.read(kCorrosion, &units.in, line.corrosion);
    n.read(kMill, nullptr, line.millTolerancePct);
    line.jointFactor = n.optional(kJoint, nullptr);
    if (!n.error.empty())
        return n.error;
    const std::string_view form = TrimBlanks(n.text(kProductForm));
    if (!form.empty()) {
        line.productForm = ProductFormFromText(form);
        if (!line.productForm)
            return "product_form: \"" + std::string(form)
                   + "\" is not a product form (seamless, ERW, EFW single butt, EFW double butt, furnace butt welded)";
    }
    const std::string threaded = AsciiLower(TrimBlanks(n.text(kThreaded)));
    if (!threaded.empty()) {
        if (threaded == "yes" || threaded == "y" || threaded == "true" || threaded == "1")
            line.threaded = true;
        else if (threaded == "no" || threaded == "n" || threaded == "false" || threaded == "0")
            line.threaded = false;
        else
            return "threaded: \"" + std::string(TrimBlanks(n.text(kThreaded))) + "\" is not yes or no";
    }
    line.flow = n.optional(kFlow, &units.gpm);
    n.read(kLength, &units.ft, line.length);
    double ld = 0;
    if (n.read(kLD, nullptr, ld)) {
        if (ld != std::floor(ld) || ld < 0 || ld > 32767)
            return "ld_total: \"" + std::string(TrimBlanks(n.text(kLD))) + "\" is not a whole number of pipe diameters "
                   "from 0 to 32767";
        line.ldTotal = static_cast<std::int16_t>(ld);
    }
    n.read(kK, nullptr, line.kTotal);
    n.read(kRoughness, &units.in, line.roughness);
    line.spVol = n.optional(kSpVol, &units.ft3lb);
    line.viscosity = n.optional(kViscosity, &units.cP);
    n.read(kTestTemperature, &units.F, line.testTemperature);
    return n.error;
}

namespace {


// A cell a spreadsheet reads as a number: the whole text one decimal number.
bool isNumber(std::string_view t)
{
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    if (t.empty())
        return false;
    double v = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && ptr == t.data() + t.size();
}

const char* const kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// Whether the 8 bytes at p are all ASCII and none is NUL: a byte of 0x80
// or more shows its high bit, and the lowest NUL turns 0xFF when 1 is
// taken from each byte.
bool plainAscii8(const char* p)
{
    std::uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    return ((w | (w - 0x0101010101010101u)) & 0x8080808080808080u) == 0;
}

} // namespace

int SafeCell(std::string& cell)
{
    int changed = 0;
    // The cell as it stands up to its first NUL or byte that is not UTF-8:
    // most cells have none, and nothing is copied.
    std::size_t good = 0;
    while (good < cell.size()) {
        if (good + 8 <= cell.size() && plainAscii8(cell.data() + good)) {
            good += 8;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(cell[good]);
        if (c != 0 && c < 0x80) {
            ++good;
            continue;
        }
        const std::size_t n = c == 0 ? 0 : Utf8SequenceLength(cell, good);
        if (n == 0)
            break;
        good += n;
    }
    if (good < cell.size()) {
        std::string clean;
        clean.reserve(cell.size());
        clean.assign(cell, 0, good);
        for (std::size_t i = good; i < cell.size();) {
            if (cell[i] == '\0') {
                changed |= kDroppedNul;
                ++i;
                continue;
            }
            const std::size_t n = Utf8SequenceLength(cell, i);
            if (n == 0) {
                clean += kReplacement;
                changed |= kReplacedBytes;
                ++i;
                continue;
            }
            clean.append(cell, i, n);
            i += n;
        }
        cell = std::move(clean);
    }
    if (!cell.empty()) {
        const char c = cell.front();
        if ((c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r') && !isNumber(cell))
            cell.insert(cell.begin(), '\'');
    }
    return changed;
}

std::vector<DataDamage> LineCheckDataDamage(const LineCheckData& d)
{
    std::vector<DataDamage> all = d.materials.damages;
    all.insert(all.end(), d.ratings.damages.begin(), d.ratings.damages.end());
    all.insert(all.end(), d.pipes.damages.begin(), d.pipes.damages.end());
    all.insert(all.end(), d.flanges.damages.begin(), d.flanges.damages.end());
    return all;
}

namespace {

// One line of the list as read: its line number, its count among the lines
// after the header (for the progress lines), how it was read and its cells.
struct ReadRow {
    long long line = 0;
    long long count = 0;
    bool tooLong = false, unclosedQuote = false;
    std::vector<std::string> cells;
};

// Lines read together and checked on one thread: their result rows in
// `out`, each status counted.
struct RowBatch {
    std::vector<ReadRow> rows; // rows[0, used) are this batch's; the rest keep their room
    std::size_t used = 0;
    std::string out;
    long long ok = 0, check = 0, incomplete = 0, bad = 0;
    void clear()
    {
        used = 0;
        out.clear();
        ok = check = incomplete = bad = 0;
    }
};

constexpr std::size_t kRowsABatch = 1024;

// Checks one row and writes its result row; what it holds is kept from row
// to row with its room.
struct RowWriter {
    const LineChecker& checker;
    const LineListHeader& header;
    std::size_t width;
    LineInput line{};
    LineResult result{};
    std::string body{}, notes{};

    void write(ReadRow& row, RowBatch& batch)
    {
        std::vector<std::string>& cells = row.cells;
        const long long lineNo = row.line;
        std::string extra, refused;
        if (row.tooLong) {
            refused = "line " + std::to_string(lineNo) + " is longer than " + DescribeSize(CsvRows::kMaxLineBytes)
                      + "; it is not read";
        } else if (row.unclosedQuote) {
            refused = "unclosed quote, line " + std::to_string(lineNo);
        } else if (cells.size() < width) {
            refused = "the row has " + std::to_string(cells.size()) + " cells and the header " + std::to_string(width)
                      + ": a cell is missing";
        } else {
            for (std::size_t i = width; i < cells.size(); ++i)
                if (!TrimBlanks(cells[i]).empty())
                    extra += (extra.empty() ? "" : " | ") + cells[i];
            if (!extra.empty())
                refused = "the row has more cells than the header";
            else
                refused = ReadLineRow(cells, header, line);
        }
        if (refused.empty()) {
            checker.check(line, result);
        } else {
            result.clearKeepingRoom();
            result.inputError = std::move(refused);
        }
        if (!result.inputError.empty())
            ++batch.bad;
        else if (!result.missing.empty())
            ++batch.incomplete;
        else if (!result.checks.empty())
            ++batch.check;
        else
            ++batch.ok;

        cells.resize(width);
        int changed = 0;
        for (std::string& c : cells)
            changed |= SafeCell(c);
        const std::string status = result.status();
        // The notes: the result's, or what is wrong with the row's cells,
        // then what was changed in them; a row that is not ok names its line.
        body.clear();
        if (!extra.empty()) {
            std::string shown = extra;
            SafeCell(shown);
            body = "the row has more cells than the header; extra cells: " + shown;
        } else {
            result.appendNotesText(body);
        }
        if (changed & kReplacedBytes)
            body += std::string(body.empty() ? "" : "; ") + "bytes that are not UTF-8 are written as U+FFFD";
        if (changed & kDroppedNul)
            body += std::string(body.empty() ? "" : "; ") + "NUL bytes are dropped";
        notes.clear();
        if (status != "ok") {
            notes += "line ";
            notes += std::to_string(lineNo);
            if (!body.empty())
                notes += ": ";
        }
        notes += body;
        SafeCell(notes);

        // The row: the input cells, then the results, written as they are
        // found (a number needs no quotes and no apostrophe).
        std::string& out = batch.out;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                out += ',';
            WriteCsvCell(out, cells[i]);
        }
        putResultCells(result, [&out](const auto& v) {
            out += ',';
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string_view>)
                WriteCsvCell(out, v);
            else
                appendNumber(out, v);
        });
        out += ',';
        WriteCsvCell(out, status);
        out += ',';
        WriteCsvCell(out, notes);
        out += '\n';
    }
};

} // namespace

unsigned LineListThreads()
{
    // The processors this program may run on (a container or taskset may
    // allow fewer than the machine has); up to eight: from there on reading
    // and writing the list is the limit.
    unsigned processors = std::thread::hardware_concurrency();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        processors = static_cast<unsigned>(CPU_COUNT(&allowed));
    return std::clamp(processors, 1u, 8u);
}

LineListRun CheckLineList(CsvRows& rows, LineChecker& checker, const LineListWrite& write, std::ostream* progress,
                          long long progressEvery, unsigned threadsAsked)
{
    LineListRun run;
    std::vector<std::string> cells;
    const bool gotHeader = rows.next(cells);
    run.separator = rows.separator();
    if (!rows.readFailure().empty()) {
        run.error = rows.readFailure();
        return run;
    }
    if (rows.tooLong()) {
        run.error = "its first line is longer than " + DescribeSize(CsvRows::kMaxLineBytes)
                    + ": it is not a line list (a CSV text whose first line names the columns)";
        return run;
    }
    if (rows.utf16()) {
        run.error = "it is UTF-16 text; save it as UTF-8 CSV";
        return run;
    }
    if (!gotHeader || (cells.size() == 1 && TrimBlanks(cells[0]).empty())) {
        run.error = "the line list is empty: it needs a header row";
        return run;
    }
    const LineListHeader header = ReadLineListHeader(cells);
    if (!header.error.empty()) {
        run.error = header.error + " (the header was read as " + SeparatorName(run.separator) + "-separated)";
        return run;
    }
    if (progress)
        *progress << "zentrova: the header names " << cells.size() << " columns, separated by "
                  << (run.separator == '\t' ? "tabs" : run.separator == ';' ? "semicolons" : "commas") << std::endl;

    const std::size_t width = cells.size();
    std::string buffer;
    const auto flush = [&] {
        if (!run.writeFailed && !buffer.empty() && !write(buffer))
            run.writeFailed = true;
        buffer.clear();
        return !run.writeFailed;
    };
    // An input column named like a result column is written as input_<name>.
    std::vector<std::string> outRow = cells;
    for (std::string& name : outRow) {
        const std::string key = AsciiLower(TrimBlanks(name));
        for (const char* result : kLineResultColumns)
            if (key == result) {
                name = "input_" + std::string(TrimBlanks(name));
                break;
            }
        SafeCell(name);
    }
    outRow.insert(outRow.end(), kLineResultColumns.begin(), kLineResultColumns.end());
    WriteCsvRow(buffer, outRow);

    // The rows are read here, checked and written by batches on other
    // threads where the machine has more than one processor, and their
    // result rows handed on in the order of the list.
    const unsigned threads = threadsAsked > 0 ? threadsAsked : LineListThreads();
    const std::size_t inFlightMost = threads;
    struct InFlight {
        std::unique_ptr<RowBatch> batch;
        std::future<void> done;
    };
    std::deque<InFlight> inFlight;
    std::vector<std::unique_ptr<RowBatch>> spare; // batches written, kept with their room
    const auto checkBatch = [&checker, &header, width](RowBatch& batch) {
        RowWriter writer{checker, header, width};
        for (std::size_t i = 0; i < batch.used; ++i)
            writer.write(batch.rows[i], batch);
    };
    // The oldest batch in flight: waited for, written and counted.
    const auto writeOldest = [&] {
        InFlight oldest = std::move(inFlight.front());
        inFlight.pop_front();
        if (oldest.done.valid())
            oldest.done.get();
        RowBatch& batch = *oldest.batch;
        run.ok += batch.ok;
        run.check += batch.check;
        run.incomplete += batch.incomplete;
        run.bad += batch.bad;
        // The header first, then the batch's rows as they stand.
        if (flush() && !batch.out.empty() && !write(batch.out))
            run.writeFailed = true;
        if (progress && progressEvery > 0)
            for (std::size_t i = 0; i < batch.used; ++i)
                if (batch.rows[i].count % progressEvery == 0)
                    *progress << "zentrova: " << batch.rows[i].count << " lines checked" << std::endl;
        spare.push_back(std::move(oldest.batch));
    };
    bool more = true;
    while (more && !run.writeFailed) {
        std::unique_ptr<RowBatch> batch;
        if (!spare.empty()) {
            batch = std::move(spare.back());
            spare.pop_back();
        } else {
            batch = std::make_unique<RowBatch>();
        }
        batch->clear();
        while (batch->used < kRowsABatch) {
            if (batch->rows.size() == batch->used)
                batch->rows.emplace_back();
            ReadRow& row = batch->rows[batch->used];
            if (!rows.next(row.cells)) {
                more = false;
                break;
            }
            ++run.rows;
            row.line = rows.line();
            row.count = run.rows;
            row.tooLong = rows.tooLong();
            row.unclosedQuote = rows.unclosedQuote();
            if (!row.tooLong && !row.unclosedQuote && row.cells.size() == 1 && TrimBlanks(row.cells[0]).empty()) {
                ++run.empty; // an empty line holds nothing to write
                continue;
            }
            ++batch->used;
        }
        InFlight next{std::move(batch), {}};
        if (threads > 1)
            next.done = std::async(std::launch::async, checkBatch, std::ref(*next.batch));
        else
            checkBatch(*next.batch);
        inFlight.push_back(std::move(next));
        while (!inFlight.empty() && (inFlight.size() >= inFlightMost || !more) && !run.writeFailed)
            writeOldest();
    }
    // After a failed write the batches still in flight are waited for (their
    // futures' ends) and not written.
    inFlight.clear();
    if (!rows.readFailure().empty())
        run.error = rows.readFailure();
    flush();
    return run;
}

LineListRun CheckLineList(std::string_view text, LineChecker& checker, std::string& out, std::ostream* progress,
                          long long progressEvery)
{
    CsvRows rows(text);
    return CheckLineList(
        rows, checker,
        [&out](std::string_view piece) {
            out.append(piece);
            return true;
        },
        progress, progressEvery);
}

long long CopyLineList(CsvRows& rows, const LineListWrite& write)
{
    std::vector<std::string> cells;
    std::string buffer;
    long long n = 0;
    while (rows.next(cells)) {
        WriteCsvRow(buffer, cells);
        ++n;
        if (buffer.size() >= 256 * 1024) {
            if (!write(buffer))
                return n;
            buffer.clear();
        }
    }
    write(buffer);
    return n;
}

long long CopyLineList(std::string_view text, std::string& out)
{
    CsvRows rows(text);
    return CopyLineList(rows, [&out](std::string_view piece) {
        out.append(piece);
        return true;
    });
}

namespace {

// The line list opened for reading: a file, a pipe or standard input.
struct OpenedList {
    int fd = -1;
    bool owned = false;
    std::string why;
    struct stat st {};
    ~OpenedList()
    {
        if (owned && fd >= 0)
            ::close(fd);
    }
};

void openList(const std::string& path, OpenedList& list, std::ostream& err)
{
    if (path == "-") {
        list.fd = 0;
        if (::fstat(0, &list.st) != 0)
            list.why = "standard input cannot be read";
        return;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        list.why = errno == ENOENT ? "does not exist" : std::string("cannot be opened: ") + std::strerror(errno);
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        list.why = "is a folder, not a line list";
        return;
    }
    // A named pipe's open waits for the program that writes it: say so.
    if (S_ISFIFO(st.st_mode))
        err << "zentrova: " << path << " is a named pipe: waiting for the program that writes it" << std::endl;
    int fd = -1;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        list.why = errno == EACCES || errno == EPERM ? std::string("cannot be read: permission denied")
                                                     : std::string("cannot be opened: ") + std::strerror(errno);
        return;
    }
    list.fd = fd;
    list.owned = true;
    ::fstat(fd, &list.st);
}

} // namespace

int RunLineListCommand(const std::string& linesPath, const std::string& outPath, std::ostream& out, std::ostream& err)
{
    // A file-size limit makes a write fail with its reason instead of
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);

    OpenedList list;
    openList(linesPath, list, err);
    if (list.fd < 0) {
        err << "zentrova: the line list " << linesPath << " " << list.why << "\n";
        return 2;
    }
    if (!outPath.empty()) {
        struct stat target {};
        if (::stat(outPath.c_str(), &target) == 0 && S_ISREG(list.st.st_mode) && target.st_dev == list.st.st_dev
            && target.st_ino == list.st.st_ino) {
            err << "zentrova: --out names the line list itself; choose another file for the result\n";
            return 2;
        }
    }

    LineCheckData data = LoadLineCheckData();
    const bool unusable = data.materials.status == MaterialTable::Status::Missing
                          || data.materials.status == MaterialTable::Status::Unreadable
                          || data.ratings.status != RatingTable::Status::Ok
                          || data.pipes.status == PipeTable::Status::Missing
                          || data.pipes.status == PipeTable::Status::Unreadable || data.flanges.records.empty();
    // Each fault of a data file once, with its file and line; then what the
    // files as a whole lack.
    const std::vector<DataDamage> damage = LineCheckDataDamage(data);
    for (const DataDamage& d : damage)
        err << "zentrova: " << d.text() << "\n";
    for (const std::string& problem : LineCheckDataProblems(data))
        if (damage.empty() || problem.find(" is damaged: ") == std::string::npos)
            err << "zentrova: " << problem << "\n";
    if (unusable) {
        err << "zentrova: the line check needs Matl.csv, Presstmp.csv, Pipesz.csv and flng.CSV (see zentrova --where)\n";
        return 2;
    }
    LineChecker checker(std::move(data));
    checker.setExplain(false);

    std::unique_ptr<AtomicFileWriter> file;
    if (!outPath.empty()) {
        file = std::make_unique<AtomicFileWriter>(outPath);
        if (!file->ok()) {
            err << "zentrova: the result cannot be written to " << outPath << ": " << file->why() << "\n";
            return 1;
        }
    }
    int outErrno = 0;
    const LineListWrite write = [&](std::string_view piece) {
        if (file)
            return file->write(piece);
        errno = 0;
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        out.flush();
        if (!out)
            outErrno = errno;
        return static_cast<bool>(out);
    };
    CsvRows rows(list.fd);
    const LineListRun run = CheckLineList(rows, checker, write, &err);
    if (!run.error.empty()) {
        err << "zentrova: " << linesPath << ": " << run.error << "\n";
        return 2;
    }
    if (file ? (run.writeFailed || !file->commit()) : run.writeFailed) {
        if (file)
            err << "zentrova: the result could not be written to " << outPath << ": " << file->why() << "\n";
        else
            err << "zentrova: the result could not be written to standard output"
                << (outErrno ? std::string(": ") + std::strerror(outErrno) : std::string()) << "\n";
        return 1;
    }
    err << "zentrova: " << run.rows << " lines checked: " << run.ok << " ok, " << run.check << " check, " << run.incomplete
        << " incomplete, " << run.bad << " bad";
    if (run.empty > 0)
        err << ", " << run.empty << " empty";
    err << "\n";
    return 0;
}

} // namespace zentrova
