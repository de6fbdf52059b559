#pragma once
#include <string>

namespace zentrova {

// One line of the pipe size table: a nominal size with one wall, as read
// from the file, and the properties derived from its outside diameter and
// wall thickness (inches, square inches, cubic inches, pounds per foot,
// US gallons per foot).
struct PipeLine {
    std::string PipeSize;
    std::string Schedule;
    std::string WeightClass;
    double PipeOD = 0.0;        // [in]
    double WallThickness = 0.0; // [in]

    double InsideDia = 0.0;      // [in]
    double MetalArea = 0.0;      // [in²]
    double InternalArea = 0.0;   // [in²]
    double PipeWeight = 0.0;     // [lb/ft] carbon steel
    double WaterWeight = 0.0;    // [lb/ft] water filling the bore
    double SectionModulus = 0.0; // [in³]
    double InternalVolume = 0.0; // [gal/ft]

    bool operator==(const PipeLine&) const = default;
};

// A line with its derived properties computed from `od` and `wall`.
PipeLine MakePipeLine(std::string size, std::string schedule, std::string weightClass, double od, double wall);

} // namespace zentrova
