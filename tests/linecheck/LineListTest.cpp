// The line list: its CSV rows, its columns and the batch run over a list
// with good and bad rows.
#include "linecheck/CsvRows.h"
#include "linecheck/LineList.h"

#include "common/FieldReading.h"
#include "common/FileLookup.h"
#include "flow/FlowCalc.h"
#include "support/DamagedData.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace zentrova {
namespace {

std::vector<std::vector<std::string>> allRows(std::string_view text)
{
    CsvRows rows(text);
    std::vector<std::vector<std::string>> out;
    std::vector<std::string> cells;
    while (rows.next(cells))
        out.push_back(cells);
    return out;
}

TEST(CsvRowsTest, QuotesLineEndsAndMark)
{
    const auto rows = allRows("\xEF\xBB\xBFtag,notes\r\n\"L-1, east\",\"say \"\"hi\"\"\"\rL-2,\n\nlast,x");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"tag", "notes"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"L-1, east", "say \"hi\""}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"L-2", ""}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{""}));
    EXPECT_EQ(rows[4], (std::vector<std::string>{"last", "x"}));

    // What the writer writes, the reader reads back unchanged.
    std::string text;
    const std::vector<std::string> cells = {"a,b", "q\"uote", " padded ", "", "plain"};
    WriteCsvRow(text, cells);
    EXPECT_EQ(text, "\"a,b\",\"q\"\"uote\",\" padded \",,plain\n");
    EXPECT_EQ(allRows(text), (std::vector<std::vector<std::string>>{cells}));
}

// Each separator is found from the header row; a quote left open spoils
// only its own line; a line past the limit is a row of its own, and the
// lines after it are read.
TEST(CsvRowsTest, SeparatorUnclosedQuoteAndLongLine)
{
    struct Case {
        const char* what;
        std::string text;
        char separator;
        std::vector<std::string> second; // the cells of line 2
    };
    const Case cases[] = {
        {"comma", "a,b;c\n1,2;3\n", ',', {"1", "2;3"}},
        {"semicolon", "a;b;c\n1,5;\"x;y\";3\n", ';', {"1,5", "x;y", "3"}},
        {"tab", "a\tb\tc\n1\t2, 3\t\n", '\t', {"1", "2, 3", ""}},
        {"quoted commas do not count", "\"a,b,c\";d\n1;2\n", ';', {"1", "2"}},
        {"one column", "tag\nL-1\n", ',', {"L-1"}},
    };
    for (const Case& c : cases) {
        CsvRows rows(c.text);
        std::vector<std::string> cells;
        ASSERT_TRUE(rows.next(cells)) << c.what;
        EXPECT_EQ(rows.separator(), c.separator) << c.what;
        ASSERT_TRUE(rows.next(cells)) << c.what;
        EXPECT_EQ(cells, c.second) << c.what;
    }

    std::string text = "a,b\n1,2\n\"open,3\n4,5\r\n";
    text += std::string(CsvRows::kMaxLineBytes + 10, 'x') + "\n6,\"7\"\n";
    CsvRows rows(text);
    std::vector<std::string> cells;
    struct Seen { long long line; bool open; bool tooLong; std::vector<std::string> cells; };
    std::vector<Seen> seen;
    while (rows.next(cells))
        seen.push_back({rows.line(), rows.unclosedQuote(), rows.tooLong(), cells});
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_TRUE(seen[2].open);
    EXPECT_EQ(seen[2].line, 3);
    EXPECT_EQ(seen[3].cells, (std::vector<std::string>{"4", "5"}));
    EXPECT_FALSE(seen[3].open);
    EXPECT_TRUE(seen[4].tooLong);
    EXPECT_TRUE(seen[4].cells.empty());
    EXPECT_EQ(seen[5].line, 6);
    EXPECT_EQ(seen[5].cells, (std::vector<std::string>{"6", "7"}));
}

