#include "linecheck/CsvRows.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unistd.h>

namespace zentrova {

namespace {
constexpr std::size_t kBlock = 64 * 1024;

// The separator a header line is written with: the one of comma, semicolon
// and tab that stands most often outside quotes; a comma on a tie or when
// none stands.
char findSeparator(std::string_view line)
{
    std::size_t comma = 0, semicolon = 0, tab = 0;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted)
            comma += c == ',', semicolon += c == ';', tab += c == '\t';
    }
    if (semicolon > comma && semicolon >= tab)
        return ';';
    if (tab > comma && tab > semicolon)
        return '\t';
    return ',';
}
} // namespace

CsvRows::CsvRows(std::string_view text, char separator)
    : m_text(text)
    , m_eof(true)
    , m_sep(separator)
{
}

CsvRows::CsvRows(int fd, char separator)
    : m_fd(fd)
    , m_sep(separator)
{
}

bool CsvRows::fill()
{
    if (m_fd < 0 || m_eof)
        return false;
    // Keep what is not yet taken at the front, then read one block more.
    const std::size_t kept = m_text.size() - m_start;
    if (m_start > 0 && kept > 0)
        std::memmove(m_buf.data(), m_buf.data() + m_start, kept);
    m_start = 0;
    if (m_buf.size() < kept + kBlock)
        m_buf.resize(kept + kBlock);
    for (;;) {
        const ssize_t n = ::read(m_fd, m_buf.data() + kept, kBlock);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_failure = std::string("it could not be read further: ") + std::strerror(errno);
            m_eof = true;
            m_text = std::string_view(m_buf.data(), kept);
            return false;
        }
        if (n == 0)
            m_eof = true;
        m_text = std::string_view(m_buf.data(), kept + static_cast<std::size_t>(n));
        return n > 0;
    }
}

bool CsvRows::nextLine(std::string_view& line)
{
    if (m_skipRest) {
        // Skip the rest of the long line, up to its end.
        m_skipRest = false;
        std::size_t skipped = 0;
        for (;;) {
            const std::size_t at = m_text.find_first_of("\r\n", m_start);
            if (at != std::string_view::npos) {
                m_skipLF = m_text[at] == '\r';
                m_start = at + 1;
                break;
            }
            skipped += m_text.size() - m_start;
            m_start = m_text.size();
            if (skipped > kMaxSkipBytes) {
                m_failure = "line " + std::to_string(m_line) + " runs on for more than "
                            + std::to_string(kMaxSkipBytes / (1024 * 1024)) + " MB with no line end";
                return false;
            }
            if (!fill())
                return false;
        }
    }
    std::size_t scan = m_start;
    for (;;) {
        if (m_skipLF) {
            if (m_start == m_text.size() && !fill() && m_start == m_text.size())
                return false;
            if (m_text[m_start] == '\n')
                ++m_start;
            m_skipLF = false;
            scan = m_start;
        }
        const std::size_t at = m_text.find_first_of("\r\n", scan);
        if (at != std::string_view::npos) {
            line = m_text.substr(m_start, at - m_start);
            m_start = at + 1;
            if (m_text[at] == '\r') {
                if (m_start < m_text.size()) {
                    if (m_text[m_start] == '\n')
                        ++m_start;
                } else {
                    m_skipLF = true;
                }
            }
            return true;
        }
        if (m_text.size() - m_start > kMaxLineBytes) {
            line = m_text.substr(m_start);
            m_start = m_text.size();
            m_skipRest = true;
            return true; // too long: the caller sees its length
        }
        scan = m_text.size();
        const std::size_t before = m_start;
        if (!fill()) {
            if (m_start < m_text.size()) {
                line = m_text.substr(m_start);
                m_start = m_text.size();
                return true; // the last line, with no line end
            }
            return false;
        }
        scan -= before; // the kept bytes moved to the front
    }
}

