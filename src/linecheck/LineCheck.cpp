#include "linecheck/LineCheck.h"

#include "common/FieldReading.h"
#include "common/FileLookup.h"
#include "common/ShortestNumber.h"
#include "common/TextTrim.h"
#include "common/WholeNumber.h"
#include "flange/FlangeDrawing.h"
#include "flow/FlowAdvice.h"
#include "flow/FlowCalc.h"
#include "flow/WaterIF97.h"
#include "flow/WaterProperties.h"
#include "wall/WallCalc.h"

#include <algorithm>
#include <memory>
#include <charconv>
#include <cmath>

namespace zentrova {

namespace {


// A name as it compares: lower case, without blanks (and, for flange types,
// without hyphens), so "a106b" finds "A106 B" and "weld-neck" "Weld Neck".
std::string compareKey(std::string_view s, bool dropHyphens = false)
{
    std::string out;
    for (char c : s) {
        if (IsBlank(c) || (dropHyphens && c == '-'))
            continue;
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// A number in a printf style ("%.*g", "%.*f"), by std::to_chars: the same
// digits, with no locale and no format string to parse.
std::string printed(double v, std::chars_format style, int digits)
{
    char buf[400]; // room for DBL_MAX to the places asked for
    const auto res = std::to_chars(buf, buf + sizeof buf, v, style, digits);
    return std::string(buf, res.ptr);
}

// A number for a note: up to `digits` significant digits, no trailing zeros
// ("%.*g"). A whole number of no more digits than that is its digits.
std::string num(double v, int digits = 4)
{
    constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (digits >= 1 && digits <= 9 && v == std::trunc(v) && std::fabs(v) < kPowers[digits] && !(v == 0 && std::signbit(v)))
        return std::to_string(static_cast<long>(v));
    return printed(v, std::chars_format::general, digits);
}

// Inches to four decimals, the way wall thicknesses are compared by hand.
std::string inches(double v) { return printed(v, std::chars_format::fixed, 4) + " in."; }

// A reason or a description as a sentence: a capital first, one full stop last.
std::string sentence(std::string s)
{
    if (!s.empty() && s.front() >= 'a' && s.front() <= 'z')
        s.front() = static_cast<char>(s.front() - 'a' + 'A');
    if (s.empty() || s.back() != '.')
        s += '.';
    return s;
}

std::string joined(const std::vector<std::string>& parts, std::string_view sep)
{
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty())
            out += sep;
        out += p;
    }
    return out;
}

// A strict number of the rating file: a cell that is not one number is no rating.
std::optional<double> ratingNumber(std::string_view text)
{
    const FieldReading r = ReadPlainField(text);
    if (r.status != FieldStatus::Ok || !std::isfinite(r.value))
        return std::nullopt;
    return r.value;
}

// The columns (0-based among the 17 rating columns) a group heading names;
// none for another text.
const std::vector<int>& groupColumns(std::string_view group)
{
    static const std::vector<std::pair<std::string_view, std::vector<int>>> groups = [] {
        std::vector<std::pair<std::string_view, std::vector<int>>> g;
        for (int c = 1; c < kRatingCols; ++c) {
            const std::string_view h = kRatingGroupHeadings[static_cast<std::size_t>(c)];
            auto it = std::find_if(g.begin(), g.end(), [&](const auto& e) { return e.first == h; });
            if (it == g.end())
                it = g.insert(g.end(), {h, {}});
            it->second.push_back(c - 1);
        }
        return g;
    }();
    static const std::vector<int> none;
    for (const auto& [heading, columns] : groups)
        if (heading == group)
            return columns;
    return none;
}

const char* const kDeg = " \xC2\xB0" "F";

// The water table's range, and where water freezes and boils at one atmosphere [F].
constexpr double kWaterFreezesF = 32;
constexpr double kWaterTableTopF = 212;

// Test pressure ratio limit, ASME B31.3 345.4.2(b).
constexpr double kMaxTestRatio = 6.5;

// A note to act on: it makes the row "check".
void addCheck(LineResult& r, const std::string& text)
{
    r.checks.push_back(text);
    r.notes.push_back("check: " + text);
}

void addCheck(LineResult& r, const CheckNote& note)
{
    r.checks.push_back(note.text);
    r.notes.push_back(note.noted);
}

std::string twoPlaces(double v) { return printed(v, std::chars_format::fixed, 2); }

// The words a rating edition goes by with its file.
std::string editionWithFile(bool current)
{
    return current ? std::string(kCurrentRatingsEdition) + " (" + kCurrentRatingFile + ")"
                   : std::string(kOldRatingsEdition) + " (" + kRatingFile + ")";
}

} // namespace

std::string LineResult::status() const
{
    if (!inputError.empty())
        return "bad";
    if (!missing.empty())
        return "incomplete";
    if (!checks.empty())
        return "check";
    return "ok";
}

std::string LineResult::missingText() const
{
    if (missing.empty())
        return {};
    return std::string(groupNeeded ? "group needed; " : "") + "missing " + joined(missing, ", ");
}

std::string LineResult::notesText() const
{
    std::string text;
    appendNotesText(text);
    return text;
}

void LineResult::clearKeepingRoom()
{
    std::vector<WallCheck> keptWalls = std::move(walls);
    std::vector<std::string> keptMissing = std::move(missing), keptNotes = std::move(notes),
                             keptChecks = std::move(checks);
    // A new result in the same place (cheaper than assigning one).
    std::destroy_at(this);
    std::construct_at(this);
    for (std::vector<std::string>* list : {&keptMissing, &keptNotes, &keptChecks})
        list->clear();
    keptWalls.clear();
    walls = std::move(keptWalls);
    missing = std::move(keptMissing);
    notes = std::move(keptNotes);
    checks = std::move(keptChecks);
}

void LineResult::appendNotesText(std::string& out) const
{
    if (!inputError.empty()) {
        out += inputError;
        return;
    }
    const std::size_t start = out.size();
    if (!missing.empty())
        out += missingText();
    for (const std::string& note : notes) {
        if (out.size() > start)
            out += "; ";
        out += note;
    }
}

bool IsStainlessOnlySchedule(std::string_view schedule, std::string_view weightClass)
{
    // "5S", "10S", "40S", "80S" alone; "10/10S" names a carbon steel
    // schedule of the same wall as well, and so does a weight class
    // (NPS 12 "40S" STD, "80S" XS: B36.10M gives STD and XS those walls).
    return !schedule.empty() && schedule.back() == 'S' && schedule.find('/') == std::string_view::npos
           && TrimBlanks(weightClass).empty();
}

bool IsStainlessPipe(std::string_view material)
{
    // The austenitic stainless pipes of the material file are A312 grades.
    return compareKey(material).rfind("a312", 0) == 0;
}

std::string PlainFlangeGroup(std::string_view material)
{
    // Pipe material -> the group of the flange forgings made for it, where
    // the group lists name that forging: carbon steel pipe with A105 (or,
    // for low-temperature A333 6, A350 LF2) flanges is 1.1; the chromium-
    // molybdenum pipes take the A182 forging of the same alloy; stainless
    // pipe the A182 forging of the same type. A335 P91 has no group in the
    // rating table and pre-selects none.
    static const std::map<std::string, std::string> groups = {
        {"a53b", "1.1"},        {"a106b", "1.1"},        {"a3336", "1.1"},       {"api5lb", "1.1"},
        {"a106c", "1.1"},       {"a335p1", "1.5"},       {"a335p11", "1.9"},     {"a335p22", "1.10"},
        {"a335p5", "1.13"},     {"a335p9", "1.14"},      {"a312tp304", "2.1"},   {"a312tp304l", "2.3"},
        {"a312tp316", "2.2"},   {"a312tp316l", "2.3"},   {"a312tp321", "2.4"},   {"a312tp347", "2.5"},
    };
    const auto it = groups.find(compareKey(material));
    return it == groups.end() ? std::string() : it->second;
}

const std::vector<std::string>& RatingGroups()
{
    static const std::vector<std::string> groups = [] {
        std::vector<std::string> g;
        for (int c = 1; c < kRatingCols; ++c) {
            const std::string h = kRatingGroupHeadings[static_cast<std::size_t>(c)];
            if (std::find(g.begin(), g.end(), h) == g.end())
                g.push_back(h);
        }
        return g;
    }();
    return groups;
}

std::optional<FlangeType> FlangeTypeFromText(std::string_view text)
{
    static const std::vector<std::string> captions = [] {
        std::vector<std::string> keys;
        for (int t = 0; t <= static_cast<int>(FlangeType::Blind); ++t)
            keys.push_back(compareKey(FlangeTypeCaption(static_cast<FlangeType>(t)), true));
        return keys;
    }();
    const std::string key = compareKey(text, true);
    for (std::size_t t = 0; t < captions.size(); ++t)
        if (key == captions[t])
            return static_cast<FlangeType>(t);
    return std::nullopt;
}


LineCheckData LoadLineCheckData()
{
    LineCheckData d;
    d.materials = LoadMaterialTable(FindDataFile("Matl.csv"));
    d.ratings = LoadRatingFile(FindDataFile(kRatingFile));
    d.current = LoadCurrentRatings(FindDataFile(kCurrentRatingFile));
    d.pipes = LoadPipeTable(FindDataFile(kPipeTableFile));
    d.flanges = LoadFlangeTable(FindDataFile(kFlangeFileName));
    d.studs = LoadStudBoltTable(FindDataFile(kStudBoltFileName));
    return d;
}

std::vector<std::string> LineCheckDataProblems(const LineCheckData& d)
{
    std::vector<std::string> problems;
    const std::string matl = MaterialFileProblem(d.materials, "Matl.csv");
    if (!matl.empty())
        problems.push_back(matl);
    if (d.ratings.status == RatingTable::Status::Ok && !d.ratings.damage.empty())
        problems.push_back(d.ratings.damage);
    if (d.ratings.status != RatingTable::Status::Ok)
        problems.push_back(std::string(kRatingFile) + " could not be read: no flange class can be found.");
    else if (!d.ratings.complete())
        problems.push_back(std::string(kRatingFile) + " ends early: the classes it lacks have no rating.");
    if (!d.current.ok())
        problems.push_back(d.current.problem + ": group 1.1 flanges are rated by the " + kOldRatingsEdition + " table of "
                           + kRatingFile + " instead, and such lines read \"check\".");
    if (d.pipes.status == PipeTable::Status::Missing || d.pipes.status == PipeTable::Status::Unreadable)
        problems.push_back(kPipeTableFile + " could not be read: no size can be checked.");
    else if (d.pipes.status == PipeTable::Status::EndedEarly || !d.pipes.damage.empty())
        problems.push_back(PipeTableProblem(d.pipes));
    if (!d.flanges.ok())
        problems.push_back(d.flanges.problem);
    if (!d.studs.ok())
        problems.push_back(d.studs.problem + ".");
    return problems;
}

LineChecker::LineChecker(LineCheckData data)
    : m_data(std::move(data))
{
    // The rating blocks as numbers, once: each row's temperature span (the
    // first row "-20 to 100" holds from -20 to 100 F) and its cells.
    for (int cls : kRatingClasses) {
        const std::optional<ClassBlock> block = ClassRows(cls);
        std::vector<RatingRowValues>& rows = m_ratingBlocks[cls];
        for (int i = block->first; i <= block->last && i < static_cast<int>(m_data.ratings.rows.size()); ++i) {
            const RatingRow& row = m_data.ratings.rows[static_cast<std::size_t>(i)];
            RatingRowValues v;
            v.label = row[0];
            const std::size_t to = row[0].find(" to ");
            const auto low = ratingNumber(to == std::string::npos ? std::string_view(row[0])
                                                                  : std::string_view(row[0]).substr(0, to));
            const auto high = ratingNumber(to == std::string::npos ? std::string_view(row[0])
                                                                   : std::string_view(row[0]).substr(to + 4));
            if (!low || !high || (!rows.empty() && *high <= rows.back().high))
                continue; // not a temperature row in order
            v.low = *low;
            v.high = *high;
            for (std::size_t c = 0; c < v.cells.size(); ++c)
                v.cells[c] = ratingNumber(row[c + 1]);
            rows.push_back(std::move(v));
        }
    }
    // The current group 1.1 table, checked whole when it was read.
    if (m_data.current.ok()) {
        for (std::size_t k = 0; k < kRatingClasses.size(); ++k) {
            std::vector<RatingRowValues>& rows = m_currentBlocks[kRatingClasses[k]];
            for (const CurrentRatingTable::Row& row : m_data.current.rows) {
                RatingRowValues v;
                v.label = row.label;
                v.low = row.low;
                v.high = row.high;
                v.cells[0] = row.psig[k];
                rows.push_back(std::move(v));
            }
        }
    }

    // What the rules say of each material, found from its name once.
    for (const Material& m : m_data.materials.materials) {
        MaterialFacts f;
        f.key = compareKey(m.name);
        f.looseKey = MaterialLooseKey(m.name);
        f.kind = SteelKindOf(m.name);
        f.joint = JointFactorRuleFor(m.name);
        f.listedJoint = ListedJointFactors(m.name);
        f.plainGroup = PlainFlangeGroup(m.name);
        f.stainless = IsStainlessPipe(m.name);
        if (f.joint.standard.empty())
            f.jointAssumed = MakeCheckNote("E = 1.00 assumed: the Line Check holds no B31.3 Table A-1B entry for " + m.name
                                           + "; type the joint factor");
        else if (!f.joint.seamlessOnly())
            f.jointAssumed = MakeCheckNote("E = 1.00 assumed: " + m.name + " is made in several forms (B31.3 Table A-1B: "
                                           + f.listedJoint + "); give the product form");
        m_materials.push_back(std::move(f));
    }
    for (const std::string& group : RatingGroups())
        m_oldEditionNotes.emplace(group, oldEditionNote(group));

    for (std::size_t i = 0; i < m_data.pipes.lines.size(); ++i) {
        const PipeLine& line = m_data.pipes.lines[i];
        auto [it, added] = m_linesBySize.try_emplace(line.PipeSize);
        if (added)
            m_sizes.push_back(line.PipeSize);
        it->second.lines.push_back(i);
        // The name each line goes by for stainless and for other pipe:
        // carbon steel pipe goes by the weight class where the schedule is
        // an S schedule alone (NPS 12 "40S" STD is STD to carbon steel).
        PipeLineNames names;
        names.stainlessOnly = IsStainlessOnlySchedule(line.Schedule, line.WeightClass);
        names.stainless = line.Schedule.empty()      ? line.WeightClass
                          : line.WeightClass.empty() ? line.Schedule
                                                     : line.Schedule + " (" + line.WeightClass + ")";
        names.other = IsStainlessOnlySchedule(line.Schedule, {}) ? line.WeightClass : names.stainless;
        m_lineNames.push_back(std::move(names));
    }
    // The flange of every class, size and type, as the flange window finds it.
    FlangeState flange;
    flange.table = m_data.flanges;
    for (const auto& [nps, size] : m_linesBySize) {
        const FieldReading value = ReadPlainField(nps);
        if (value.status == FieldStatus::Ok)
            m_sizeValues.emplace_back(value.value, nps);
    }
    for (auto& [nps, size] : m_linesBySize)
        for (std::size_t c = 0; c < kRatingClasses.size(); ++c)
            for (int t = 0; t < kFlangeTypes; ++t)
                size.flanges[c][static_cast<std::size_t>(t)] =
                    findFlangeRecord(flange, kRatingClasses[c], nps, static_cast<FlangeType>(t));
}

std::vector<std::string> LineChecker::materialNames() const
{
    std::vector<std::string> names;
    for (const Material& m : m_data.materials.materials)
        names.push_back(m.name);
    return names;
}

const std::string* LineChecker::sizeWritten(std::string_view text) const
{
    // "NPS 6", 6", 6 in., 6 inch, 6″ (U+2033): the number alone.
    auto endsWith = [](std::string_view t, std::string_view end) {
        return t.size() >= end.size()
               && AsciiLower(t.substr(t.size() - end.size())) == end;
    };
    std::string_view t = TrimBlanks(text);
    if (t.size() > 3 && AsciiLower(t.substr(0, 3)) == "nps")
        t = TrimBlanks(t.substr(3));
    for (std::string_view mark : {"\"", "''", "\u2033", "inches", "inch", "in.", "in"})
        if (endsWith(t, mark)) {
            t = TrimBlanks(t.substr(0, t.size() - mark.size()));
            break;
        }
    const FieldReading value = ReadPlainField(t);
    if (value.status != FieldStatus::Ok)
        return nullptr;
    for (const auto& [inches, size] : m_sizeValues)
        if (std::fabs(inches - value.value) < 1e-9)
            return &size;
    return nullptr;
}

int LineChecker::findMaterial(std::string_view name, bool* loose) const
{
    const std::string key = compareKey(name);
    for (std::size_t i = 0; i < m_materials.size(); ++i)
        if (m_materials[i].key == key)
            return static_cast<int>(i);
    // Written another way: one material only may answer to it.
    const std::string written = MaterialLooseKey(name);
    int found = -1;
    for (std::size_t i = 0; i < m_materials.size(); ++i)
        if (!written.empty() && m_materials[i].looseKey == written) {
            if (found >= 0)
                return -1;
            found = static_cast<int>(i);
        }
    if (found >= 0 && loose)
        *loose = true;
    return found;
}

std::optional<double> LineChecker::rate(const std::vector<RatingRowValues>& rows, std::size_t c, double T,
                                        std::string* how)
{
    if (rows.empty() || !(T >= rows.front().low))
        return std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (T > rows[i].high)
            continue;
        if (i == 0 || T == rows[i].high) {
            if (how && rows[i].cells[c])
                *how = "row \"" + rows[i].label + "\"";
            return rows[i].cells[c];
        }
        // Straight-line interpolation between the two listed temperatures
        // around T; both cells must hold a rating.
        const RatingRowValues& lo = rows[i - 1];
        const RatingRowValues& hi = rows[i];
        if (!lo.cells[c] || !hi.cells[c])
            return std::nullopt;
        const double p = *lo.cells[c] + (*hi.cells[c] - *lo.cells[c]) * (T - lo.high) / (hi.high - lo.high);
        if (how)
            *how = "interpolated between " + num(lo.high) + kDeg + " (" + num(*lo.cells[c]) + " psig) and "
                   + num(hi.high) + kDeg + " (" + num(*hi.cells[c]) + " psig)";
        return p;
    }
    return std::nullopt;
}