// Read from a descriptor in blocks, a line split across blocks and a CRLF
// split between two reads come out whole.
TEST(CsvRowsTest, ReadsAPipeInBlocks)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::string text = "tag;nps\r";
    for (int i = 0; i < 20000; ++i)
        text += "\nL-" + std::to_string(i) + ";" + std::to_string(i % 7) + "\r";
    std::thread writer([&] {
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t n = std::min<std::size_t>(4093, text.size() - at);
            if (::write(fds[1], text.data() + at, n) != static_cast<ssize_t>(n))
                break;
            at += n;
        }
        ::close(fds[1]);
    });
    CsvRows rows(fds[0]);
    std::vector<std::string> cells;
    long long n = 0;
    bool allRight = true;
    while (rows.next(cells)) {
        if (n > 0)
            allRight = allRight && cells == std::vector<std::string>{"L-" + std::to_string(n - 1), std::to_string((n - 1) % 7)};
        ++n;
    }
    writer.join();
    ::close(fds[0]);
    EXPECT_EQ(n, 20001);
    EXPECT_TRUE(allRight);
    EXPECT_EQ(rows.separator(), ';');
}

TEST(LineListTest, FullPrecisionReadsBack)
{
    for (double v : {0.1, 0.12077749, 1126.7170859700571, 136370.0, 1e-7, 740.0})
        EXPECT_EQ(std::stod(FullPrecision(v)), v);
    EXPECT_EQ(FullPrecision(740), "740");
}

// A cell as the result list writes it: bad bytes and NULs wherever they
// stand in a long cell (the check takes eight plain bytes at a time), good
// UTF-8 kept, and a formula's first character made harmless.
TEST(LineListTest, SafeCellCleansEveryByteOfALongCell)
{
    const std::string fffd = "\xEF\xBF\xBD";
    const std::string text = "rating at 100 \xC2\xB0" "F; 12345678"; // 14 plain bytes, then a two-byte character
    struct Case {
        std::string in, out;
        int changed;
    };
    const std::vector<Case> cases = {
        {text, text, 0},
        {"abcdefgh\xFFijklmnop", "abcdefgh" + fffd + "ijklmnop", kReplacedBytes},
        {"abcdefghijklmno\xFF", "abcdefghijklmno" + fffd, kReplacedBytes},
        {std::string("abcdefghijk\0lmnopq", 18), "abcdefghijklmnopq", kDroppedNul},
        {std::string("abcdefg\0", 8), "abcdefg", kDroppedNul},
        {text + "\xE2\x82", text + fffd + fffd, kReplacedBytes}, // a sequence cut short
        {std::string("\xC0\xAF", 2) + text + std::string("\0", 1), fffd + fffd + text, kReplacedBytes | kDroppedNul},
        {"=HYPERLINK(\"x\") and a long tail", "'=HYPERLINK(\"x\") and a long tail", 0},
        {"-12.5", "-12.5", 0},
        {"-12.5 psig and more", "'-12.5 psig and more", 0},
    };
    for (const Case& c : cases) {
        std::string cell = c.in;
        EXPECT_EQ(SafeCell(cell), c.changed) << c.in;
        EXPECT_EQ(cell, c.out) << c.in;
    }
}

TEST(LineListTest, HeaderColumnsInAnyOrderAndCase)
{
    const LineListHeader h = ReadLineListHeader({"Material", " NPS ", "remark", "TAG", "Temperature_F", "pressure_psig"});
    EXPECT_TRUE(h.error.empty()) << h.error;
    EXPECT_EQ(h.index[0], 3); // tag
    EXPECT_EQ(h.index[1], 1); // nps
    EXPECT_EQ(h.unknown, (std::vector<std::string>{"remark"}));
    EXPECT_NE(ReadLineListHeader({"tag", "nps", "pressure_psig", "material"}).error.find("temperature_f"),
              std::string::npos);
    EXPECT_NE(ReadLineListHeader({"tag", "nps", "nps", "pressure_psig", "temperature_f", "material"}).error.find("twice"),
              std::string::npos);
}

