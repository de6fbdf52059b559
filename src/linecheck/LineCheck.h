#pragma once
#include "flange/FlangeLookup.h"
#include "flange/FlangeTable.h"
#include "flange/StudBoltTable.h"
#include "linecheck/CurrentRatings.h"
#include "linecheck/LineRules.h"
#include "pipedata/PipeTable.h"
#include "ratings/RatingTable.h"
#include "wall/MaterialTable.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrova {

// One line of a line list: its design conditions, materials and, when a
// flow is given, the flow and the run it passes through. Units: inches,
// feet, psig, deg F, US gpm, cP, ft3/lb.
struct LineInput {
    std::string tag;
    std::string nps;      // nominal size as the pipe size file writes it ("6", "1-1/2")
    double pressure = 0;  // design pressure [psig]
    double temperature = 0; // design temperature [F]
    std::string material; // a name of the material file
    std::string group;    // flange material group as the rating table heads it; empty: pre-select
    FlangeType flangeType = FlangeType::WeldNeck;
    double corrosion = 0;          // corrosion allowance c [in.]
    double millTolerancePct = 12.5; // under-tolerance of the nominal wall [%]
    // Weld joint quality factor E [-] as typed; no value: from the material
    // and the product form (B31.3 Table A-1B).
    std::optional<double> jointFactor;
    std::optional<ProductForm> productForm; // no value: not given
    // Threaded pipe; threaded flanges mean threaded pipe whatever this says.
    // No value: not said (threaded only with threaded flanges).
    std::optional<bool> threaded;
    std::optional<double> flow;    // [gpm]; no value: no flow results asked for
    double length = 100;           // straight pipe [ft]
    std::int16_t ldTotal = 0;      // valves and fittings, pipe diameters
    double kTotal = 0;             // entrance, exit, reducer resistance coefficients
    double roughness = 0.0018;     // absolute roughness [in.], commercial steel
    std::optional<double> spVol;     // typed fluid: specific volume [ft3/lb]
    std::optional<double> viscosity; // typed fluid: viscosity [cP]
    double testTemperature = 70;     // hydrostatic leak test [F]
};

// One listed wall of the line's size, checked against the least nominal wall.
struct WallCheck {
    std::string schedule;
    std::string weightClass;
    double wall = 0;              // nominal wall [in.]
    double insideDia = 0;         // [in.]
    std::string name;             // the designation that applies to the pipe's material ("40/40S (STD)", "STD")
    bool passes = false;          // at least the least nominal wall, and made in the pipe's material
    // An S schedule alone with no weight class (ASME B36.19M): stainless
    // steel pipe only. A line with a weight class (NPS 12 "40S" STD) is a
    // carbon steel wall as well.
    bool stainlessOnly = false;
    std::optional<double> mawp;   // maximum allowable pressure [psig]
    std::string mawpNote;         // why there is none
};

// A note to act on in the two forms a result keeps it: among its checks,
// and among its notes ("check: ...").
struct CheckNote {
    std::string text;
    std::string noted;
};
CheckNote MakeCheckNote(std::string text);

struct LineResult {
    // A bad input: nothing was computed and this says what is wrong.
    std::string inputError;

    std::string group;            // the group used (typed or pre-selected); empty: none
    bool groupPreselected = false;

    // Flange class by rating.
    std::optional<int> flangeClass;
    std::optional<double> rating; // psig at the design temperature
    std::string ratingsEdition;   // kCurrentRatingsEdition or kOldRatingsEdition; empty: no group
    std::string classHow;

    // Wall.
    std::optional<double> stress; // S [psi]
    std::optional<double> y;
    std::optional<double> jointFactor;  // E used [-]
    std::optional<double> weldFactor;   // W used [-]
    bool threaded = false;
    std::optional<double> threadDepth;  // NPT thread depth h added to c [in.]; threaded pipe only
    std::optional<double> tPressure;   // pressure design thickness t [in.]
    std::optional<double> tMinNominal; // least nominal wall [in.]
    std::string wallHow;

    // Schedule: every listed wall of the size, and the one chosen.
    std::vector<WallCheck> walls;
    std::optional<std::size_t> chosenWall; // index into walls
    std::string scheduleHow;

    // Flange of the chosen class, size and type.
    std::optional<double> flangeOD, flangeThickness, boltSize, boltCircle, flangeWeight;
    std::optional<int> bolts;
    std::optional<double> studLength; // raised-face stud bolt [in.]
    std::string flangeHow;

    // The line's maximum allowable pressure: the lower of the chosen wall's
    // MAWP and the flange rating at the design temperature [psig], and
    // which governs ("pipe", "flange").
    std::optional<double> lineMawp;
    std::string lineMawpGoverns;

