#pragma once
#include <string>

namespace zentrova {

// The shortest text that reads back as the same double, exactly as
// std::to_chars(first, last, value) writes it (fixed or scientific,
// whichever is shorter). A value that is a short decimal (at most 15
// significant digits and 7 decimals, the usual case of a table value or a
// typed one) is written straight from its digits; any other goes to
// std::to_chars. `first` needs room for 32 characters.
char* WriteShortest(char* first, double value);

inline void AppendShortest(std::string& out, double value)
{
    char buf[32];
    out.append(buf, WriteShortest(buf, value));
}

} // namespace zentrova