// A number cell reads as the field rule reads the same text, whichever way
// the reader takes it: plain decimals of any length (a short one straight
// from its digits), with leading zeros or a bare point, and the texts that
// need the whole rule (a unit, an exponent, a fraction).
TEST(LineListTest, NumberCellsReadAsTheFieldRuleReadsThem)
{
    const LineListHeader h = ReadLineListHeader({"tag", "nps", "pressure_psig", "temperature_f", "material"});
    const char* texts[] = {"740", "740.", "0740", "0.1", "0.30000000000000004", "123456789012345", "1234567890123456",
                           "999999999999999.9", "12345678901234567890", "0.000000000000001", "2.5e2", "1 1/2", "10 barg",
                           "1.5 MPa", "  42  ", "0.0625"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        LineInput line;
        EXPECT_EQ(ReadLineRow({"T", "6", text, "100", "A106 B"}, h, line), "");
        const FieldReading r = ReadField(text, "psi");
        ASSERT_EQ(r.status, FieldStatus::Ok);
        EXPECT_EQ(line.pressure, r.value);
    }
}

class LineListRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* dir = std::getenv("ZENTROVA_DATA_DIR");
        ASSERT_NE(dir, nullptr);
        SetProgramDirectory(dir);
        checker = std::make_unique<LineChecker>(LoadLineCheckData());
    }
    static void TearDownTestSuite() { checker.reset(); }

    // The result rows by tag, each as column name -> cell.
    static std::map<std::string, std::map<std::string, std::string>> run(const std::string& list, LineListRun* out = nullptr)
    {
        std::string result;
        const LineListRun r = CheckLineList(list, *checker, result);
        if (out)
            *out = r;
        const auto rows = allRows(result);
        std::map<std::string, std::map<std::string, std::string>> byTag;
        if (rows.empty())
            return byTag;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].size(), rows[0].size()) << "row " << i;
            auto& row = byTag[rows[i][0]];
            for (std::size_t c = 0; c < rows[0].size() && c < rows[i].size(); ++c)
                row[rows[0][c]] = rows[i][c];
        }
        return byTag;
    }

    static inline std::unique_ptr<LineChecker> checker;
};

