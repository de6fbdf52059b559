#include "pipedata/PipeTable.h"

#include "common/DataFileReader.h"
#include "common/RecordCheck.h"

#include <algorithm>
#include <map>
#include <optional>

namespace zentrova {

namespace {
// The largest outside diameter a pipe size table holds is 80 in (NPS 80);
// a value over 100 in is not a pipe.
constexpr double kLargestOutsideDia = 100;
constexpr std::size_t kItemsPerLine = 5;

// A line that passed the item checks, held until its size's lines are all read.
struct ReadLine {
    long long line = 0;
    std::string items[3];
    double od = 0;
    double wall = 0;
};

std::string num(double v) { return FormatLimit(v); }

class Reader {
public:
    Reader(PipeTable& table)
        : m_table(table)
    {
    }

    void add(long long line, std::vector<std::string>& items, std::size_t count)
    {
        m_check.setLine(line);
        const int lineNo = static_cast<int>(line);
        const std::string size = !items.empty() && TextItemProblem(items[0]).empty() ? items[0] : std::string();
        if (count != kItemsPerLine) {
            m_check.failRecord(lineNo, "holds " + std::to_string(count) + " items; a line holds 5 (size, schedule, "
                               "weight class, outside diameter, wall)");
            damaged(size);
            return;
        }
        // A line that fails the check is left out: it is never shown and
        // never becomes the default pipe.
        bool good = true;
        for (int k = 0; k < 3; ++k)
            good = m_check.text(lineNo, k + 1, items[static_cast<std::size_t>(k)]) && good;
        const auto od = m_check.number(lineNo, 4, items[3], 0, kLargestOutsideDia);
        if (od && *od <= 0) {
            m_check.fail(lineNo, 4, items[3], "is not an outside diameter greater than 0");
            good = false;
        }
        const auto wall = m_check.number(lineNo, 5, items[4], 0, kLargestOutsideDia);
        if (od && wall && *od > 0 && (*wall <= 0 || *wall * 2 >= *od)) {
            m_check.fail(lineNo, 5, items[4], "is not a wall greater than 0 and less than half the outside diameter "
                         + num(*od));
            good = false;
        }
        if (size != m_size)
            endSize(size, line);
        if (!good || !od || !wall) {
            damaged(size);
            return;
        }
        m_run.push_back({line, {std::move(items[0]), std::move(items[1]), std::move(items[2])}, *od, *wall});
    }

    // The lines of one size, checked against one another: one outside
    // diameter, walls from thin to thick, each size listed once and the
    // sizes from small to large.
    void endSize(const std::string& next, long long nextLine)
    {
        if (!m_run.empty()) {
            const std::string size = m_run.front().items[0];
            // The diameter most of the size's lines give is the size's.
            double od = m_run.front().od;
            std::size_t most = 0;
            for (const ReadLine& l : m_run) {
                std::size_t n = 0;
                for (const ReadLine& k : m_run)
                    n += k.od == l.od;
                if (n > most)
                    most = n, od = l.od;
            }
            const bool again = m_seen.count(size) > 0;
            if (!again && m_lastOD > 0 && od <= m_lastOD) {
                m_check.setLine(m_run.front().line);
                m_check.failRecord(static_cast<int>(m_run.front().line),
                                   "NPS " + size + " (outside diameter " + num(od) + ") comes after NPS " + m_lastSize
                                       + " (" + num(m_lastOD) + "): the sizes run from small to large");
                damaged(size);
            }
            double lastWall = 0;
            long long lastWallLine = 0;
            for (ReadLine& l : m_run) {
                m_check.setLine(l.line);
                const int lineNo = static_cast<int>(l.line);
                if (again) {
                    m_check.failRecord(lineNo, "NPS " + size + " is listed again (first on line "
                                                   + std::to_string(m_seen[size]) + ")");
                    damaged(size);
                    continue;
                }
                if (l.od != od) {
                    m_check.failRecord(lineNo, "the outside diameter " + num(l.od) + " differs from " + num(od)
                                                   + " of the other lines of NPS " + size);
                    damaged(size);
                    continue;
                }
                if (l.wall <= lastWall) {
                    m_check.failRecord(lineNo, "the wall " + num(l.wall)
                                                   + (l.wall == lastWall ? " is given twice" : " is thinner than")
                                                   + " for NPS " + size + " (line " + std::to_string(lastWallLine)
                                                   + "): the walls of a size run from thin to thick");
                    damaged(size);
                    continue;
                }
                lastWall = l.wall;
                lastWallLine = l.line;
                m_table.lines.push_back(MakePipeLine(std::move(l.items[0]), std::move(l.items[1]),
                                                     std::move(l.items[2]), l.od, l.wall));
            }
            if (!again) {
                m_seen.emplace(size, m_run.front().line);
                m_lastOD = od;
                m_lastSize = size;
            }
            m_run.clear();
        }
        m_size = next;
        (void)nextLine;
    }