    // Hydrostatic leak test, ASME B31.3 para. 345.4.2.
    std::optional<double> testStress;      // St, the allowable stress at the test temperature [psi]
    std::optional<double> testRatio;       // St/S as used [-]
    std::optional<double> testPressure;    // Pt = 1.5 P St/S, before any reduction [psig]
    std::optional<double> testFlangeLimit; // 1.5 x the class's rating at the test temperature [psig]
    std::optional<double> testYieldLimit;  // the pressure of a hoop stress at the minimum yield [psig]
    std::optional<double> testPressureMax; // the reduced test pressure, where a limit is below Pt [psig]
    std::string testGoverns;               // "flange", "yield", or empty when neither binds
    std::string testHow;

    // Flow through the chosen schedule's bore.
    std::optional<double> velocity, reynolds, frictionFactor, pressureDrop;
    std::string flowHow;

    // Names of the asked-for results that could not be found, in order
    // ("class", "wall", "schedule", "flange", "flow"); the reasons are in notes.
    std::vector<std::string> missing;
    bool groupNeeded = false;
    // Reasons, warnings and advice, in the order of the results; a note to
    // act on reads "check: ..." here and stands in `checks` as well.
    std::vector<std::string> notes;
    std::vector<std::string> checks;

    const WallCheck* chosen() const { return chosenWall ? &walls[*chosenWall] : nullptr; }
    // "bad": the row was refused (inputError says why); "incomplete": a
    // result asked for could not be found (the notes say why); "check":
    // every result found, with a note to act on; "ok": every result found
    // and nothing to check.
    std::string status() const;
    // What is missing, "group needed; missing class, flange", or empty.
    std::string missingText() const;
    // The notes joined by "; ", after what is missing; for a bad row its reason.
    std::string notesText() const;
    // The same appended to `out`.
    void appendNotesText(std::string& out) const;
    // Back to a new result, keeping the room its lists have grown (for a
    // result filled again and again, as the batch's).
    void clearKeepingRoom();
};

// The material group a pipe material pre-selects, where the group lists make
// the match plain (carbon steel pipe with A105 flanges: 1.1); empty otherwise.
std::string PlainFlangeGroup(std::string_view material);

// Stainless steel schedules (ASME B36.19M) are made in stainless steel
// only: a line of the pipe file written as an S schedule alone is never
// chosen for other pipe. A line is carbon steel pipe (B36.10M) as well when
// it has a plain schedule number ("10/10S") or a weight class (STD, XS, XXS).
bool IsStainlessOnlySchedule(std::string_view schedule, std::string_view weightClass);
bool IsStainlessPipe(std::string_view material);

// The distinct group headings of the rating table, in column order.
const std::vector<std::string>& RatingGroups();

// The flange types by their captions ("Weld Neck"; letter case, blanks and
// hyphens not counted); no value for another text.
std::optional<FlangeType> FlangeTypeFromText(std::string_view text);

// The data files the check reads, as loaded.
struct LineCheckData {
    MaterialTable materials;
    RatingTable ratings;          // Presstmp.csv, the 1996 ratings of every group
    CurrentRatingTable current;   // the current group 1.1 ratings
    PipeTable pipes;
    FlangeTable flanges;
    StudBoltTable studs;          // B165-StudBolts.csv
};
// Loads them by their bare names (current folder, then the program's).
LineCheckData LoadLineCheckData();
// What is wrong with the files, one plain sentence each (empty: all read).
std::vector<std::string> LineCheckDataProblems(const LineCheckData& data);

// A number written in full: the shortest text that reads back as the same double.
std::string FullPrecision(double value);

// The line check: flange class by rating, wall, schedule with its maximum
// allowable pressures, flange and pressure drop for one line. The window
// and the line-list batch both call check().
class LineChecker {
public:
    explicit LineChecker(LineCheckData data);

    LineResult check(const LineInput& in) const;
    // The same into `r`, which is cleared first (its room kept).
    void check(const LineInput& in, LineResult& r) const;
    // Whether check() writes how each result was found (classHow, wallHow,
    // scheduleHow, flangeHow, flowHow): the window shows them, the batch
    // never writes them and leaves them out.
    void setExplain(bool explain) { m_explain = explain; }

    const LineCheckData& data() const { return m_data; }
    // The material names in file order, and the sizes of the pipe file in order.
    std::vector<std::string> materialNames() const;
    const std::vector<std::string>& pipeSizes() const { return m_sizes; }