TEST_F(LineListRunTest, BadRowsEachGetAStatusAndTheRunGoesOn)
{
    const std::string list =
        "tag,nps,pressure_psig,temperature_f,material,corrosion_in,flow_gpm,remark\n"
        "GOOD,6,740,100,A106 B,0.0625,,kept as written\n"
        "SHORT,6,740,100\n"
        "TEXT,6,1O0,100,A106 B,,,\n"
        "COMMA,6,740,100,A106 B,\"2,5\",,\n"
        "MATL,6,740,100,A999,,,\n"
        "SIZE,7,740,100,A106 B,,,\n"
        "NEG,6,-10,100,A106 B,,,\n"
        "NOGROUP,6,740,100,A335 P91,,,\n"
        "\n"
        "LAST,4,275,100,A312 TP304,,200,\n";
    LineListRun r;
    auto rows = run(list, &r);
    EXPECT_EQ(r.rows, 10); // every line after the header, the empty one too
    EXPECT_EQ(r.empty, 1);
    EXPECT_EQ(r.ok, 1);
    EXPECT_EQ(r.check, 1);
    EXPECT_EQ(r.incomplete, 1);
    EXPECT_EQ(r.bad, 6);
    ASSERT_EQ(rows.size(), 9u);

    EXPECT_EQ(rows["GOOD"]["status"], "ok");
    EXPECT_EQ(rows["GOOD"]["remark"], "kept as written");
    EXPECT_EQ(rows["GOOD"]["class"], "300");
    EXPECT_EQ(rows["GOOD"]["ratings_edition"], "ASME B16.5-2025");
    EXPECT_EQ(rows["GOOD"]["schedule"], "40/40S (STD)");
    EXPECT_EQ(rows["GOOD"]["wall_in"], "0.28");
    EXPECT_NEAR(std::stod(rows["GOOD"]["t_min_nominal_in"]), 0.209457, 5e-7);
    EXPECT_NEAR(std::stod(rows["GOOD"]["mawp_psig"]), 1126.717, 5e-4);
    EXPECT_EQ(rows["GOOD"]["line_mawp_psig"], "740");
    EXPECT_EQ(rows["GOOD"]["line_mawp_governs"], "flange");
    EXPECT_EQ(rows["GOOD"]["joint_factor_e"], "1");
    EXPECT_EQ(rows["GOOD"]["thread_depth_in"], "");
    EXPECT_EQ(rows["GOOD"]["velocity_fps"], ""); // no flow asked for
    // Stainless pipe with group 2.1 flanges: rated by the 1996 edition, and
    // no product form given for a pipe made seamless or welded.
    EXPECT_EQ(rows["LAST"]["status"], "check");
    EXPECT_EQ(rows["LAST"]["ratings_edition"], "ASME B16.5-1996");
    EXPECT_NE(rows["LAST"]["notes"].find("check: group 2.1 is rated by ASME B16.5-1996"), std::string::npos)
        << rows["LAST"]["notes"];
    EXPECT_NE(rows["LAST"]["notes"].find("give the product form"), std::string::npos) << rows["LAST"]["notes"];
    EXPECT_FALSE(rows["LAST"]["dp_psi"].empty());

    // A refused row reads "bad", its reason in the notes.
    auto status = [&](const char* tag) { return rows[tag]["status"]; };
    auto notes = [&](const char* tag) { return rows[tag]["notes"]; };
    for (const char* tag : {"SHORT", "TEXT", "COMMA", "MATL", "SIZE", "NEG"})
        EXPECT_EQ(status(tag), "bad") << tag;
    EXPECT_NE(notes("SHORT").find("a cell is missing"), std::string::npos) << notes("SHORT");
    EXPECT_NE(notes("TEXT").find("pressure_psig: \"1O0\""), std::string::npos) << notes("TEXT");
    EXPECT_NE(notes("COMMA").find("corrosion_in: \"2,5\" is not a number"), std::string::npos) << notes("COMMA");
    EXPECT_NE(notes("MATL").find("unknown material \"A999\""), std::string::npos);
    EXPECT_NE(notes("SIZE").find("NPS \"7\" is not in Pipesz.csv"), std::string::npos);
    EXPECT_NE(notes("NEG").find("negative"), std::string::npos);
    EXPECT_EQ(status("NOGROUP"), "incomplete");
    EXPECT_EQ(notes("NOGROUP").rfind("line 9: group needed; missing class, flange; ", 0), 0u) << notes("NOGROUP");
    // A bad row leaves every result cell empty, never 0; its input stays.
    for (const char* tag : {"TEXT", "MATL", "NEG"}) {
        EXPECT_EQ(rows[tag]["class"], "") << tag;
        EXPECT_EQ(rows[tag]["t_pressure_in"], "") << tag;
        EXPECT_EQ(rows[tag]["ratings_edition"], "") << tag;
        EXPECT_EQ(rows[tag]["material"].empty(), false) << tag;
    }
    EXPECT_EQ(rows["TEXT"]["pressure_psig"], "1O0");
    EXPECT_EQ(rows["NOGROUP"]["class"], "");
    EXPECT_FALSE(rows["NOGROUP"]["schedule"].empty());
}