void CsvRows::splitCells(std::string_view line, std::vector<std::string>& cells)
{
    std::size_t count = 0;
    std::size_t p = 0;
    const std::size_t n = line.size();
    for (;;) {
        if (cells.size() <= count)
            cells.emplace_back();
        std::string& cell = cells[count++];
        cell.clear();
        if (p < n && line[p] == '"') {
            // Quoted cell: runs to the closing quote; "" is one quote. Text
            // after the closing quote up to the separator is kept as well.
            ++p;
            for (;;) {
                const std::size_t q = line.find('"', p);
                if (q == std::string_view::npos) {
                    cell.append(line.substr(p));
                    p = n;
                    m_unclosed = true;
                    break;
                }
                cell.append(line.substr(p, q - p));
                p = q + 1;
                if (p < n && line[p] == '"') {
                    cell += '"';
                    ++p;
                    continue;
                }
                break;
            }
        }
        std::size_t end = line.find(m_sep, p);
        if (end == std::string_view::npos)
            end = n;
        cell.append(line.substr(p, end - p));
        if (end >= n)
            break;
        p = end + 1;
    }
    cells.resize(count);
}

bool CsvRows::next(std::vector<std::string>& cells)
{
    m_unclosed = false;
    std::string_view line;
    if (!nextLine(line)) {
        cells.clear();
        m_tooLong = false;
        return false;
    }
    ++m_line;
    m_tooLong = line.size() > kMaxLineBytes;
    if (m_tooLong) {
        cells.clear();
        if (m_first && m_sep == 0)
            m_sep = ',';
        m_first = false;
        return true;
    }
    if (m_first) {
        m_first = false;
        if (line.size() >= 2 && ((line[0] == '\xFF' && line[1] == '\xFE') || (line[0] == '\xFE' && line[1] == '\xFF')))
            m_utf16 = true;
        if (line.substr(0, 3) == "\xEF\xBB\xBF")
            line.remove_prefix(3);
        if (m_sep == 0)
            m_sep = findSeparator(line);
    }
    splitCells(line, cells);
    return true;
}

const char* SeparatorName(char separator)
{
    switch (separator) {
    case ';': return "semicolon";
    case '\t': return "tab";
    default: return "comma";
    }
}

namespace {
// Whether any of the 8 bytes at p is a comma, a quote, a CR or an LF: a byte
// equal to c is a zero byte of w ^ (c in every byte), and
// (v - 0x01..) & ~v & 0x80.. is not 0 exactly when v has a zero byte.
bool hasCsvSpecial8(const char* p)
{
    std::uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    constexpr std::uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
    auto hasZero = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    return (hasZero(w ^ (ones * ',')) | hasZero(w ^ (ones * '"')) | hasZero(w ^ (ones * '\r'))
            | hasZero(w ^ (ones * '\n')))
           != 0;
}
} // namespace

void WriteCsvCell(std::string& out, std::string_view cell)
{
    bool quote = !cell.empty()
                 && (cell.front() == ' ' || cell.back() == ' ' || cell.front() == '\t' || cell.back() == '\t');
    std::size_t i = 0;
    for (; !quote && i + 8 <= cell.size(); i += 8)
        quote = hasCsvSpecial8(cell.data() + i);
    for (; !quote && i < cell.size(); ++i)
        quote = cell[i] == ',' || cell[i] == '"' || cell[i] == '\r' || cell[i] == '\n';
    if (!quote) {
        out.append(cell);
        return;
    }
    out += '"';
    // Each quote doubled: the text up to and with it, then one more.
    for (std::size_t q = cell.find('"'); q != std::string_view::npos; q = cell.find('"')) {
        out.append(cell.substr(0, q + 1));
        out += '"';
        cell.remove_prefix(q + 1);
    }
    out.append(cell);
    out += '"';
}

void WriteCsvRow(std::string& out, const std::vector<std::string>& cells)
{
    bool first = true;
    for (const std::string& cell : cells) {
        if (!first)
            out += ',';
        first = false;
        WriteCsvCell(out, cell);
    }
    out += '\n';
}

} // namespace zentrova
