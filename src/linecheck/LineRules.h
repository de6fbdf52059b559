#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The code rules the Line Check applies beyond the other tools' tables,
// built in from public transcriptions of ASME B31.3 and ASME B1.20.1 (see
// data/SOURCES.md, "Line Check rules"). Where a transcription left a value
// out, the rule says so and the caller turns the row into "check".
namespace zentrova {

// How the pipe is made (B31.3 Table A-1B).
enum class ProductForm { Seamless, Erw, EfwSingle, EfwDouble, FurnaceButt };
inline constexpr int kProductForms = 5;

// "seamless", "ERW", "EFW single butt", "EFW double butt", "furnace butt welded".
const char* ProductFormCaption(ProductForm form);
// The form a text names, letter case, blanks, hyphens and commas not
// counted: the captions, and "smls", "electric resistance welded",
// "EFW single", "EFW double", "FBW", "furnace butt", "continuous welded".
std::optional<ProductForm> ProductFormFromText(std::string_view text);

// A name as the rules compare it: lower case, without blanks, hyphens and commas.
std::string RuleKey(std::string_view s);

// A pipe material's name as it compares when written another way: lower
// case, the words of the name run together without blanks, hyphens or
// points, "ASTM", "ASME", "Gr." and "Grade" left out, and ASME's "SA" for
// the ASTM standard it adopts ("SA-106 Gr. B", "ASTM A106 Grade B" and
// "A106B" all read a106b).
std::string MaterialLooseKey(std::string_view name);

// The steel a pipe material is, by its material standard.
enum class SteelKind {
    Carbon,      // A53, A106, A333, API 5L
    CarbonMoly,  // A335 P1 (C-1/2Mo)
    AlloyCrMo,   // the other A335 grades
    Austenitic,  // A312
    Unknown,     // a material the rules do not know
};
// The material standard a material name begins with: "A106 B" -> "A106",
// "API 5L B" -> "API 5L"; empty for a name the rules do not know.
std::string PipeStandardOf(std::string_view material);
SteelKind SteelKindOf(std::string_view material);

// B31.3 Table A-1B, basic quality factor E for longitudinal welds in pipe,
// for the material standards of the material file.
struct JointFactorRule {
    std::string standard;              // empty: the material's standard is not in the table held
    std::vector<ProductForm> forms;    // the forms the table lists for it, in the table's order
    bool seamlessOnly() const { return forms.size() == 1 && forms.front() == ProductForm::Seamless; }
};
JointFactorRule JointFactorRuleFor(std::string_view material);
// E for a listed form; no value where the table held gives none.
std::optional<double> BasicJointFactor(std::string_view material, ProductForm form);
// "seamless 1.00, ERW 0.85, furnace butt welded 0.60" for the forms listed.
std::string ListedJointFactors(std::string_view material);

// B31.3 Table 302.3.5, weld joint strength reduction factor W for a welded
// form at the design temperature T [F].
struct WeldFactorRule {
    double W = 1.0;
    bool decided = true;  // false: the table held cannot decide it; W is taken as 1.00
    std::string how;      // where W came from, or why it is not decided
};
WeldFactorRule WeldStrengthFactor(SteelKind kind, ProductForm form, double T);
// The lowest temperature [F] at which W may fall below 1 for the steel:
// below it W = 1.0 for every form (Table 302.3.5 General Note (a)).
double LowestWeldFactorTemperature(SteelKind kind);

// ASME B1.20.1 NPT threads per inch by nominal size; no value for a size
// the table held does not give (NPS 18 and larger).
std::optional<double> NptThreadsPerInch(std::string_view nps);
// Height of the thread, h = 0.8 p = 0.8 / n [in.] (ASME B1.20.1, truncated
// thread height), n threads per inch.
inline double NptThreadDepth(double threadsPerInch) { return 0.8 / threadsPerInch; }

// B31.3 Table 314.2.1, least wall of threaded pipe in normal fluid service:
// the schedule, where the table held gives one, else what is missing.
struct ThreadedMinimumRule {
    std::optional<std::string> schedule; // "80"
    std::string rule;                    // the row of the table, or the gap
};
ThreadedMinimumRule ThreadedMinimum(SteelKind kind, std::string_view nps);

// B31.3 Table A-1 minimum temperature of a pipe material.
struct MinimumTemperatureRule {
    enum class Kind { NotFound, Number, Curve } kind = Kind::NotFound;
    double F = 0;       // Kind::Number [F]
    char curve = 0;     // Kind::Curve: the letter of Fig. 323.2.2A
    std::string source; // where the value comes from and how sure it is
};
MinimumTemperatureRule MaterialMinimumTemperature(std::string_view material);

// Specified minimum yield strength of a pipe material at room temperature
// [psi], from its material standard (ASTM A53, A106, A333, A335,
// A312; API 5L), for the yield limit of the hydrostatic test (B31.3
// 345.4.2(c)). `seamlessMaybe`: the pipe is seamless or its form is not
// given; `wall` the nominal wall [in.].
struct MinimumYieldRule {
    std::optional<double> psi; // no value: the strength is not in the Line Check's data
    std::string source;        // the material standard it comes from, or why there is none
};
MinimumYieldRule SpecifiedMinimumYield(std::string_view material, bool seamlessMaybe, double wall);

// Temperatures the rules turn on [F].
inline constexpr double kAbsoluteZeroF = -459.67;
inline constexpr double kLowestRatedF = -20;       // the B16.5 "-20 to 100" row, B31.3's first stress column
inline constexpr double kImpactTestFloorF = -55;   // B31.3 Fig. 323.2.2A Note (5)
inline constexpr double kCarbonGraphiteF = 800;    // ASME B31.1 124.2(A)
inline constexpr double kCarbonMolyGraphiteF = 875; // ASME B31.1 124.2(B)

} // namespace zentrova