// The batch's rule columns, each by a line worked by hand (the core tests
// work the same rules through): product form, typed E, the threaded column,
// the weight class, low temperature and the four statuses.
TEST_F(LineListRunTest, RuleColumns)
{
    const std::string list =
        "tag,nps,pressure_psig,temperature_f,material,group,flange_type,corrosion_in,joint_factor,product_form,"
        "threaded\n"
        "ERW,6,740,100,A53 B,,,0.0625,,ERW,\n"
        "NOFORM,6,740,100,A53 B,,,0.0625,,,\n"
        "TYPED,6,740,100,A53 B,,,0.0625,0.9,ERW,\n"
        "THR,1,500,100,A106 B,,threaded,0,,,\n"
        "THRCOL,1,500,100,A106 B,,,0,,,yes\n"
        "NOTHR,1,500,100,A106 B,,,0,,,no\n"
        "STD,12,800,100,A106 B,,,0.0625,,,\n"
        "COLD,2,500,-50,A333 6,1.1,,,,seamless,\n"
        "G988,6,988,100,A106 B,,,0.0625,,,\n"
        "G532,6,532,700,A106 B,,,0.0625,,,\n"
        "BADFORM,6,740,100,A53 B,,,,,welded,\n"
        "BADTHR,6,740,100,A53 B,,,,,,maybe\n"
        "SMLS,6,740,100,A106 B,,,,,ERW,\n"
        "ZERO,6,740,-500,A106 B,,,,,,\n";
    LineListRun r;
    auto rows = run(list, &r);
    EXPECT_EQ(r.rows, 14);
    EXPECT_EQ(r.bad, 4);
    auto cell = [&](const char* tag, const char* col) { return rows[tag][col]; };
    // A53 B ERW: E 0.85 (B31.3 Table A-1B, Type E); t = 740 x 6.625 / (2 (17000 + 296)).
    EXPECT_EQ(cell("ERW", "joint_factor_e"), "0.85");
    EXPECT_EQ(cell("ERW", "weld_factor_w"), "1");
    EXPECT_NEAR(std::stod(cell("ERW", "t_pressure_in")), 740 * 6.625 / (2 * (17000 + 296.0)), 1e-12);
    EXPECT_EQ(cell("ERW", "status"), "ok");
    // No form: E 1.00 and check, asking for the form.
    EXPECT_EQ(cell("NOFORM", "joint_factor_e"), "1");
    EXPECT_EQ(cell("NOFORM", "status"), "check");
    EXPECT_NE(cell("NOFORM", "notes").find("give the product form"), std::string::npos);
    // A typed E wins.
    EXPECT_EQ(cell("TYPED", "joint_factor_e"), "0.9");
    // Threaded flanges and the threaded column alike: h = 0.8 / 11.5 in the allowance.
    for (const char* tag : {"THR", "THRCOL"}) {
        EXPECT_EQ(std::stod(cell(tag, "thread_depth_in")), 0.8 / 11.5) << tag;
        EXPECT_NEAR(std::stod(cell(tag, "t_min_nominal_in")), (500 * 1.315 / 40400 + 0.8 / 11.5) / 0.875, 1e-12) << tag;
        EXPECT_EQ(cell(tag, "schedule"), "10/10S") << tag;
        EXPECT_EQ(cell(tag, "status"), "check") << tag;
        EXPECT_NE(cell(tag, "notes").find("below Sch 80, 0.1790 in."), std::string::npos) << cell(tag, "notes");
    }
    EXPECT_EQ(cell("NOTHR", "thread_depth_in"), "");
    EXPECT_EQ(cell("NOTHR", "status"), "ok");
    // NPS 12 carbon steel: STD 0.375, MAWP 10625 / 12.5375 = 847.458 psig, the pipe governing.
    EXPECT_EQ(cell("STD", "schedule"), "STD");
    EXPECT_EQ(cell("STD", "wall_in"), "0.375");
    EXPECT_NEAR(std::stod(cell("STD", "mawp_psig")), 10625 / 12.5375, 1e-9);
    EXPECT_NEAR(std::stod(cell("STD", "line_mawp_psig")), 10625 / 12.5375, 1e-9);
    EXPECT_EQ(cell("STD", "line_mawp_governs"), "pipe");
    // A333 6 at -50 F: class 300 by the "-20 to 100" row.
    EXPECT_EQ(cell("COLD", "class"), "300");
    EXPECT_EQ(cell("COLD", "rating_psig"), "740");
    EXPECT_EQ(cell("COLD", "stress_psi"), "20000");
    EXPECT_EQ(cell("COLD", "status"), "check");
    // Group 1.1 where the 1996 edition would choose the lower class.
    EXPECT_EQ(cell("G988", "class"), "600");
    EXPECT_NE(cell("G988", "notes").find("would give class 400 (990 psig)"), std::string::npos);
    EXPECT_EQ(cell("G532", "class"), "400");
    EXPECT_NE(cell("G532", "notes").find("would give class 300 (535 psig)"), std::string::npos);
    EXPECT_EQ(cell("G532", "ratings_edition"), "ASME B16.5-2025");
    // Refused rows.
    EXPECT_NE(cell("BADFORM", "notes").find("product_form: \"welded\" is not a product form"), std::string::npos);
    EXPECT_NE(cell("BADTHR", "notes").find("threaded: \"maybe\" is not yes or no"), std::string::npos);
    EXPECT_NE(cell("SMLS", "notes").find("A106 B is made seamless only"), std::string::npos);
    EXPECT_NE(cell("ZERO", "notes").find("below absolute zero"), std::string::npos);
    for (const char* tag : {"BADFORM", "BADTHR", "SMLS", "ZERO"})
        EXPECT_EQ(cell(tag, "status"), "bad") << tag;
}

