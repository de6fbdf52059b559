#pragma once
#include "wall/MaterialTable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrova {

// The 18 temperature columns of the material file: the text each is listed
// with and the temperature (deg F) it stands for in the interpolation.
// Column k (1..18) is at index k - 1.
const std::array<std::string_view, kStressColumns>& ColumnTexts();
const std::array<int, kStressColumns>& ColumnTemperatures();

// The number in the material's stress cell of column k (1..18), psi; an
// empty cell, and a column outside 1..18, read as 0.
double ColumnStress(const Material& material, int k);

// Straight-line interpolation of the stress between two column temperatures.
double InterpolateStress(int Thi, int Tlo, double Shi, double Slo, int T);

// The pressure-design coefficient Y for the material at list position
// `position` (counted from 0) at temperature T (deg F). The first eleven
// records of the file are ferritic steels, the rest austenitic.
double CoefficientY(int position, int T);

struct StressLookup {
    double S = 0; // allowable stress, psi
    double Y = 0; // coefficient Y
};

// Allowable stress and Y at a whole temperature T (deg F): S1 up to 100 F,
// otherwise interpolated inside the column band that holds T. No value
// above 1200 F, where no band applies.
std::optional<StressLookup> StressAtTemperature(const Material& material, int position, int T);

// The columns (1..18) in which the material has a stress, in order.
std::vector<int> ListedColumns(const Material& material);
// The last of them; 0 when the material has no stress.
int LastListedColumn(const Material& material);

// A temperature text taken to a whole number: "-20-100" stands for 100;
// otherwise the whole text (blanks around it allowed) must be a decimal
// number, rounded halves to even, within -32768..32767. No value when the
// text is not such a number.
std::optional<int> TemperatureFromText(std::string_view text);

// What a change of the temperature text leads to.
struct TemperatureOutcome {
    enum class Kind {
        ReplaceWithZero, // no number (empty): the text becomes "0"; a number
                         // beyond -32768..32767 counts as that end of the range
        AboveMaximum,    // above the material's last listed column
        Stress,          // looked up: `lookup` holds S and Y
        NoStress,        // no material, or one without any stress: Y only
    };
    Kind kind = Kind::NoStress;
    int T = 0;
    StressLookup lookup;
};
// `material` may be null (no material chosen). The maximum is the last
// listed column's temperature ("-20-100" standing for 100).
TemperatureOutcome TemperatureChange(const Material* material, int position, std::string_view text);
// The same for a whole temperature already read.
TemperatureOutcome TemperatureChangeTo(const Material* material, int position, int T);

inline const std::string kTempExceedsMaximum = "Temperature exceeds maximum allowable working temperature";
inline const std::string kInvalidStress = "Invalid Allowable Stress";
inline const std::string kEnterPipeDiameter = "Enter a Pipe Diameter";
inline const std::string kInvalidPressure =
    "Invalid Operating Pressure: the wall formula is for internal pressure. Enter a pressure of 0 psi or more.";
inline const std::string kWallOutOfRange =
    "The required wall is too large to compute: check the pressure, the diameter and the stress.";

// Required wall for internal pressure (ASME B31.3 eq. 3a with the joint
// factor taken into S): t = P D / (2 (S + Y P)) + c, inches, from P [psi],
// D [in.], S [psi], Y [-] and c [in.].
double RequiredWall(double P, double D, double S, double Y, double c);

// The calculation command's checks, in order, then the wall.
struct WallResult {
    enum class Field { None, Stress, PipeOD, Pressure };
    std::optional<double> wall; // inches
    std::string error;          // the first failed check's message
    Field field = Field::None;  // the field that gets the focus after it
    bool ok() const { return wall.has_value(); }
};
WallResult ComputeMinimumWall(double P, double D, double S, double Y, double c);

} // namespace zentrova
