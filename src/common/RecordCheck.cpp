#include "common/RecordCheck.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zentrova {

namespace {

// Shows a damaged item in a message: at most 24 characters, control and
// non-ASCII bytes as dots, so the message itself stays readable.
std::string quoted(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size() && shown.size() < 24; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        shown += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '.';
    }
    if (text.size() > 24)
        shown += "...";
    return "\"" + shown + "\"";
}

} // namespace

std::size_t Utf8SequenceLength(std::string_view s, std::size_t i)
{
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    std::size_t n = 0;
    unsigned min = 0;
    unsigned cp = 0;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; min = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; min = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; min = 0x10000; }
    else
        return 0;
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (at(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

std::string TextItemProblem(const std::string& item)
{
    for (std::size_t i = 0; i < item.size();) {
        const unsigned char c = static_cast<unsigned char>(item[i]);
        if (c < 0x20 || c == 0x7F) {
            if (c != '\t')
                return "holds a control character";
        }
        const std::size_t n = Utf8SequenceLength(item, i);
        if (n == 0)
            return "is not text (bytes that are not UTF-8)";
        i += n;
    }
    return {};
}

std::optional<double> ReadDataNumber(const std::string& item)
{
    if (item.empty())
        return 0.0;
    const char* first = item.data();
    const char* last = item.data() + item.size();
    if (*first == '+')
        ++first;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string FormatLimit(double value)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

std::string DataDamage::text() const
{
    return file + ", line " + std::to_string(line) + ": " + what;
}

RecordCheck::RecordCheck(std::string fileName)
    : m_fileName(std::move(fileName))
{
}

RecordCheck::RecordCheck(std::string fileName, Numbering numbering)
    : m_fileName(std::move(fileName))
    , m_numbering(numbering)
{
}

void RecordCheck::note(int record, const std::string& where, const std::string& what)
{
    const std::string unit = m_numbering == Numbering::Lines ? "line " : "record ";
    if (m_first.empty())
        m_first = unit + std::to_string(record) + (where.empty() ? ": " : ", " + where + " ") + what + ".";
    if (m_damages.size() < kMaxDamages)
        m_damages.push_back({m_fileName, m_line > 0 ? m_line : record, where.empty() ? what : where + " " + what});
    if (record != m_lastBadRecord) {
        m_lastBadRecord = record;
        ++m_badRecords;
    }
}

void RecordCheck::fail(int record, int item, const std::string& text, const std::string& what)
{
    note(record, "item " + std::to_string(item) + " (" + quoted(text) + ")", what);
}

void RecordCheck::failRecord(int record, const std::string& what)
{
    note(record, {}, what);
}

bool RecordCheck::text(int record, int item, const std::string& value)
{
    const std::string problem = TextItemProblem(value);
    if (problem.empty())
        return true;
    fail(record, item, value, problem);
    return false;
}

std::optional<double> RecordCheck::number(int record, int item, const std::string& value, double low, double high)
{
    const std::optional<double> v = ReadDataNumber(value);
    if (!v) {
        fail(record, item, value, "is not a number");
        return std::nullopt;
    }
    if (*v < low || *v > high) {
        fail(record, item, value, "is outside " + FormatLimit(low) + " to " + FormatLimit(high));
        return std::nullopt;
    }
    return v;
}

std::string RecordCheck::message() const
{
    if (m_badRecords == 0)
        return {};
    std::string text = "The data file " + m_fileName + " is damaged: " + m_first + " ";
    if (m_badRecords == 1)
        return text + "That record is left out.";
    return text + std::to_string(m_badRecords) + " records fail the check and are left out.";
}

} // namespace zentrova