// The batches checked on other threads come back in the list's order: the
// result, the counts and the progress lines are those of one thread, over
// more lines than a batch holds, with empty lines, refused and unclosed rows
// among them.
TEST_F(LineListRunTest, TheSameResultOnAnyNumberOfThreads)
{
    const char* lines[] = {
        "P-%d,6,740,100,A106 B,,0.0625,500,100,,\n",
        "Q-%d,3/4,1293,572,A312 TP316,,0.125,,,,\n",
        "R-%d,8,1O0,100,A106 B,,,,,,\n",
        "\n",
        "S-%d,14,124,160,A312 TP304L,blind,0.125,540.1,82,9,2.10\n",
        "\"T-%d,6,740,100,A106 B,,,,,,\n",
        "U-%d,24,2500,900,A335 P22,weld neck,1.5875 mm,,,,\n",
    };
    std::string list = "tag,nps,pressure_psig,temperature_f,material,flange_type,corrosion_in,flow_gpm,length_ft,"
                       "ld_total,k_total\n";
    char row[160];
    for (int i = 0; i < 3500; ++i) {
        std::snprintf(row, sizeof row, lines[static_cast<std::size_t>(i) % std::size(lines)], i);
        list += row;
    }
    auto runOn = [&](unsigned threads, std::string& out, std::string& progress) {
        CsvRows rows(list);
        std::ostringstream said;
        const LineListRun r = CheckLineList(
            rows, *checker,
            [&out](std::string_view piece) {
                out.append(piece);
                return true;
            },
            &said, 500, threads);
        progress = said.str();
        return r;
    };
    std::string one, oneProgress;
    const LineListRun first = runOn(1, one, oneProgress);
    EXPECT_EQ(first.rows, 3500);
    EXPECT_EQ(first.empty, 500);
    EXPECT_GT(first.ok, 0);
    EXPECT_GT(first.bad, 0);
    EXPECT_NE(oneProgress.find("zentrova: 3500 lines checked"), std::string::npos) << oneProgress;
    for (unsigned threads : {2u, 3u, 4u}) {
        SCOPED_TRACE(threads);
        std::string out, progress;
        const LineListRun r = runOn(threads, out, progress);
        EXPECT_EQ(out, one);
        EXPECT_EQ(progress, oneProgress);
        EXPECT_EQ(std::tie(r.rows, r.ok, r.check, r.incomplete, r.bad, r.empty),
                  std::tie(first.rows, first.ok, first.check, first.incomplete, first.bad, first.empty));
    }
}