std::optional<double> LineChecker::ratingAt(int pressureClass, int column, double T, std::string* how) const
{
    const auto block = m_ratingBlocks.find(pressureClass);
    if (block == m_ratingBlocks.end() || column < 0 || column >= kRatingItems - 1)
        return std::nullopt;
    return rate(block->second, static_cast<std::size_t>(column), T, how);
}

std::optional<double> LineChecker::currentRatingAt(int pressureClass, double T, std::string* how) const
{
    const auto block = m_currentBlocks.find(pressureClass);
    if (block == m_currentBlocks.end())
        return std::nullopt;
    return rate(block->second, 0, T, how);
}

// What one line's steps hand on to the next.
struct LineChecker::Conditions {
    int materialIndex = -1;
    const MaterialFacts* facts = nullptr;
    std::string material; // as the material file names it
    SteelKind kind = SteelKind::Unknown;
    double D = 0;                               // outside diameter [in.]
    const std::vector<std::size_t>* lines = nullptr; // the pipe file's lines of the size
    const SizeFacts* size = nullptr;
    double T = 0;        // design temperature [F]
    double Tlookup = 0;  // the temperature the rating and the stress are read at [F]
    std::string belowMinimum; // the design temperature is below the material's lowest: why
    double c = 0;        // corrosion allowance plus thread depth [in.]
    std::string noWall;  // a factor the wall needs could not be found: why
    std::string factorsHow;
};

