#include "wall/WallCalc.h"

#include "common/NumericInput.h"
#include "common/TextTrim.h"
#include "common/WholeNumber.h"

#include <cctype>
#include <cmath>

namespace zentrova {

const std::array<std::string_view, kStressColumns>& ColumnTexts()
{
    static const std::array<std::string_view, kStressColumns> texts = {
        "-20-100", "200", "300", "400", "500", "600", "650", "700", "750",
        "800", "850", "900", "950", "1000", "1050", "1100", "1150", "1200",
    };
    return texts;
}

const std::array<int, kStressColumns>& ColumnTemperatures()
{
    static const std::array<int, kStressColumns> temps = {
        100, 200, 300, 400, 500, 600, 650, 700, 750, 800, 850, 900, 950, 1000, 1050, 1100, 1150, 1200,
    };
    return temps;
}

double ColumnStress(const Material& material, int k)
{
    if (k < 1 || k > kStressColumns)
        return 0.0;
    return ReadNumber(material.stress[k - 1]);
}

double InterpolateStress(int Thi, int Tlo, double Shi, double Slo, int T)
{
    // Straight line through (Tlo, Slo) and (Thi, Shi); temperatures in deg F, stresses in psi.
    return (Shi - Slo) * double(T - Tlo) / double(Thi - Tlo) + Slo;
}

double CoefficientY(int position, int T)
{
    // Coefficient Y of ASME B31.3 Table 304.1.1 (t < D/6). Ferritic steels:
    // 0.4 up to 900 F, 0.5 at 950 F, 0.7 from 1000 F. Austenitic steels: 0.4
    // up to 1050 F, 0.5 at 1100 F, 0.7 from 1150 F. Each value holds for the
    // band of whole degrees that ends at its listed temperature.
    const bool ferritic = position <= 10;
    if (ferritic) {
        if (T <= 900)
            return 0.4;
        if (T <= 950)
            return 0.5;
        return 0.7;
    }
    if (T <= 1050)
        return 0.4;
    if (T <= 1100)
        return 0.5;
    return 0.7;
}

std::optional<StressLookup> StressAtTemperature(const Material& material, int position, int T)
{
    const auto& Tc = ColumnTemperatures();
    StressLookup result;
    result.Y = CoefficientY(position, T);
    if (T <= Tc[0]) {
        result.S = ColumnStress(material, 1);
        return result;
    }
    for (int k = 2; k <= kStressColumns; ++k) {
        if (T <= Tc[k - 1]) {
            result.S = InterpolateStress(Tc[k - 1], Tc[k - 2], ColumnStress(material, k),
                                         ColumnStress(material, k - 1), T);
            return result;
        }
    }
    return std::nullopt;
}

int LastListedColumn(const Material& material)
{
    for (int k = kStressColumns; k >= 1; --k)
        if (!material.stress[static_cast<std::size_t>(k - 1)].empty())
            return k;
    return 0;
}

std::vector<int> ListedColumns(const Material& material)
{
    std::vector<int> columns;
    for (int k = 1; k <= kStressColumns; ++k)
        if (!material.stress[k - 1].empty())
            columns.push_back(k);
    return columns;
}

namespace {
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// True when the whole text is one decimal number: sign, digits with an
// optional point (at least one digit), optional exponent.
bool isWholeNumberText(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    return i == s.size();
}
} // namespace

std::optional<int> TemperatureFromText(std::string_view text)
{
    if (text == ColumnTexts()[0])
        return ColumnTemperatures()[0];
    text = TrimBlanks(text);
    if (!isWholeNumberText(text))
        return std::nullopt;
    const std::optional<std::int16_t> whole = ToInt16(ReadNumber(text));
    if (!whole)
        return std::nullopt;
    return int(*whole);
}

TemperatureOutcome TemperatureChange(const Material* material, int position, std::string_view text)
{
    std::optional<int> T = TemperatureFromText(text);
    if (!T) {
        // A number beyond the whole-number range is no reason to compute at
        // 0 F: one above it lies above every listed column, one below it
        // in the lowest band, as the range's ends do.
        const std::string_view t = TrimBlanks(text);
        if (isWholeNumberText(t))
            T = ReadNumber(t) > 0 ? 32767 : -32768;
    }
    if (!T) {
        TemperatureOutcome out;
        out.kind = TemperatureOutcome::Kind::ReplaceWithZero;
        return out;
    }
    return TemperatureChangeTo(material, position, *T);
}

TemperatureOutcome TemperatureChangeTo(const Material* material, int position, int T)
{
    TemperatureOutcome out;
    out.T = T;
    if (!material) {
        out.kind = TemperatureOutcome::Kind::NoStress;
        return out;
    }
    out.lookup.Y = CoefficientY(position, T);
    const int last = LastListedColumn(*material);
    if (last == 0) {
        out.kind = TemperatureOutcome::Kind::NoStress;
        return out;
    }
    const int maximum = ColumnTemperatures()[static_cast<std::size_t>(last - 1)];
    if (T > maximum) {
        out.kind = TemperatureOutcome::Kind::AboveMaximum;
        return out;
    }
    const std::optional<StressLookup> lookup = StressAtTemperature(*material, position, T);
    if (!lookup) {
        out.kind = TemperatureOutcome::Kind::AboveMaximum;
        return out;
    }
    out.kind = TemperatureOutcome::Kind::Stress;
    out.lookup = *lookup;
    return out;
}

double RequiredWall(double P, double D, double S, double Y, double c)
{
    // Pressure design thickness for internal pressure, ASME B31.3 304.1.2
    // eq. (3a) with the weld strength factor 1: t = P D / (2 (S + P Y)) + c.
    // P [psi], D outside diameter [in.], S allowable stress [psi], c [in.].
    return P * D / (2.0 * (S + Y * P)) + c;
}

WallResult ComputeMinimumWall(double P, double D, double S, double Y, double c)
{
    WallResult r;
    if (!(S > 0.0)) {
        r.error = kInvalidStress;
        r.field = WallResult::Field::Stress;
        return r;
    }
    if (!(D > 0.0)) {
        r.error = kEnterPipeDiameter;
        r.field = WallResult::Field::PipeOD;
        return r;
    }
    // A negative (external) pressure is outside the internal-pressure formula:
    // it gives a wall below the corrosion allowance, or none at all once
    // S + Y P reaches zero.
    if (P < 0.0 || !(S + Y * P > 0.0)) {
        r.error = kInvalidPressure;
        r.field = WallResult::Field::Pressure;
        return r;
    }
    // Inputs near the largest number a field can hold overflow the formula;
    // such a wall is refused rather than shown as "Inf" or "NaN".
    const double t = RequiredWall(P, D, S, Y, c);
    if (!std::isfinite(t)) {
        r.error = kWallOutOfRange;
        return r;
    }
    r.wall = t;
    return r;
}

} // namespace zentrova