    void finish()
    {
        endSize(std::string(), 0);
        m_table.damage = m_check.message();
        m_table.damages = m_check.damages();
    }

    // Marks a size whose lines are not all as the file means them.
    void damaged(const std::string& size)
    {
        if (!size.empty() && std::find(m_table.damagedSizes.begin(), m_table.damagedSizes.end(), size)
                                 == m_table.damagedSizes.end())
            m_table.damagedSizes.push_back(size);
    }

    RecordCheck m_check{kPipeTableFile, RecordCheck::Numbering::Lines};

private:
    PipeTable& m_table;
    std::vector<ReadLine> m_run;
    std::string m_size;
    std::map<std::string, long long> m_seen;
    double m_lastOD = 0;
    std::string m_lastSize;
};

PipeTable readLines(DataFileReader& reader)
{
    PipeTable table;
    Reader lines(table);
    std::vector<std::string> items;
    long long line = 0;
    std::size_t count = 0;
    while (reader.nextLine(items, line, count)) {
        count = DataFileReader::CountedItems(items, count, kItemsPerLine);
        if (count < kItemsPerLine && reader.atEnd()) {
            // The last line stops short: the file ends in the middle of it.
            table.status = PipeTable::Status::EndedEarly;
            table.damages.push_back({kPipeTableFile, line, "holds " + std::to_string(count)
                                                             + " items; a line holds 5: the file ends in the middle of it"});
            break;
        }
        lines.add(line, items, count);
    }
    std::vector<DataDamage> last = std::move(table.damages);
    lines.finish();
    table.damages.insert(table.damages.end(), last.begin(), last.end());
    return table;
}
} // namespace

PipeTable LoadPipeTable(std::istream& in)
{
    DataFileReader reader(in);
    return readLines(reader);
}

PipeTable LoadPipeTable(const std::string& path)
{
    DataFileReader reader(path, kPipeTableMaxBytes);
    if (reader.status() != DataFileReader::Status::Ok) {
        PipeTable table;
        table.why = reader.problem();
        table.status = reader.status() == DataFileReader::Status::Missing ? PipeTable::Status::Missing
                                                                          : PipeTable::Status::Unreadable;
        return table;
    }
    return readLines(reader);
}

std::string PipeTableProblem(const PipeTable& table)
{
    const std::string file = "The pipe size file " + kPipeTableFile;
    switch (table.status) {
    case PipeTable::Status::Missing:
        return file + " was not found beside the program or in the current folder, so the table is empty.";
    case PipeTable::Status::Unreadable:
        return file + " could not be opened for reading: it " + table.why + ", so the table is empty.";
    case PipeTable::Status::EndedEarly:
        return (table.damage.empty() ? "" : table.damage + " ") + file
            + " ends in the middle of a line. That line is left out; the lines before it are shown.";
    case PipeTable::Status::Ok:
        break;
    }
    if (!table.damage.empty())
        return table.damage;
    if (table.lines.empty())
        return file + " holds no pipe sizes, so the table is empty.";
    return {};
}

} // namespace zentrova