    // Rating of a class for a group column of Presstmp.csv (the 1996
    // edition) at a temperature, interpolated between the listed
    // temperatures around it; no value where the table gives none (a blank
    // cell, below -20 F or beyond the table). `how` receives the rows used.
    std::optional<double> ratingAt(int pressureClass, int column, double T, std::string* how = nullptr) const;
    // The same from the current edition's group 1.1 table; no value when
    // that table is not read.
    std::optional<double> currentRatingAt(int pressureClass, double T, std::string* how = nullptr) const;
    bool hasCurrentRatings() const { return m_data.current.ok(); }

private:
    struct RatingRowValues {
        double low = 0;   // lowest temperature the row holds [F]
        double high = 0;  // its temperature [F]
        std::string label;
        std::array<std::optional<double>, kRatingItems - 1> cells;
    };
    struct ClassPick {
        std::optional<int> cls;
        double rating = 0;
        int column = -1;
        std::vector<std::string> passedOver;
        std::optional<int> highestClass;
        double highest = 0;
    };
    // What the rules say of one material of the file, by its name.
    struct MaterialFacts {
        std::string key; // the name as it compares (lower case, no blanks)
        std::string looseKey; // as written other ways compare: MaterialLooseKey
        SteelKind kind = SteelKind::Unknown;
        JointFactorRule joint;
        std::string listedJoint; // ListedJointFactors
        std::string plainGroup;  // PlainFlangeGroup; empty: none
        bool stainless = false;  // IsStainlessPipe
        // E = 1.00 assumed where no product form is given and the material is
        // not made seamless only (why, and what to give); found once.
        CheckNote jointAssumed;
    };
    static constexpr int kFlangeTypes = static_cast<int>(FlangeType::Blind) + 1;
    // The flange of one class, size and type as the flange window finds it:
    // its record (an index into the flange table), or why there is none.
    struct FlangeFound {
        int record = -1;
        std::string reason; // "no flange: ..."
    };
    // One size of the pipe file: its lines, and its flange of each class
    // (in the order of kRatingClasses) and type.
    struct SizeFacts {
        std::vector<std::size_t> lines;
        std::array<std::array<FlangeFound, kFlangeTypes>, kRatingClasses.size()> flanges;
    };
    // What a line of the pipe file is called: for stainless steel pipe, and
    // for other pipe; and whether it is made for stainless steel only.
    struct PipeLineNames {
        bool stainlessOnly = false;
        std::string stainless, other;
    };
    static FlangeFound findFlangeRecord(FlangeState& state, int flangeClass, const std::string& nps, FlangeType type);
    const FlangeFound& flangeFound(const SizeFacts& size, int flangeClass, FlangeType type) const;
    // Where the checks of one line stand between the steps.
    struct Conditions;
    static std::optional<double> rate(const std::vector<RatingRowValues>& rows, std::size_t column, double T,
                                      std::string* how);
    ClassPick pickClass(bool current, const std::vector<int>& columns, double P, double T) const;
    void findClass(const LineInput& in, const Conditions& k, LineResult& r) const;
    void findFactors(const LineInput& in, Conditions& k, LineResult& r) const;
    void findWall(const LineInput& in, const Conditions& k, LineResult& r) const;
    void findSchedule(const LineInput& in, const Conditions& k, LineResult& r) const;
    void findThreadedMinimum(const LineInput& in, const Conditions& k, LineResult& r) const;
    void findFlange(const LineInput& in, const Conditions& k, LineResult& r) const;
    void findLineMawp(LineResult& r) const;
    void findTest(const LineInput& in, const Conditions& k, LineResult& r) const;
    std::optional<double> testRating(const LineResult& r, double T, std::string* how) const;
    void findFlow(const LineInput& in, LineResult& r) const;
    void findDamage(const LineInput& in, LineResult& r) const;
    // The material's place in the file: by its name, or else by the name
    // written another way ("SA-106 Gr. B" for A106 B; *loose is then set).
    int findMaterial(std::string_view name, bool* loose = nullptr) const;

    LineCheckData m_data;
    std::vector<MaterialFacts> m_materials; // in the order of m_data.materials
    bool m_explain = true;
    std::map<int, std::vector<RatingRowValues>> m_ratingBlocks;
    std::map<int, std::vector<RatingRowValues>> m_currentBlocks; // group 1.1 in cells[0]
    // By group: the note of a line rated by the 1996 table; found once.
    std::map<std::string, CheckNote, std::less<>> m_oldEditionNotes;
    CheckNote oldEditionNote(const std::string& group) const;
    std::vector<std::string> m_sizes;
    std::map<std::string, SizeFacts, std::less<>> m_linesBySize;
    // Each size of the pipe file by its value in inches ("1-1/2": 1.5).
    std::vector<std::pair<double, std::string>> m_sizeValues;
    const std::string* sizeWritten(std::string_view text) const;
    std::vector<PipeLineNames> m_lineNames; // in the order of the pipe file's lines
};

} // namespace zentrova
