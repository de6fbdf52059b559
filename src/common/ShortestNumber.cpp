#include "common/ShortestNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace zentrova {

namespace {

constexpr double kPowersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7};
constexpr int kMostDecimals = 7;

int digitCount(std::uint64_t n)
{
    int d = 1;
    for (std::uint64_t limit = 10; d < 20 && n >= limit; limit *= 10)
        ++d;
    return d;
}

} // namespace

char* WriteShortest(char* first, double value)
{
    // The short decimal n / 10^k for the fewest decimals k that gives the
    // value back. n / 10^k in double arithmetic (both exact, the quotient
    // rounded once) is what reading the text "n e-k" gives, so the text reads
    // back as the value; with at most 15 significant digits no shorter text
    // can (two different decimals of 15 digits or fewer never read as the
    // same double), so it is the shortest.
    const double magnitude = std::fabs(value);
    // A value with more decimals than seven is seen at once: times 10^7 it
    // is no whole number. (Should rounding ever hide a short decimal here,
    // to_chars writes it, the same text.)
    const bool inRange = magnitude >= 1e-7 && magnitude < 1e15; // false for NaN and infinity
    const double probe = inRange ? magnitude * kPowersOfTen[kMostDecimals] : 0;
    const bool mayBeShort = probe >= 1e15 || static_cast<double>(static_cast<std::int64_t>(probe)) == probe;
    if (inRange && mayBeShort) {
        for (int k = 0; k <= kMostDecimals; ++k) {
            const double scaled = magnitude * kPowersOfTen[k];
            if (scaled >= 1e15)
                break;
            // (A conversion to an integer cuts the fraction off: cheaper
            // than rounding, and as good a test of a whole number.)
            const auto n = static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled));
            if (static_cast<double>(n) != scaled || scaled / kPowersOfTen[k] != magnitude)
                continue;
            // A last decimal 0 means fewer decimals would do (missed by a
            // rounded product): to_chars decides that case.
            if (k > 0 && n % 10 == 0)
                break;
            const int digits = digitCount(n);
            // Significant digits and the lengths of both notations.
            int trailingZeros = 0;
            for (std::uint64_t m = n; k == 0 && m % 10 == 0; m /= 10)
                ++trailingZeros;
            const int significant = digits - trailingZeros;
            if (significant > 15)
                break;
            const int fixedLength = k == 0 ? digits : (digits > k ? digits + 1 : k + 2);
            const int exponent = digits - 1 - k;
            const int absExponent = exponent < 0 ? -exponent : exponent;
            const int scientificLength = significant + (significant > 1 ? 1 : 0) + 2 + (absExponent >= 100 ? 3 : 2);
            if (scientificLength < fixedLength)
                break; // "1e+05", "1e-04": to_chars writes those
            char* p = first;
            if (std::signbit(value))
                *p++ = '-';
            char digitsText[20];
            std::to_chars(digitsText, digitsText + sizeof digitsText, n);
            if (k == 0) {
                for (int i = 0; i < digits; ++i)
                    *p++ = digitsText[i];
            } else if (digits > k) {
                for (int i = 0; i < digits - k; ++i)
                    *p++ = digitsText[i];
                *p++ = '.';
                for (int i = digits - k; i < digits; ++i)
                    *p++ = digitsText[i];
            } else {
                *p++ = '0';
                *p++ = '.';
                for (int i = digits; i < k; ++i)
                    *p++ = '0';
                for (int i = 0; i < digits; ++i)
                    *p++ = digitsText[i];
            }
            return p;
        }
    }
    return std::to_chars(first, first + 32, value).ptr;
}

} // namespace zentrova