LineChecker::ClassPick LineChecker::pickClass(bool current, const std::vector<int>& columns, double P, double T) const
{
    ClassPick pick;
    for (int cls : kRatingClasses) {
        // A group heading two columns takes the lower of their ratings.
        std::optional<double> rating;
        int ratingColumn = current ? 0 : -1;
        if (current) {
            rating = currentRatingAt(cls, T);
        } else {
            for (int col : columns) {
                const std::optional<double> p = ratingAt(cls, col, T);
                if (!p) {
                    rating.reset();
                    break;
                }
                if (!rating || *p < *rating) {
                    rating = p;
                    ratingColumn = col;
                }
            }
        }
        if (!rating) {
            pick.passedOver.push_back(std::to_string(cls));
            continue;
        }
        if (*rating >= P) {
            pick.cls = cls;
            pick.rating = *rating;
            pick.column = ratingColumn;
            return pick;
        }
        if (!pick.highestClass || *rating > pick.highest) {
            pick.highest = *rating;
            pick.highestClass = cls;
        }
    }
    return pick;
}

void LineChecker::findClass(const LineInput& in, const Conditions& k, LineResult& r) const
{
    const double T = k.T;
    // Built only for the notes that name it.
    const auto at = [&] { return " for group " + r.group + " at " + num(T, 6) + kDeg; };
    if (!k.belowMinimum.empty()) {
        const std::string reason = "no flange class: " + k.belowMinimum;
        r.missing.push_back("class");
        if (m_explain)
            r.classHow = sentence(reason);
        r.notes.push_back(reason);
        return;
    }
    const std::vector<int>& columns = groupColumns(r.group);
    // Group 1.1 by the current edition, the other groups by the 1996 tables.
    const bool current = r.group == kCurrentRatingsGroup && hasCurrentRatings();
    r.ratingsEdition = current ? kCurrentRatingsEdition : kOldRatingsEdition;
    const ClassPick pick = pickClass(current, columns, in.pressure, k.Tlookup);
    if (pick.cls) {
        // The rows used, told for the chosen class only.
        std::string how;
        if (current)
            currentRatingAt(*pick.cls, k.Tlookup, &how);
        else
            ratingAt(*pick.cls, pick.column, k.Tlookup, &how);
        if (T < k.Tlookup)
            how += ", which B16.5 applies down to the material's lowest temperature";
        r.flangeClass = pick.cls;
        r.rating = pick.rating;
        if (m_explain)
            r.classHow = "Class " + std::to_string(*pick.cls) + ": " + num(pick.rating, 6) + " psig" + at() + ", "
                         + editionWithFile(current) + ", " + how + "; the lowest class rated at least "
                         + num(in.pressure, 6) + " psig.";
        if (how.rfind("interpolated", 0) == 0)
            r.notes.push_back("rating " + how);
        if (!pick.passedOver.empty() && pick.passedOver.size() < kRatingClasses.size()) {
            const std::string skipped = "class " + joined(pick.passedOver, ", ") + " has no rating" + at() + " in "
                                        + (current ? kCurrentRatingFile : kRatingFile) + " and was passed over";
            if (m_explain)
                r.classHow += " " + sentence(skipped);
            addCheck(r, skipped);
        }
    } else {
        r.missing.push_back("class");
        std::string reason;
        if (!pick.highestClass)
            reason = "no flange class: the rating table gives no rating" + at() + " (beyond the group's table)";
        else
            reason = "no flange class holds " + num(in.pressure, 6) + " psig" + at() + ": the highest rating is "
                     + num(pick.highest, 6) + " psig (class " + std::to_string(*pick.highestClass) + ", "
                     + editionWithFile(current) + ")";
        if (m_explain)
            r.classHow = sentence(reason);
        r.notes.push_back(reason);
    }

    if (!current) {
        // Every group of the table has its note; another is made here.
        const auto found = m_oldEditionNotes.find(r.group);
        const CheckNote made = found == m_oldEditionNotes.end() ? oldEditionNote(r.group) : CheckNote{};
        const CheckNote& edition = found == m_oldEditionNotes.end() ? made : found->second;
        if (m_explain)
            r.classHow += " " + sentence(edition.text);
        addCheck(r, edition);
        return;
    }
    // Group 1.1: where the 1996 table chooses another class, say so and
    // which is the more conservative (the higher class, or none).
    const ClassPick old = pickClass(false, columns, in.pressure, k.Tlookup);
    if (old.cls == pick.cls)
        return;
    const auto rank = [](const ClassPick& p) { return p.cls ? *p.cls : 100000; };
    const std::string oldText = old.cls ? "class " + std::to_string(*old.cls) + " (" + num(old.rating, 6) + " psig)"
                                        : std::string("no class");
    const std::string nowText = pick.cls ? "class " + std::to_string(*pick.cls) : std::string("no class");
    std::string note = "the 1996 edition (" + std::string(kRatingFile) + ") would give " + oldText + "; ";
    if (rank(pick) > rank(old))
        note += "the current edition's " + nowText + " is the more conservative";
    else
        note += "the 1996 edition is the more conservative here; the current edition's " + nowText
                + " is the one that applies";
    if (m_explain)
        r.classHow += " " + sentence(note);
    r.notes.push_back(note);
}