// Sizes and materials as line lists write them: the file's size of the same
// value and the material the name stands for, each said in the notes; what
// names no size or no single material is refused with what to give.
TEST_F(LineListRunTest, SizesAndMaterialsWrittenOtherWays)
{
    struct Case {
        const char* nps;
        const char* material;
        const char* note; // in the notes; a refusal when the status is bad
        bool refused;
    };
    const Case cases[] = {
        {"1.5", "A106 B", "NPS \"1.5\" taken as 1-1/2", false},
        {"1 1/2", "A106 B", "NPS \"1 1/2\" taken as 1-1/2", false},
        {"\"1-1/2\"\"\"", "A106 B", "taken as 1-1/2", false},
        {"6 in.", "A106 B", "NPS \"6 in.\" taken as 6", false},
        {"NPS 3/4", "A106 B", "NPS \"NPS 3/4\" taken as 3/4", false},
        {"06", "A106 B", "NPS \"06\" taken as 6", false},
        {"6", "SA-106 Gr. B", "material \"SA-106 Gr. B\" taken as A106 B", false},
        {"6", "ASTM A106 Grade B", "material \"ASTM A106 Grade B\" taken as A106 B", false},
        {"6", "A335-P11", "material \"A335-P11\" taken as A335 P11", false},
        {"6", "API 5L Gr. B", "material \"API 5L Gr. B\" taken as API 5L B", false},
        // An outside diameter, a length in feet, a metric size: no NPS.
        {"6.625", "A106 B", "NPS \"6.625\" is not in Pipesz.csv (give the nominal pipe size in inches", true},
        {"6'", "A106 B", "NPS \"6'\" is not in Pipesz.csv", true},
        {"DN150", "A106 B", "NPS \"DN150\" is not in Pipesz.csv", true},
        // A standard without its grade names two materials.
        {"6", "A106", "unknown material \"A106\" (not in Matl.csv; it lists A106 B and A106 C)", true},
    };
    std::string list = "tag,nps,pressure_psig,temperature_f,material\n";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        list += "T" + std::to_string(i) + "," + cases[i].nps + ",150,100," + cases[i].material + "\n";
    auto rows = run(list);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.nps) + " " + c.material);
        auto& row = rows["T" + std::to_string(i)];
        EXPECT_EQ(row["status"] == "bad", c.refused) << row["notes"];
        EXPECT_NE(row["notes"].find(c.note), std::string::npos) << row["notes"];
        if (!c.refused) {
            EXPECT_FALSE(row["schedule"].empty());
        }
    }
    // The same line written plainly carries no such note.
    auto plain = run("tag,nps,pressure_psig,temperature_f,material\nP,1-1/2,150,100,A106 B\n");
    EXPECT_EQ(plain["P"]["notes"].find("taken as"), std::string::npos);
    EXPECT_EQ(plain["P"]["schedule"], rows["T0"]["schedule"]);
}

TEST_F(LineListRunTest, UnitsTypedInCells)
{
    // 5.102 MPa = 739.98 psig (1 psi = 6894.757 Pa); 1.5875 mm = 1/16 in.;
    // 37.7778 C is 100 F to the whole degree, as the stress lookup takes it.
    auto rows = run("tag,nps,pressure_psig,temperature_f,material,group,corrosion_in,mill_tolerance_pct,flow_gpm\n"
                    "U,6,5.102 MPa,37.7778 C,A106 B,1.1,1.5875 mm,12.5 %,22.7125 m3/h\n");
    auto& u = rows["U"];
    // 100 gpm in the 6.065 in. bore is slow for water: the advice makes it "check".
    EXPECT_EQ(u["status"], "check");
    EXPECT_NE(u["notes"].find("check: velocity 1.11 ft/s is outside 3-10 ft/s"), std::string::npos) << u["notes"];
    EXPECT_EQ(u["class"], "300");
    const double P = 5.102e6 / 6894.757293168361;
    EXPECT_NEAR(std::stod(u["t_pressure_in"]), P * 6.625 / (2 * (20000 + 0.4 * P)), 1e-12);
    EXPECT_NEAR(std::stod(u["t_min_nominal_in"]), (P * 6.625 / (2 * (20000 + 0.4 * P)) + 0.0625) / 0.875, 1e-12);
    // 22.7125 m3/h = 100.0001 US gpm (231 in3 each) through the 6.065 in. bore.
    const double gpm = 22.7125 / 3600 / (231 * 0.0254 * 0.0254 * 0.0254) * 60;
    EXPECT_NEAR(gpm, 100.0001, 5e-5);
    EXPECT_NEAR(std::stod(u["velocity_fps"]), FlowVelocity(gpm, 6.065), 1e-12);
}

