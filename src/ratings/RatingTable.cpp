#include "ratings/RatingTable.h"

#include "common/DataFileReader.h"
#include "common/PictureFormat.h"
#include "common/RecordCheck.h"

#include <algorithm>

namespace zentrova {

const std::array<int, kRatingCols> kRatingColWidths = {
    1200, 900, 800, 800, 800, 950, 1100, 1100, 800, 800, 600, 600, 600, 600, 600, 800, 600, 600,
};

const std::array<const char*, kRatingCols> kRatingGroupHeadings = {
    "Mat'l Group", "1.1", "1.2", "1.4", "1.5", "1.7", "1.9", "1.10", "1.13",
    "1.14", "2.1", "2.2", "2.3", "2.3", "2.4", "2.5", "2.6", "2.7",
};

const std::array<const char*, kRatingCols> kRatingMaterialHeadings = {
    "Mat'l", "Carbon\r(Norm)", "Carbon\r(High)", "Carbon\r(Low)", "C-.5Mo", ".5Cr-.5Mo",
    "1.25Cr-.5Mo", "2.25Cr-1Mo", "5Cr-.5Mo", "9Cr-1Mo", "304", "316", "304L", "316L",
    "321", "347/348", "309", "310",
};

namespace {
// A file far longer than any rating table is read no further than this, so
// a wrong file chosen by mistake cannot exhaust memory.
constexpr std::size_t kMaxRows = 100000;

// A rating is a pressure of 0 to 20,000 psig; an empty item is no rating.
constexpr double kHighestRating = 20000;

// Checks a row as read; a row that fails keeps its temperature label (when
// that is text) and loses every rating, so none of its values is shown or
// can become the default pressure.
bool checkRow(RatingRow& row, int got, int rowNo, RecordCheck& check)
{
    bool good = check.text(rowNo, 1, row[0]);
    for (int k = 1; k < got; ++k) {
        const std::string& item = row[static_cast<std::size_t>(k)];
        if (!item.empty())
            good = check.number(rowNo, k + 1, item, 0, kHighestRating).has_value() && good;
    }
    if (good)
        return true;
    if (!TextItemProblem(row[0]).empty())
        row[0].clear();
    for (int k = 1; k < kRatingItems; ++k)
        row[static_cast<std::size_t>(k)].clear();
    return false;
}

// The temperature a row's label gives ("-20 to 100": 100, its upper end)
// and the lowest it holds (-20); no value for a label that is not one.
bool labelTemperatures(const std::string& label, double& low, double& high)
{
    const std::size_t to = label.find(" to ");
    const auto a = ReadDataNumber(to == std::string::npos ? label : label.substr(0, to));
    const auto b = ReadDataNumber(to == std::string::npos ? label : label.substr(to + 4));
    if (label.empty() || !a || !b)
        return false;
    low = *a;
    high = *b;
    return true;
}

std::string num(double v) { return FormatLimit(v); }

RatingTable readRows(DataFileReader& reader)
{
    RatingTable table;
    RecordCheck check(kRatingFile, RecordCheck::Numbering::Lines);
    std::vector<std::string> items;
    long long line = 0;
    std::size_t count = 0;
    // Where each row stands: its temperature, its line, the block it
    // belongs to, and whether it is damaged.
    std::vector<double> temps;
    std::vector<long long> lines;
    std::vector<int> blocks;
    std::vector<bool> bad;
    double firstLow = 0;
    while (table.rows.size() < kMaxRows && reader.nextLine(items, line, count)) {
        count = DataFileReader::CountedItems(items, count, kRatingItems);
        check.setLine(line);
        const int lineNo = static_cast<int>(line);
        RatingRow row;
        const int got = static_cast<int>(std::min<std::size_t>(count, kRatingItems));
        for (int k = 0; k < got; ++k)
            row[static_cast<std::size_t>(k)] = std::move(items[static_cast<std::size_t>(k)]);
        const bool last = count < kRatingItems && reader.atEnd();
        bool good = checkRow(row, got, lineNo, check);
        if (count != kRatingItems && !last) {
            check.failRecord(lineNo, "holds " + std::to_string(count) + " items; a row holds 18 (the temperature and "
                                     "17 ratings)");
            for (int k = 1; k < kRatingItems; ++k)
                row[static_cast<std::size_t>(k)].clear();
            good = false;
        }
        double low = 0, high = 0;
        const bool hasTemp = labelTemperatures(row[0], low, high);
        if (table.rows.empty() && hasTemp)
            firstLow = low;
        int block = blocks.empty() ? 0 : blocks.back();
        if (hasTemp && !temps.empty()) {
            const std::size_t prev = temps.size() - 1;
            if (high == temps[prev] && lines[prev] > 0) {
                // The same temperature again: the row is left out, so the
                // blocks after it stay where they belong, and the row it
                // repeats is to be checked.
                check.failRecord(lineNo, "the temperature " + row[0] + " is given twice (line "
                                             + std::to_string(lines[prev]) + ")");
                bad[prev] = true;
                continue;
            }
            if (high < temps[prev]) {
                if (low == firstLow) {
                    ++block; // the next class begins again at the lowest temperature
                } else {
                    check.failRecord(lineNo, "the temperature " + row[0] + " comes after " + num(temps[prev])
                                                 + " (line " + std::to_string(lines[prev])
                                                 + "): the temperatures of a class run from low to high");
                    for (int k = 1; k < kRatingItems; ++k)
                        row[static_cast<std::size_t>(k)].clear();
                    good = false;
                }
            } else if (good && blocks.back() == block) {
                // Within a class a rating falls as the temperature rises.
                const RatingRow& before = table.rows[prev];
                for (int k = 1; k < got; ++k) {
                    const auto now = ReadDataNumber(row[static_cast<std::size_t>(k)]);
                    const auto then = ReadDataNumber(before[static_cast<std::size_t>(k)]);
                    if (row[static_cast<std::size_t>(k)].empty() || before[static_cast<std::size_t>(k)].empty()
                        || !now || !then || *now <= *then)
                        continue;
                    check.failRecord(lineNo, "the rating " + row[static_cast<std::size_t>(k)] + " psig of group "
                                                 + kRatingGroupHeadings[static_cast<std::size_t>(k)] + " at "
                                                 + row[0] + " is above " + before[static_cast<std::size_t>(k)]
                                                 + " psig at " + before[0] + " (line "
                                                 + std::to_string(lines[prev])
                                                 + "): a rating falls as the temperature rises");
                    good = false;
                    break;
                }
            }
        }
        temps.push_back(hasTemp ? high : (temps.empty() ? 0 : temps.back()));
        lines.push_back(hasTemp ? line : 0);
        blocks.push_back(block);
        bad.push_back(!good);
        table.rows.push_back(std::move(row));
        if (last) {
            table.endedInRow = true;
            break;
        }
    }
    // The temperatures a damaged row bears on: from the row before it to
    // the row after it in its class.
    for (std::size_t i = 0; i < bad.size(); ++i) {
        if (!bad[i])
            continue;
        const double lo = i > 0 && blocks[i - 1] == blocks[i] ? temps[i - 1] : temps[i];
        const double hi = i + 1 < temps.size() && blocks[i + 1] == blocks[i] ? temps[i + 1] : temps[i];
        table.damagedSpans.emplace_back(std::min(lo, hi), std::max(lo, hi));
    }
    table.damage = check.message();
    table.damages = check.damages();
    return table;
}
} // namespace

RatingTable LoadRatingFile(std::istream& in)
{
    DataFileReader reader(in);
    return readRows(reader);
}

RatingTable LoadRatingFile(const std::string& path)
{
    DataFileReader reader(path, kRatingMaxBytes);
    switch (reader.status()) {
    case DataFileReader::Status::Missing: {
        RatingTable table;
        table.status = RatingTable::Status::Missing;
        return table;
    }
    case DataFileReader::Status::Unreadable: {
        RatingTable table;
        table.status = RatingTable::Status::Unreadable;
        table.why = reader.problem();
        return table;
    }
    case DataFileReader::Status::Ok:
        break;
    }
    return readRows(reader);
}

std::string RatingFileProblem(const RatingTable& table)
{
    const std::string file = kRatingFile;
    switch (table.status) {
    case RatingTable::Status::Missing:
        return "The rating file " + file + " was not found beside the program or in the current folder, so the "
               "table is empty.";
    case RatingTable::Status::Unreadable:
        return "The rating file " + file + " could not be opened for reading: it " + table.why
            + ", so the table is empty.";
    case RatingTable::Status::Ok:
        break;
    }
    std::string text = table.damage;
    if (!table.complete())
        text += (text.empty() ? "" : " ") + ("The rating file " + file + " holds " + std::to_string(table.fullRows())
                 + " of the " + std::to_string(kRatingFileRows) + " lines of the seven classes. "
                 "The ratings it does not hold are left empty.");
    return text;
}

std::optional<ClassBlock> ClassRows(int pressureClass)
{
    // Class 150 comes first with its 14 rows; every later class has 24.
    int first = 0;
    for (int c : kRatingClasses) {
        const int rows = (c == 150) ? kClass150Rows : kClassRows;
        if (c == pressureClass)
            return ClassBlock{first, first + rows - 1};
        first += rows;
    }
    return std::nullopt;
}

RatingGrid FillRatingGrid(const RatingTable& table, int pressureClass)
{
    RatingGrid grid;
    const std::optional<ClassBlock> block = ClassRows(pressureClass);
    if (!block)
        return grid;
    grid.rows = block->rows() + kRatingFixedRows;
    grid.data.resize(static_cast<std::size_t>(block->rows()));
    for (int r = 0; r < block->rows(); ++r) {
        const std::size_t fileRow = static_cast<std::size_t>(block->first + r);
        if (fileRow < table.rows.size())
            grid.data[static_cast<std::size_t>(r)] = table.rows[fileRow];
    }
    return grid;
}

std::string RatingCaption(int pressureClass)
{
    return "Pressure-Temperature Rating - Class " + FormatPicture(pressureClass, "#00");
}

} // namespace zentrova