CheckNote LineChecker::oldEditionNote(const std::string& group) const
{
    const std::string why = group == kCurrentRatingsGroup ? std::string(kCurrentRatingFile) + " could not be read"
                                                          : "the Line Check holds the current edition's ratings for "
                                                            "group 1.1 only";
    return MakeCheckNote("group " + group + " is rated by " + editionWithFile(false) + ": " + why
                         + ", and the ratings were revised in later editions; check the class against the current "
                           "edition");
}

void LineChecker::findFactors(const LineInput& in, Conditions& k, LineResult& r) const
{
    const JointFactorRule& rule = k.facts->joint;
    const std::string& listed = k.facts->listedJoint;
    std::vector<std::string> how;

    // E, B31.3 Table A-1B: a typed E wins; otherwise the form's.
    if (in.jointFactor) {
        r.jointFactor = *in.jointFactor;
        if (m_explain)
            how.push_back("E = " + num(*in.jointFactor) + " as typed");
    } else if (in.productForm) {
        const std::string form = ProductFormCaption(*in.productForm);
        if (const std::optional<double> e = BasicJointFactor(k.material, *in.productForm)) {
            r.jointFactor = *e;
            if (m_explain)
                how.push_back("E = " + twoPlaces(*e) + " for " + k.material + ", " + form + " (B31.3 Table A-1B)");
        } else {
            k.noWall = "no joint factor: B31.3 Table A-1B as the Line Check holds it gives no E for " + k.material + ", "
                       + form + (listed.empty() ? std::string() : " (it gives " + listed + ")")
                       + "; type the joint factor";
        }
    } else if (rule.standard.empty()) {
        r.jointFactor = 1.0;
        addCheck(r, k.facts->jointAssumed);
        if (m_explain)
            how.push_back("E = 1.00 assumed");
    } else if (rule.seamlessOnly()) {
        r.jointFactor = 1.0;
        if (m_explain)
            how.push_back("E = 1.00: " + k.material + " is made seamless only (B31.3 Table A-1B)");
    } else {
        r.jointFactor = 1.0;
        addCheck(r, k.facts->jointAssumed);
        if (m_explain)
            how.push_back("E = 1.00 assumed, no product form given");
    }

    // W, B31.3 Table 302.3.5: 1 for seamless pipe and below the tabulated
    // temperatures; the welded forms by their steel group.
    if (in.productForm) {
        const WeldFactorRule w = WeldStrengthFactor(k.kind, *in.productForm, k.T);
        r.weldFactor = w.W;
        if (!w.decided)
            addCheck(r, w.how);
        if (m_explain)
            how.push_back(w.decided ? w.how : std::string("W = 1.00 assumed"));
    } else if (rule.seamlessOnly()) {
        r.weldFactor = 1.0;
        if (m_explain)
            how.push_back("W = 1.00 (seamless)");
    } else {
        r.weldFactor = 1.0;
        const double lowest = LowestWeldFactorTemperature(k.kind);
        if (k.T < lowest) {
            if (m_explain)
                how.push_back("W = 1.00: below " + num(lowest) + kDeg
                              + ", where B31.3 Table 302.3.5 tabulates no factor, whatever the form (General Note (a))");
        } else {
            addCheck(r, "W = 1.00 assumed: at " + num(k.T, 6) + kDeg + " a welded " + k.material
                            + " may take a lower W (B31.3 Table 302.3.5); give the product form");
            if (m_explain)
                how.push_back("W = 1.00 assumed");
        }
    }

    // Threaded pipe: the thread depth is a mechanical allowance, added to c
    // (B31.3 304.1.1). NPT thread height h = 0.8 / n (ASME B1.20.1).
    k.c = in.corrosion;
    r.threaded = in.flangeType == FlangeType::Threaded || in.threaded.value_or(false);
    if (r.threaded) {
        if (const std::optional<double> n = NptThreadsPerInch(in.nps)) {
            const double h = NptThreadDepth(*n);
            r.threadDepth = h;
            k.c += h;
            if (m_explain)
                how.push_back("threaded pipe: NPT thread depth h = 0.8 / " + num(*n) + " = " + inches(h)
                              + " (ASME B1.20.1), added to c (B31.3 304.1.1)");
        } else if (k.noWall.empty()) {
            k.noWall = "no wall: the NPT thread depth of NPS " + in.nps
                       + " is not in the Line Check's data (ASME B1.20.1 threads per inch held for NPS 1/16 to 16)";
        }
    }
    k.factorsHow = joined(how, "; ");
}

void LineChecker::findWall(const LineInput& in, const Conditions& k, LineResult& r) const
{
    const Material& material = m_data.materials.materials[static_cast<std::size_t>(k.materialIndex)];
    std::string reason;
    if (!k.belowMinimum.empty()) {
        reason = "no wall: " + num(k.T, 6) + kDeg + " is below the lowest temperature for " + k.material;
        r.missing.push_back("wall");
        if (m_explain)
            r.wallHow = sentence(reason);
        r.notes.push_back(reason);
        return;
    }
    // The allowable stress as the wall window finds it: the material file's
    // stress at the whole degree, straight-line between its columns, with Y
    // by the material's place in the file.
    const std::optional<std::int16_t> whole = ToInt16(k.Tlookup);
    TemperatureOutcome out;
    if (whole)
        out = TemperatureChangeTo(&material, k.materialIndex, *whole);
    if (!whole || out.kind == TemperatureOutcome::Kind::AboveMaximum) {
        const int last = LastListedColumn(material);
        reason = "no wall: " + num(in.temperature, 6) + kDeg + " is above the highest temperature Matl.csv lists for "
                 + material.name
                 + (last == 0 ? std::string()
                              : " (" + std::to_string(ColumnTemperatures()[static_cast<std::size_t>(last - 1)]) + kDeg + ")");
    } else if (out.kind != TemperatureOutcome::Kind::Stress || !(out.lookup.S > 0)) {
        reason = "no wall: Matl.csv gives no allowable stress for " + material.name + " at " + num(in.temperature, 6) + kDeg;
    }
    if (!reason.empty()) {
        r.missing.push_back("wall");
        if (m_explain)
            r.wallHow = sentence(reason);
        r.notes.push_back(reason);
        return;
    }
    const double S = out.lookup.S;
    const double Y = out.lookup.Y;
    r.stress = S;
    r.y = Y;
    // The sentences of how a result was found are built only when asked
    // for (the window shows them; the batch never writes them).
    std::string how = !m_explain ? std::string()
                                 : "S = " + num(S, 6) + " psi and Y = " + num(Y) + " for " + material.name + " at "
                                       + std::to_string(out.T) + kDeg;
    if (m_explain && k.T < k.Tlookup)
        how += " (the -20 to 100" + std::string(kDeg) + " stress, used down to the material's lowest temperature)";
    else if (m_explain && out.T != in.temperature)
        how += " (the design temperature to the whole degree)";
    if (m_explain && !k.factorsHow.empty())
        how += "; " + k.factorsHow;
    if (!k.noWall.empty()) {
        r.missing.push_back("wall");
        if (m_explain)
            r.wallHow = sentence(how) + " " + sentence(k.noWall);
        r.notes.push_back(k.noWall);
        return;
    }

    // Pressure design thickness of straight pipe under internal pressure,
    // B31.3 eq. (3a), t = P D / (2 (S E W + P Y)): P [psig], D outside
    // diameter [in.], S [psi], E joint factor, W weld strength factor [-].
    const double P = in.pressure;
    const double SE = S * *r.jointFactor;
    const double SEW = SE * *r.weldFactor;
    const double t = RequiredWall(P, k.D, SEW, Y, 0.0);
    if (!std::isfinite(t) || t >= k.D / 6 || P / SE > 0.385) {
        const std::string why = !std::isfinite(t) ? std::string("the pressure is too large for a wall")
                                : t >= k.D / 6   ? "t = " + inches(t) + " is at least D/6 = " + inches(k.D / 6)
                                                 : "P/(SE) = " + num(P / SE) + " is above 0.385";
        reason = "no wall: " + why + ", so the thin-wall formula does not apply; the wall needs a special design";
        r.missing.push_back("wall");
        if (m_explain)
            r.wallHow = sentence(how) + " " + sentence(reason);
        r.notes.push_back(reason);
        return;
    }
    const double tm = t + k.c;
    const double tNominal = tm / (1.0 - in.millTolerancePct / 100.0);
    if (!std::isfinite(tNominal)) {
        reason = "no wall: the corrosion allowance is too large to give a wall";
        r.missing.push_back("wall");
        if (m_explain)
            r.wallHow = sentence(how) + " " + sentence(reason);
        r.notes.push_back(reason);
        return;
    }
    r.tPressure = t;
    r.tMinNominal = tNominal;
    const std::string c = r.threadDepth && m_explain ? "c = " + inches(in.corrosion) + " corrosion + " + inches(*r.threadDepth)
                                              + " thread depth = " + inches(k.c) + "; "
                                        : std::string();
    if (!m_explain)
        return;
    r.wallHow = how + "; t = P D / (2 (S E W + P Y)) = " + inches(t) + "; " + c + "t + c = " + inches(tm)
                + "; least nominal wall (t + c) / (1 - " + num(in.millTolerancePct) + " %) = " + inches(tNominal);
    r.wallHow = sentence(r.wallHow);
}

