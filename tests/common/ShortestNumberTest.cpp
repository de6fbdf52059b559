#include "common/ShortestNumber.h"

#include <gtest/gtest.h>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string library(double v)
{
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string ours(double v)
{
    std::string s;
    zentrova::AppendShortest(s, v);
    return s;
}

// Chosen values at each edge of the short-decimal path: the notation
// switch ("1e+05", "1e-04"), the decimals limit, 15 and 16 digits, a
// product that rounds (0.1 x 10^k), signs and zero, and what never is a
// short decimal.
TEST(ShortestNumber, WritesWhatToCharsWrites)
{
    const double values[] = {
        0, -0.0, 1, -1, 0.4, 17280, 1377.4, 0.219, 0.612, 0.6120000000000001, 2310.1836058994677,
        100, 1000, 10000, 100000, 1e6, 120000, 1200000, 0.1, 0.01, 0.001, 0.0001, 0.00012, 0.0012345, 1e-7, 1.5e-7,
        0.30000000000000004, 123456789012345, 1234567890123456, 999999999999999, 1e15, 12345678.1234567,
        1234567.1234567, 0.1234567, 0.12345678, 1e-8, 5e-324, 1e300, 1.7976931348623157e308,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), 0.1 * 3, 2.675, 1.005, 8.625 - 2 * 0.322, -20, -459.67,
    };
    for (double v : values)
        EXPECT_EQ(ours(v), library(v)) << library(v);
}

// Many values of both kinds: short decimals (a whole number over a power
// of ten, as tables and typed values are) and doubles of any bits.
TEST(ShortestNumber, WritesWhatToCharsWritesForManyValues)
{
    std::mt19937_64 rng(20270105);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(rng() % 17);
        const auto n = static_cast<double>(rng() % static_cast<std::uint64_t>(std::pow(10.0, digits)));
        const double v = (rng() % 2 ? -1 : 1) * n / std::pow(10.0, static_cast<double>(rng() % 12));
        ASSERT_EQ(ours(v), library(v)) << library(v);
        double any;
        const std::uint64_t bits = rng();
        std::memcpy(&any, &bits, sizeof any);
        ASSERT_EQ(ours(any), library(any)) << library(any);
        const double computed = (rng() % 100000) * 0.001 + (rng() % 1000) * 0.1; // sums that round
        ASSERT_EQ(ours(computed), library(computed)) << library(computed);
    }
}

} // namespace