TEST_F(LineListRunTest, ListsThatCannotBeUsed)
{
    std::string out;
    EXPECT_NE(CheckLineList("", *checker, out).error, "");
    EXPECT_NE(CheckLineList("tag,nps,material\nA,6,A106 B\n", *checker, out).error.find("pressure_psig"),
              std::string::npos);

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zentrova-linelist-test";
    std::filesystem::create_directories(dir);
    const std::string lines = (dir / "lines.csv").string();
    const std::string result = (dir / "result.csv").string();
    std::ofstream(lines) << "tag,nps,pressure_psig,temperature_f,material\nA,6,740,100,A106 B\nB,6,x,100,A106 B\n";
    std::ostringstream so, se;
    EXPECT_EQ(RunLineListCommand(lines, result, so, se), 0) << se.str();
    EXPECT_NE(se.str().find("2 lines checked: 1 ok, 0 check, 0 incomplete, 1 bad"), std::string::npos) << se.str();
    std::ifstream back(result);
    std::stringstream all;
    all << back.rdbuf();
    EXPECT_EQ(allRows(all.str()).size(), 3u);
    EXPECT_EQ(RunLineListCommand((dir / "none.csv").string(), "", so, se), 2);
    EXPECT_EQ(RunLineListCommand(lines, lines, so, se), 2); // never overwrites the list
    std::ofstream(lines) << "tag,nps\n";
    EXPECT_EQ(RunLineListCommand(lines, "", so, se), 2);
    std::filesystem::remove_all(dir);
}

// A damaged data file is said with its file and line both where the window
// shows it (LineCheckDataProblems, its stop box) and on the batch's
// standard error, once each; a line whose result rests on the damage
// reads "check". Each case damages a copy of one shipped file.
TEST_F(LineListRunTest, DamagedDataIsSaidWithFileAndLine)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "zentrova-damaged-data-test";
    const fs::path before = fs::current_path();
    for (const test_support::DataDamageCase& c : test_support::DataDamageCases()) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        test_support::WriteDamagedData(c, dir);
        std::ofstream(dir / "lines.csv") << "tag,nps,pressure_psig,temperature_f,material,group\n"
                                          << "D," << c.nps << "," << c.pressure << "," << c.temperature << ","
                                          << c.material << "," << c.group << "\n";
        fs::current_path(dir); // the current folder's files come first
        // The window's text.
        const std::vector<std::string> problems = LineCheckDataProblems(LoadLineCheckData());
        std::string shown;
        for (const std::string& p : problems)
            shown += p + "\n";
        const std::string where = std::string(c.file) + " is damaged: line "
                                  + std::string(c.says).substr(std::string(c.file).size() + 7);
        EXPECT_NE(shown.find(where.substr(0, where.find(':', where.find("line ")))), std::string::npos) << shown;
        // The batch's standard error: the damage once, with file and line.
        std::ostringstream so, se;
        EXPECT_EQ(RunLineListCommand("lines.csv", "", so, se), 0) << se.str();
        const std::string err = se.str();
        const std::size_t at = err.find("zentrova: " + std::string(c.says));
        EXPECT_NE(at, std::string::npos) << err;
        EXPECT_EQ(err.find("zentrova: " + std::string(c.says), at + 1), std::string::npos) << err;
        const auto rows = allRows(so.str());
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_NE(rows[1][rows[1].size() - 2], "ok") << so.str();
        EXPECT_NE(rows[1].back().find(c.file), std::string::npos) << rows[1].back();
        fs::current_path(before);
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace zentrova