void LineChecker::findSchedule(const LineInput& in, const Conditions& k, LineResult& r) const
{
    const double keep = 1.0 - in.millTolerancePct / 100.0;
    const bool stainless = k.facts->stainless;
    const bool factors = r.stress && r.jointFactor && r.weldFactor && k.noWall.empty();
    r.walls.reserve(k.lines->size());
    for (std::size_t idx : *k.lines) {
        const PipeLine& line = m_data.pipes.lines[idx];
        WallCheck& w = r.walls.emplace_back();
        w.schedule = line.Schedule;
        w.weightClass = line.WeightClass;
        w.wall = line.WallThickness;
        w.insideDia = line.InsideDia;
        const PipeLineNames& names = m_lineNames[idx];
        w.stainlessOnly = names.stainlessOnly;
        w.name = stainless ? names.stainless : names.other;
        w.passes = r.tMinNominal && line.WallThickness >= *r.tMinNominal && (stainless || !w.stainlessOnly);
        if (factors) {
            // Maximum allowable pressure of a nominal wall: the wall formula
            // solved for P, P = 2 S E W T / (D - 2 Y T), with T the wall left
            // after the mill tolerance and the allowances c [in.].
            const double SE = *r.stress * *r.jointFactor;
            const double SEW = SE * *r.weldFactor;
            const double T = line.WallThickness * keep - k.c;
            if (!(T > 0)) {
                w.mawpNote = r.threadDepth ? "no wall left after the mill tolerance, the corrosion allowance and the "
                                             "thread depth"
                                           : "no wall left after the mill tolerance and the corrosion allowance";
            } else if (T >= k.D / 6) {
                w.mawpNote = "T is at least D/6: the thin-wall formula does not apply";
            } else {
                const double p = 2.0 * SEW * T / (k.D - 2.0 * *r.y * T);
                if (p / SE > 0.385)
                    w.mawpNote = "P/(SE) would be above 0.385: the thin-wall formula does not apply";
                else
                    w.mawp = p;
            }
        }
    }
    if (!r.tMinNominal) {
        r.missing.push_back("schedule");
        if (m_explain)
            r.scheduleHow = "No schedule: without a least nominal wall no schedule can be chosen.";
        return;
    }
    for (std::size_t i = 0; i < r.walls.size(); ++i)
        if (r.walls[i].passes && (!r.chosenWall || r.walls[i].wall < r.walls[*r.chosenWall].wall))
            r.chosenWall = i;
    if (!r.chosenWall) {
        const auto thickest = std::max_element(r.walls.begin(), r.walls.end(),
                                               [](const WallCheck& a, const WallCheck& b) { return a.wall < b.wall; });
        std::string reason = "no schedule: no listed wall of NPS " + in.nps + " is at least " + inches(*r.tMinNominal);
        if (thickest != r.walls.end())
            reason += " (the thickest is " + inches(thickest->wall) + ")";
        r.missing.push_back("schedule");
        if (m_explain)
            r.scheduleHow = sentence(reason);
        r.notes.push_back(reason);
        return;
    }
    const WallCheck& w = r.walls[*r.chosenWall];
    if (!m_explain) {
        if (!w.mawp)
            r.notes.push_back("no MAWP for the chosen wall: " + w.mawpNote);
        return;
    }
    const std::string name = w.schedule.empty() || w.name == w.weightClass ? w.name : "Schedule " + w.name;
    r.scheduleHow = name + ", " + inches(w.wall) + ": the thinnest listed wall of NPS " + in.nps
                    + " that is at least the least nominal wall " + sentence(inches(*r.tMinNominal));
    if (!w.mawp) {
        r.scheduleHow += " Its maximum allowable pressure: " + sentence(w.mawpNote);
        r.notes.push_back("no MAWP for the chosen wall: " + w.mawpNote);
    }
}

void LineChecker::findThreadedMinimum(const LineInput& in, const Conditions& k, LineResult& r) const
{
    const WallCheck* w = r.chosen();
    if (!r.threaded || !w)
        return;
    const ThreadedMinimumRule rule = ThreadedMinimum(k.kind, in.nps);
    if (!rule.schedule) {
        const std::string text = "threaded pipe: " + rule.rule + "; check the wall against the code";
        if (m_explain)
            r.scheduleHow += " " + sentence(text);
        addCheck(r, text);
        return;
    }
    // The least wall of the rule's schedule in this size, from the pipe file.
    const WallCheck* least = nullptr;
    for (const WallCheck& each : r.walls) {
        std::string_view rest(each.schedule);
        while (!least) {
            const std::size_t slash = rest.find('/');
            if (rest.substr(0, slash) == *rule.schedule)
                least = &each;
            if (slash == std::string_view::npos)
                break;
            rest = rest.substr(slash + 1);
        }
    }
    if (!least) {
        const std::string text = "threaded pipe: " + rule.rule + ", and " + kPipeTableFile + " lists no Sch "
                                 + *rule.schedule + " for NPS " + in.nps + "; check the wall against the code";
        if (m_explain)
            r.scheduleHow += " " + sentence(text);
        addCheck(r, text);
        return;
    }
    if (w->wall < least->wall) {
        const std::string text = "threaded pipe: the wall " + inches(w->wall) + " is below Sch " + *rule.schedule + ", "
                                 + inches(least->wall) + ", the least wall of " + rule.rule;
        if (m_explain)
            r.scheduleHow += " " + sentence(text);
        addCheck(r, text);
    } else {
        const std::string text = "threaded pipe: the wall is at least Sch " + *rule.schedule + ", " + inches(least->wall)
                                 + ", the least wall of " + rule.rule;
        if (m_explain)
            r.scheduleHow += " " + sentence(text);
        r.notes.push_back(text);
    }
}

void LineChecker::findFlange(const LineInput& in, const Conditions& k, LineResult& r) const
{
    std::string reason;
    if (!r.flangeClass) {
        reason = "no flange: no flange class";
    } else if (const FlangeFound& found = flangeFound(*k.size, *r.flangeClass, in.flangeType); found.record < 0) {
        reason = found.reason;
    } else {
        const FlangeRecord* rec = &m_data.flanges.records[static_cast<std::size_t>(found.record)];
        r.flangeOD = rec->OutsideDia;
        // The thickness as the flange window shows it: classes 150 and
        // 300 list it with the 1/16 in. raised face, which is taken off.
        r.flangeThickness = WithoutRaisedFace(rec->Thickness, *r.flangeClass);
        r.bolts = rec->BoltCount;
        // The bolts are 1/8 in. smaller than their holes.
        r.boltSize = rec->HoleDia - 0.125;
        r.boltCircle = rec->BoltCircle;
        const int weights[] = {rec->WeightWeldNeck, rec->WeightSocket, rec->WeightSlipOn,
                               rec->WeightLap,      rec->WeightThreaded, rec->WeightBlind};
        r.flangeWeight = weights[static_cast<int>(in.flangeType)];
        if (m_explain)
            r.flangeHow = std::string(FlangeTypeCaption(in.flangeType)) + " flange, class "
                      + std::to_string(*r.flangeClass) + ", NPS " + in.nps
                      + " from flng.CSV; bolts 1/8 in. smaller than the holes; the weight is estimated "
                        "from the dimensions.";
        r.notes.push_back("flange weight estimated");
        // The stud bolts of a raised-face joint (ASME B16.5), where
        // their file agrees with the drilling.
        const StudBolt* stud = m_data.studs.find(*r.flangeClass, rec->SizeLabel);
        if (stud && stud->count == rec->BoltCount && std::abs(stud->diameter - *r.boltSize) < 1e-6) {
            r.studLength = stud->length;
            if (m_explain)
                r.flangeHow += " Stud bolts for a raised-face joint: " + std::to_string(stud->count) + " of "
                               + InchFractionText(stud->diameter) + " in. x " + InchFractionText(stud->length)
                               + " in. (" + kStudBoltFileName + ", ASME B16.5).";
        } else {
            const std::string why = !stud ? "no stud length: " + std::string(kStudBoltFileName)
                                                + " does not hold class " + std::to_string(*r.flangeClass)
                                                + " NPS " + in.nps
                                          : "no stud length: " + std::string(kStudBoltFileName)
                                                + " disagrees with the drilling of flng.CSV for class "
                                                + std::to_string(*r.flangeClass) + " NPS " + in.nps;
            r.missing.push_back("stud length");
            if (m_explain)
                r.flangeHow += " " + sentence(why);
            r.notes.push_back(why);
        }
        return;
    }
    r.missing.push_back("flange");
    if (m_explain)
        r.flangeHow = sentence(reason);
    if (r.flangeClass)
        r.notes.push_back(reason);
}

LineChecker::FlangeFound LineChecker::findFlangeRecord(FlangeState& state, int flangeClass, const std::string& nps,
                                                       FlangeType type)
{
    FlangeFound found;
    const FlangeClassChoice choice = SelectFlangeClass(state, flangeClass);
    const auto pos = std::find(choice.sizes.begin(), choice.sizes.end(), nps);
    if (pos == choice.sizes.end()) {
        found.reason = "no flange: flng.CSV has no class " + std::to_string(flangeClass) + " flange of NPS " + nps;
        return found;
    }
    SelectFlangeSize(state, static_cast<int>(pos - choice.sizes.begin()));
    SelectFlangeType(state, type);
    const FlangeView view = ShowFlange(state);
    if (!view.message.empty() || !state.record() || !view.draw)
        found.reason = "no flange: " + (view.message.empty() ? std::string("not in flng.CSV") : view.message);
    else
        found.record = state.recordNumber - 1;
    return found;
}

const LineChecker::FlangeFound& LineChecker::flangeFound(const SizeFacts& size, int flangeClass, FlangeType type) const
{
    const auto c = std::find(kRatingClasses.begin(), kRatingClasses.end(), flangeClass);
    return size.flanges[static_cast<std::size_t>(c - kRatingClasses.begin())][static_cast<std::size_t>(type)];
}

void LineChecker::findLineMawp(LineResult& r) const
{
    // The line holds the lower of its pipe's MAWP and its flanges' rating.
    const WallCheck* w = r.chosen();
    if (!w || !r.rating)
        return;
    if (!w->mawp) {
        r.missing.push_back("line MAWP");
        return;
    }
    r.lineMawp = std::min(*w->mawp, *r.rating);
    r.lineMawpGoverns = *w->mawp < *r.rating ? "pipe" : *w->mawp > *r.rating ? "flange" : "pipe and flange";
}

std::optional<double> LineChecker::testRating(const LineResult& r, double T, std::string* how) const
{
    if (!r.flangeClass)
        return std::nullopt;
    if (r.ratingsEdition == kCurrentRatingsEdition)
        return currentRatingAt(*r.flangeClass, T, how);
    // A group heading two columns takes the lower of their ratings, as the class choice does.
    std::optional<double> lowest;
    for (int col : groupColumns(r.group)) {
        std::string rows;
        const std::optional<double> p = ratingAt(*r.flangeClass, col, T, how ? &rows : nullptr);
        if (!p)
            return std::nullopt;
        if (!lowest || *p < *lowest) {
            lowest = p;
            if (how)
                *how = rows;
        }
    }
    return lowest;
}

void LineChecker::findTest(const LineInput& in, const Conditions& k, LineResult& r) const
{
    // The test needs S at the design temperature; without it the wall
    // already says why.
    if (!r.stress)
        return;
    const Material& material = m_data.materials.materials[static_cast<std::size_t>(k.materialIndex)];
    const double Tt = in.testTemperature;
    // Built only for the notes that name it.
    const auto at = [&] { return num(Tt, 6) + kDeg; };
    // St as the wall finds a stress: at the whole degree, straight-line
    // between the material file's columns.
    const std::optional<std::int16_t> whole = ToInt16(Tt);
    TemperatureOutcome out;
    if (whole)
        out = TemperatureChangeTo(&material, k.materialIndex, *whole);
    if (!whole || out.kind != TemperatureOutcome::Kind::Stress || !(out.lookup.S > 0)) {
        const std::string reason = "no test pressure: Matl.csv gives no allowable stress for " + material.name + " at " + at();
        r.missing.push_back("test pressure");
        if (m_explain)
            r.testHow = sentence(reason);
        r.notes.push_back(reason);
        return;
    }
    const double St = out.lookup.S;
    const double S = *r.stress;
    const double P = in.pressure;
    r.testStress = St;

    // Hydrostatic test pressure, ASME B31.3 eq. (24): Pt = 1.5 P St / S
    // [psig], St/S not more than 6.5 (345.4.2(b)); where the design
    // temperature is not above the test temperature, Pt = 1.5 P (345.4.2(a)).
    std::string how;
    double ratio = 1;
    if (k.T > Tt) {
        ratio = St / S;
        if (m_explain)
            how = "St/S = " + num(St, 6) + " / " + num(S, 6) + " = " + num(ratio, 5);
        if (ratio > kMaxTestRatio) {
            if (m_explain)
                how += ", taken as 6.5, the most 345.4.2(b) allows";
            ratio = kMaxTestRatio;
        }
    } else if (m_explain) {
        how = "the design temperature is not above the test temperature, so Pt = 1.5 P (345.4.2(a))";
    }
    const double Pt = 1.5 * P * ratio;
    if (!std::isfinite(Pt)) {
        const std::string reason = "no test pressure: 1.5 x " + num(P, 6) + " psig x " + num(ratio, 5)
                                   + " is too large to compute";
        r.missing.push_back("test pressure");
        if (m_explain)
            r.testHow = sentence(reason);
        r.notes.push_back(reason);
        return;
    }
    r.testRatio = ratio;
    r.testPressure = Pt;
    if (m_explain)
        r.testHow = "Hydrostatic leak test at " + at() + " (ASME B31.3 para. 345.4.2): St = " + num(St, 6) + " psi for "
                    + material.name + " at " + std::to_string(out.T) + kDeg + "; " + how + "; Pt = 1.5 x " + num(P, 6)
                    + " x " + num(ratio, 5) + " = " + twoPlaces(Pt) + " psig.";

    // 345.4.2(c): not above 1.5 x the flange rating at the test temperature,
    // in the edition the class was chosen by.
    std::string rows;
    if (const std::optional<double> rt = testRating(r, Tt, m_explain ? &rows : nullptr)) {
        r.testFlangeLimit = 1.5 * *rt;
        if (m_explain)
            r.testHow += " Flange limit: 1.5 x " + num(*rt, 6) + " psig (class " + std::to_string(*r.flangeClass) + ", "
                         + r.ratingsEdition + ", " + rows + ") = " + twoPlaces(*r.testFlangeLimit) + " psig.";
    } else {
        const std::string why = "the flange limit of the test pressure (B31.3 345.4.2(c)) was not checked: "
                                + std::string(r.flangeClass ? "the rating table gives no rating at " + at()
                                                            : std::string("no flange class"));
        if (m_explain)
            r.testHow += " " + sentence(why);
        if (r.flangeClass)
            addCheck(r, why);
        else
            r.notes.push_back(why);
    }

    // 345.4.2(c): no nominal hoop stress above the specified minimum yield
    // strength. Barlow's hoop stress, s = Pt D / (2 T) [psi], in the least
    // wall the new pipe may have: the chosen nominal wall less the mill
    // tolerance and any thread depth (the corrosion allowance is not yet
    // spent at the test); the yield limit is P = 2 Sy T / D [psig].
    if (const WallCheck* w = r.chosen()) {
        const bool seamlessMaybe = !in.productForm || *in.productForm == ProductForm::Seamless;
        const MinimumYieldRule y = SpecifiedMinimumYield(material.name, seamlessMaybe, w->wall);
        const double T = w->wall * (1.0 - in.millTolerancePct / 100.0) - r.threadDepth.value_or(0.0);
        if (!y.psi) {
            const std::string why = "the yield limit of the test pressure (B31.3 345.4.2(c)) was not checked: " + y.source;
            if (m_explain)
                r.testHow += " " + sentence(why);
            addCheck(r, why);
        } else if (T > 0) {
            r.testYieldLimit = 2.0 * *y.psi * T / k.D;
            if (m_explain)
                r.testHow += " Yield limit: 2 x " + num(*y.psi, 6) + " psi (" + y.source + ") x " + inches(T) + " / "
                             + num(k.D, 6) + " in. = " + twoPlaces(*r.testYieldLimit) + " psig (hoop stress "
                             + num(Pt * k.D / (2.0 * T), 6) + " psi at Pt).";
            if (Tt > 100) {
                const std::string why = "the yield limit of the test pressure uses the room-temperature minimum yield of "
                                        + y.source + "; confirm the yield strength at the test temperature " + at();
                if (m_explain)
                    r.testHow += " " + sentence(why);
                addCheck(r, why);
            }
        }
    } else if (m_explain) {
        r.testHow += " The yield limit (345.4.2(c)) was not checked: no schedule.";
    }

    // The lower limit governs where it is below Pt.
    std::optional<double> cap;
    if (r.testFlangeLimit && *r.testFlangeLimit < Pt) {
        cap = r.testFlangeLimit;
        r.testGoverns = "flange";
    }
    if (r.testYieldLimit && *r.testYieldLimit < Pt && (!cap || *r.testYieldLimit < *cap)) {
        cap = r.testYieldLimit;
        r.testGoverns = "yield";
    }
    if (cap) {
        r.testPressureMax = cap;
        const std::string note = "test pressure limited to " + twoPlaces(*cap) + " psig by the "
                                 + (r.testGoverns == "flange" ? std::string("flange: 1.5 x its rating at ") + at()
                                                              : "pipe's minimum yield strength at " + at())
                                 + " (B31.3 345.4.2(c); Pt = " + twoPlaces(Pt) + " psig)";
        if (m_explain)
            r.testHow += " " + sentence(note);
        r.notes.push_back(note);
    }
}

void LineChecker::findFlow(const LineInput& in, LineResult& r) const
{
    if (!in.flow)
        return;
    std::string reason;
    const WallCheck* w = r.chosen();
    double v = 0, mu = 0;
    const bool water = !in.spVol;
    bool if97 = false;
    if (!w) {
        reason = "no flow results: no schedule, so no inside diameter";
    } else if (water && in.temperature > kWaterTableTopF) {
        // Above the water table: compressed liquid at the design pressure
        // and temperature by IAPWS-IF97 region 1 and the IAPWS 2008
        // viscosity; the table's own range keeps the table's values.
        const LiquidWaterResult w97 = LiquidWaterProperties(in.pressure, in.temperature);
        if (w97.ok()) {
            v = w97.specificVolume;
            mu = w97.viscosity;
            if97 = true;
        } else if (w97.status == LiquidWaterResult::Status::NotLiquid) {
            // Not a missing result: a liquid pressure drop does not apply.
            if (m_explain)
                r.flowHow = sentence(w97.message);
            addCheck(r, w97.message);
            return;
        } else {
            reason = "no flow results: " + w97.message + "; give the specific volume and viscosity";
        }
    } else if (water) {
        if (const std::optional<WaterProps> props = WaterProperties(in.temperature)) {
            v = props->specificVolume;
            mu = props->viscosity;
        } else {
            reason = "no flow results: the water table covers 32 to 212" + std::string(kDeg) + " and the design temperature is "
                     + num(in.temperature, 6) + kDeg + "; give the specific volume and viscosity";
        }
    } else {
        v = *in.spVol;
        mu = *in.viscosity;
    }
    if (reason.empty()) {
        const FrictionResult f = FrictionFactor(w->insideDia, v, *in.flow, mu, in.roughness);
        if (!f.ok()) {
            reason = "no flow results: " + (f.message.empty() ? std::string("the friction factor did not settle") : f.message);
        } else {
            const double Leff = EffectiveLength(in.kTotal, in.ldTotal, f.factor, w->insideDia, in.length);
            const double dp = PipePressureDrop(f.factor, *in.flow, v, w->insideDia, Leff);
            if (!std::isfinite(dp)) {
                reason = "no flow results: the pressure drop is too large to compute";
            } else {
                r.velocity = f.velocity;
                r.reynolds = f.reynolds;
                r.frictionFactor = f.factor;
                r.pressureDrop = dp;
                if (m_explain)
                    r.flowHow = "In the chosen wall's bore, " + inches(w->insideDia) + ", "
                            + (if97 ? "water at " + num(in.temperature, 6) + kDeg + " and " + num(in.pressure, 6)
                                          + " psig by IAPWS-IF97 (R7-97(2012)) and the IAPWS 2008 viscosity (R12-08) ("
                               : water ? "water at " + num(in.temperature, 6) + kDeg + " from the water table ("
                                       : std::string("the typed fluid ("))
                            + num(v, 5) + " ft3/lb, " + num(mu, 3) + " cP); Colebrook friction factor, roughness "
                            + num(in.roughness) + " in.; effective length " + num(Leff, 6) + " ft.";
                if (water && (f.velocity < kAdvisedVelocityMin || f.velocity > kAdvisedVelocityMax)) {
                    const std::string advice = "velocity " + num(f.velocity, 3)
                                               + " ft/s is outside 3-10 ft/s, the typical design range for water "
                                                 "service (advice, not a limit)";
                    if (m_explain)
                        r.flowHow += " Check: " + sentence(advice);
                    addCheck(r, advice);
                }
                // A laminar or transition Reynolds number: the Colebrook
                // friction factor, a turbulent-flow correlation, is uncertain.
                if (const std::string re = FlowAdvice(std::nan(""), f.reynolds); !re.empty()) {
                    const std::string advice = "Reynolds number " + num(f.reynolds, 5) + ": " + re + " (advice, not a limit)";
                    if (m_explain)
                        r.flowHow += " Check: " + sentence(advice);
                    addCheck(r, advice);
                }
                return;
            }
        }
    }
    r.missing.push_back("flow");
    if (m_explain)
        r.flowHow = sentence(reason);
    r.notes.push_back(reason);
}

LineResult LineChecker::check(const LineInput& in) const
{
    LineResult r;
    check(in, r);
    return r;
}

void LineChecker::check(const LineInput& given, LineResult& r) const
{
    LineInput in = given;
    in.nps = std::string(TrimBlanks(given.nps));
    r.clearKeepingRoom();
    auto bad = [&r](std::string why) { r.inputError = std::move(why); };
    if (in.nps.empty())
        return bad("no NPS given");
    auto lines = m_linesBySize.find(in.nps);
    // A size written another way ("1.5", "1 1/2", "6\"", "NPS 6", "06")
    // is the file's size of the same value, and a material written another
    // way the file's material it names; the notes say so.
    std::vector<std::string> takenAs;
    if (lines == m_linesBySize.end())
        if (const std::string* size = sizeWritten(in.nps)) {
            takenAs.push_back("NPS \"" + in.nps + "\" taken as " + *size);
            in.nps = *size;
            lines = m_linesBySize.find(in.nps);
        }
    if (lines == m_linesBySize.end())
        return bad("NPS \"" + in.nps + "\" is not in " + kPipeTableFile
                   + " (give the nominal pipe size in inches, such as 6, 3/4 or 1-1/2)");
    if (TrimBlanks(in.material).empty())
        return bad("no material given");
    bool materialWrittenOtherwise = false;
    const int materialIndex = findMaterial(in.material, &materialWrittenOtherwise);
    if (materialIndex < 0) {
        // The file's materials of the standard written, where it names one ("A106": A106 B and A106 C).
        const std::string written = MaterialLooseKey(in.material);
        std::vector<std::string> like;
        for (std::size_t i = 0; i < m_materials.size() && written.size() >= 3; ++i)
            if (m_materials[i].looseKey.compare(0, written.size(), written) == 0)
                like.push_back(m_data.materials.materials[i].name);
        std::string listed;
        for (std::size_t i = 0; i < like.size(); ++i)
            listed += (i == 0 ? "" : i + 1 == like.size() ? " and " : ", ") + like[i];
        return bad("unknown material \"" + in.material + "\" (not in Matl.csv"
                   + (listed.empty() ? std::string() : "; it lists " + listed) + ")");
    }
    const std::string& materialName = m_data.materials.materials[static_cast<std::size_t>(materialIndex)].name;
    if (materialWrittenOtherwise)
        takenAs.push_back("material \"" + std::string(TrimBlanks(in.material)) + "\" taken as " + materialName);
    if (!std::isfinite(in.pressure))
        return bad("the design pressure is not a number");
    if (in.pressure < 0)
        return bad("the design pressure " + num(in.pressure, 6) + " psig is negative; the check is for internal pressure");
    if (!std::isfinite(in.temperature))
        return bad("the design temperature is not a number");
    if (in.temperature < kAbsoluteZeroF)
        return bad("the design temperature " + num(in.temperature, 6) + kDeg + " is below absolute zero (-459.67"
                   + kDeg + ")");
    const std::string group(TrimBlanks(in.group));
    if (!group.empty() && groupColumns(group).empty())
        return bad("unknown flange group \"" + group + "\"; the rating table's groups are " + joined(RatingGroups(), ", "));
    if (!(in.corrosion >= 0) || !std::isfinite(in.corrosion))
        return bad("the corrosion allowance must be 0 in. or more");
    if (!(in.millTolerancePct >= 0 && in.millTolerancePct < 100))
        return bad("the mill tolerance must be at least 0 % and below 100 %");
    if (in.jointFactor && !(*in.jointFactor > 0 && *in.jointFactor <= 1))
        return bad("the joint factor E must be above 0 and at most 1");
    if (in.productForm && *in.productForm != ProductForm::Seamless && m_materials[static_cast<std::size_t>(materialIndex)].joint.seamlessOnly())
        return bad(materialName + " is made seamless only (B31.3 Table A-1B), not " + ProductFormCaption(*in.productForm));
    if (in.flangeType == FlangeType::Threaded && in.threaded && !*in.threaded)
        return bad("threaded flanges need threaded pipe, and the line says the pipe is not threaded");
    if (in.flow && !(*in.flow > 0 && std::isfinite(*in.flow)))
        return bad("the flow must be above 0 gpm (leave it empty for no flow results)");
    if (!(in.length >= 0) || !std::isfinite(in.length))
        return bad("the length must be 0 ft or more");
    if (in.ldTotal < 0)
        return bad("the L/D total must be 0 or more");
    if (!(in.kTotal >= 0) || !std::isfinite(in.kTotal))
        return bad("the K total must be 0 or more");
    if (!(in.roughness >= 0) || !std::isfinite(in.roughness))
        return bad("the roughness must be 0 in. or more");
    if (!(in.testTemperature > kWaterFreezesF && in.testTemperature < kWaterTableTopF))
        return bad("the test temperature must be above 32" + std::string(kDeg) + " and below 212" + kDeg
                   + ": the leak test is a hydrostatic test with water (B31.3 345.4.1)");
    if (in.spVol.has_value() != in.viscosity.has_value())
        return bad("give both the specific volume and the viscosity, or neither (water)");
    if (in.spVol && !(*in.spVol > 0 && *in.viscosity > 0))
        return bad("the specific volume and the viscosity must be above 0");

    for (std::string& note : takenAs)
        r.notes.push_back(std::move(note));
    Conditions k;
    k.materialIndex = materialIndex;
    k.facts = &m_materials[static_cast<std::size_t>(materialIndex)];
    k.material = materialName;
    k.kind = k.facts->kind;
    k.lines = &lines->second.lines;
    k.size = &lines->second;
    k.D = m_data.pipes.lines[k.lines->front()].PipeOD;
    k.T = in.temperature;
    k.Tlookup = in.temperature;

    // Low temperature: from the material's lowest temperature (B31.3 Table
    // A-1) up to -20 F, the "-20 to 100" rating and stress apply.
    if (k.T < kLowestRatedF) {
        const MinimumTemperatureRule m = MaterialMinimumTemperature(materialName);
        const std::string t = num(k.T, 6) + kDeg;
        const std::string used = "below -20" + std::string(kDeg) + " the B16.5 \"-20 to 100\" rating and the B31.3 "
                                 "-20 to 100" + kDeg + " allowable stress are used";
        if (m.kind == MinimumTemperatureRule::Kind::Number && k.T < m.F) {
            k.belowMinimum = t + " is below " + num(m.F) + kDeg + ", the lowest temperature B31.3 Table A-1 permits for "
                             + materialName + " (" + m.source + ")";
        } else {
            k.Tlookup = kLowestRatedF;
            if (m.kind == MinimumTemperatureRule::Kind::Number)
                addCheck(r, t + ": " + used + " down to " + num(m.F) + kDeg + ", the lowest temperature for "
                                + materialName + " (" + m.source + "; confirm it); the flanges' material must be "
                                "permitted at " + t + " too");
            else if (m.kind == MinimumTemperatureRule::Kind::Curve)
                addCheck(r, "impact testing may be required (B31.3 323.2.2): " + materialName + " takes curve "
                                + std::string(1, m.curve) + " of B31.3 Fig. 323.2.2A (" + m.source
                                + "), whose temperatures by wall thickness are not in the Line Check's data; " + used
                                + (k.T < kImpactTestFloorF
                                       ? "; below -55" + std::string(kDeg) + " impact testing is required except as "
                                         "Table 323.2.2 Note (3) permits (Fig. 323.2.2A Note (5))"
                                       : std::string()));
            else
                addCheck(r, "the lowest temperature B31.3 Table A-1 permits for " + materialName
                                + " is not in the Line Check's data: confirm that it may be used at " + t
                                + "; impact testing may be required (B31.3 323.2.2); " + used);
        }
    }

    r.group = group;
    if (r.group.empty()) {
        r.group = k.facts->plainGroup;
        r.groupPreselected = !r.group.empty();
    }
    if (r.group.empty()) {
        r.groupNeeded = true;
        r.missing.push_back("class");
        const std::string reason = "no flange group: none follows plainly from " + materialName + "; give the group";
        if (m_explain)
            r.classHow = sentence(reason);
        r.notes.push_back(reason);
    } else {
        findClass(in, k, r);
    }
    if (k.belowMinimum.empty())
        findFactors(in, k, r);
    findWall(in, k, r);
    // Above 800 F carbon steel, above 875 F carbon-molybdenum steel, may
    // graphitize (ASME B31.1 para. 124.2(A) and (B)).
    if (k.kind == SteelKind::Carbon && k.T > kCarbonGraphiteF)
        addCheck(r, "carbon steel above 800" + std::string(kDeg) + ": upon prolonged exposure its carbide phase may "
                    "convert to graphite (ASME B31.1 para. 124.2(A), as 46 CFR 56.60-5(a) reproduces it; the B31.3 "
                    "Table A-1 notes give the same caution)");
    if (k.kind == SteelKind::CarbonMoly && k.T > kCarbonMolyGraphiteF)
        addCheck(r, "carbon-molybdenum steel above 875" + std::string(kDeg) + ": upon prolonged exposure its carbide "
                    "phase may convert to graphite (ASME B31.1 para. 124.2(B), as 46 CFR 56.60-5(b) reproduces it)");
    findSchedule(in, k, r);
    findThreadedMinimum(in, k, r);
    findFlange(in, k, r);
    findLineMawp(r);
    findTest(in, k, r);
    findFlow(in, r);
    findDamage(in, r);
}

// A result resting on a record of a damaged data file (a pipe size with a
// damaged line, a ratings temperature next to a damaged row) is to be checked,
// never ok: the file's messages say what is wrong there.
void LineChecker::findDamage(const LineInput& in, LineResult& r) const
{
    if (m_data.pipes.damagedSizes.empty() && m_data.ratings.damagedSpans.empty())
        return;
    std::string files;
    for (const std::string& size : m_data.pipes.damagedSizes)
        if (size == in.nps) {
            files = kPipeTableFile + " (NPS " + size + ")";
            break;
        }
    // The 1996 table rates every group but 1.1 when the current table is read.
    if (r.ratingsEdition != kCurrentRatingsEdition) {
        const double T = std::max(in.temperature, kLowestRatedF);
        for (const auto& [lo, hi] : m_data.ratings.damagedSpans)
            if (T >= lo && T <= hi) {
                files += (files.empty() ? "" : " and ") + std::string(kRatingFile) + " (" + FullPrecision(lo) + " to "
                         + FullPrecision(hi) + " F)";
                break;
            }
    }
    if (!files.empty())
        addCheck(r, "the result rests on " + files + ", which is damaged there (see the file's messages)");
}

CheckNote MakeCheckNote(std::string text)
{
    CheckNote note;
    note.noted = "check: " + text;
    note.text = std::move(text);
    return note;
}

std::string FullPrecision(double value)
{
    std::string text;
    AppendShortest(text, value);
    return text;
}

} // namespace zentrova
