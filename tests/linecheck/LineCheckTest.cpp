// The line check over the shipped data files. Every expected number below
// was worked by hand from the formulas and the files' cells, as noted.
#include "linecheck/LineCheck.h"

#include "common/FileLookup.h"
#include "flow/FlowCalc.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>

namespace zentrova {
namespace {

class LineCheckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* dir = std::getenv("ZENTROVA_DATA_DIR");
        ASSERT_NE(dir, nullptr);
        SetProgramDirectory(dir);
        LineCheckData data = LoadLineCheckData();
        ASSERT_TRUE(LineCheckDataProblems(data).empty());
        checker = std::make_unique<LineChecker>(std::move(data));
    }
    static void TearDownTestSuite() { checker.reset(); }

    static LineInput line(const char* nps, double P, double T, const char* material, const char* group = "")
    {
        LineInput in;
        in.tag = "L-1";
        in.nps = nps;
        in.pressure = P;
        in.temperature = T;
        in.material = material;
        in.group = group;
        return in;
    }

    static inline std::unique_ptr<LineChecker> checker;
};

// NPS 6, 740 psig, 100 F, A106 B, group 1.1, c = 1/16 in.
TEST_F(LineCheckTest, WorkedCarbonSteelLine)
{
    LineInput in = line("6", 740, 100, "A106 B", "1.1");
    in.corrosion = 0.0625;
    const LineResult r = checker->check(in);
    EXPECT_EQ(r.status(), "ok") << r.notesText();
    EXPECT_TRUE(r.checks.empty());

    // Class 150 is rated 285 psig at 100 F; class 300 740 psig (row "-20 to
    // 100"), by the current edition for group 1.1; the 1996 edition agrees.
    ASSERT_TRUE(r.flangeClass);
    EXPECT_EQ(*r.flangeClass, 300);
    EXPECT_DOUBLE_EQ(*r.rating, 740);
    EXPECT_EQ(r.ratingsEdition, "ASME B16.5-2025");
    EXPECT_NE(r.classHow.find("ASME B16.5-2025 (B165-2025-Grp11.csv)"), std::string::npos) << r.classHow;
    EXPECT_EQ(r.notesText().find("1996"), std::string::npos) << r.notesText();
    // A106 B is made seamless only: E = 1, W = 1 with no product form given.
    EXPECT_DOUBLE_EQ(*r.jointFactor, 1.0);
    EXPECT_DOUBLE_EQ(*r.weldFactor, 1.0);
    EXPECT_FALSE(r.threaded);
    EXPECT_FALSE(r.threadDepth);

    // A106 B: S = 20000 psi at 100 F, Y = 0.4 (ferritic, below 900 F).
    EXPECT_DOUBLE_EQ(*r.stress, 20000);
    EXPECT_DOUBLE_EQ(*r.y, 0.4);
    // t = 740 * 6.625 / (2 (20000 + 0.4 * 740)) = 4902.5 / 40592 = 0.120775
    EXPECT_NEAR(*r.tPressure, 0.120775, 5e-7);
    // (t + c) / (1 - 0.125) = 0.183275 / 0.875 = 0.209457
    EXPECT_NEAR(*r.tMinNominal, 0.209457, 5e-7);

    // NPS 6 walls: 5S 0.109, 10/10S 0.134, then 40/40S (STD) 0.280: the first at least 0.2095.
    const WallCheck* w = r.chosen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->schedule, "40/40S");
    EXPECT_EQ(w->weightClass, "STD");
    EXPECT_DOUBLE_EQ(w->wall, 0.280);
    EXPECT_NEAR(w->insideDia, 6.065, 1e-12);
    // T = 0.280 * 0.875 - 0.0625 = 0.1825; P = 2 * 20000 * 0.1825 / (6.625 - 0.8 * 0.1825)
    //   = 7300 / 6.479 = 1126.717 psig
    ASSERT_TRUE(w->mawp);
    EXPECT_NEAR(*w->mawp, 1126.717, 5e-4);
    ASSERT_EQ(r.walls.size(), 7u);
    EXPECT_FALSE(r.walls[1].passes); // 10/10S 0.134
    // 5S: T = 0.109 * 0.875 - 0.0625 = 0.032875; P = 40000 T / (6.625 - 0.8 T) = 1315 / 6.5987 = 199.28 psig
    EXPECT_NEAR(*r.walls[0].mawp, 199.28, 5e-3);
    // Every passing wall holds the design pressure; the failing ones do not.
    for (const WallCheck& each : r.walls) {
        if (each.mawp) {
            EXPECT_EQ(each.passes, *each.mawp >= 740) << each.schedule;
        }
    }

    // Class 300 NPS 6 weld neck (B16.5): O 12.50, tf 1.38 (file 1.4425 with the
    // 1/16 in raised face), 12 bolts of 3/4 in (holes 7/8), bolt circle 10.62.
    EXPECT_DOUBLE_EQ(*r.flangeOD, 12.5);
    EXPECT_NEAR(*r.flangeThickness, 1.38, 1e-12);
    EXPECT_EQ(*r.bolts, 12);
    EXPECT_DOUBLE_EQ(*r.boltSize, 0.75);
    EXPECT_DOUBLE_EQ(*r.boltCircle, 10.62);
    EXPECT_DOUBLE_EQ(*r.flangeWeight, 44);
    EXPECT_NE(r.notesText().find("flange weight estimated"), std::string::npos);

    // The line holds the lower of the wall's 1126.7 psig and the flange's 740 psig.
    EXPECT_DOUBLE_EQ(*r.lineMawp, 740);
    EXPECT_EQ(r.lineMawpGoverns, "flange");

    // No flow given: no flow results, and none missing.
    EXPECT_FALSE(r.velocity);
}

TEST_F(LineCheckTest, RatingBetweenTwoListedTemperaturesIsInterpolated)
{
    // Group 1.1 at 250 F, current edition: class 150 245 psig (260 and 230),
    // class 300 667.5 psig (680 at 200 F and 655 at 300 F).
    const LineResult r = checker->check(line("6", 660, 250, "A106 B"));
    EXPECT_EQ(r.group, "1.1");
    EXPECT_TRUE(r.groupPreselected);
    ASSERT_TRUE(r.flangeClass);
    EXPECT_EQ(*r.flangeClass, 300);
    EXPECT_DOUBLE_EQ(*r.rating, 667.5);
    EXPECT_NE(r.classHow.find("interpolated between 200"), std::string::npos) << r.classHow;
    EXPECT_DOUBLE_EQ(*checker->currentRatingAt(150, 250), 245);
    EXPECT_DOUBLE_EQ(*checker->currentRatingAt(300, 250), 667.5);
    // The 1996 table: 675 at 200 F and 655 at 300 F give 665.
    EXPECT_DOUBLE_EQ(*checker->ratingAt(300, 0, 250), 665);
    EXPECT_DOUBLE_EQ(*checker->ratingAt(150, 0, 250), 245);
    // The first row holds from -20 F; below it no class has a rating.
    EXPECT_DOUBLE_EQ(*checker->ratingAt(300, 0, -20), 740);
    EXPECT_FALSE(checker->ratingAt(300, 0, -21));
    // Beyond the class 150 table (1000 F) and past group 1.1's last class 300 row (1000 F).
    EXPECT_FALSE(checker->ratingAt(150, 0, 1001));
    EXPECT_DOUBLE_EQ(*checker->ratingAt(300, 0, 1000), 50);
    EXPECT_FALSE(checker->ratingAt(300, 0, 1025));
}

TEST_F(LineCheckTest, BlankCellPassesTheClassOver)
{
    // Group 2.2 at 700 F: class 150 110 psig; class 300 is blank in the file;
    // class 400 580 psig.
    const LineResult r = checker->check(line("4", 500, 700, "A312 TP316"));
    EXPECT_EQ(r.group, "2.2");
    ASSERT_TRUE(r.flangeClass);
    EXPECT_EQ(*r.flangeClass, 400);
    EXPECT_DOUBLE_EQ(*r.rating, 580);
    // A class passed over is a note to act on.
    EXPECT_EQ(r.status(), "check");
    EXPECT_NE(r.notesText().find("check: class 300 has no rating"), std::string::npos) << r.notesText();
    // At 690 F class 300 would need the blank 700 F cell too; class 400:
    // 590 - (590 - 580) * 40 / 50 = 582.
    const LineResult between = checker->check(line("4", 500, 690, "A312 TP316"));
    EXPECT_EQ(*between.flangeClass, 400);
    EXPECT_DOUBLE_EQ(*between.rating, 582);
}

TEST_F(LineCheckTest, StainlessPipeWithGroup21Flanges)
{
    // A312 TP304 pre-selects 2.1, rated 275 psig in class 150 at 100 F: a
    // rating equal to the pressure holds it.
    LineInput in = line("4", 275, 100, "A312 TP304");
    in.productForm = ProductForm::Seamless;
    const LineResult r = checker->check(in);
    EXPECT_EQ(r.group, "2.1");
    EXPECT_EQ(*r.flangeClass, 150);
    EXPECT_DOUBLE_EQ(*r.rating, 275);
    // Group 2.1 is rated by the 1996 edition: "check", with the edition named.
    EXPECT_EQ(r.ratingsEdition, "ASME B16.5-1996");
    EXPECT_EQ(r.status(), "check");
    ASSERT_EQ(r.checks.size(), 1u) << r.notesText();
    EXPECT_NE(r.checks[0].find("group 2.1 is rated by ASME B16.5-1996 (Presstmp.csv)"), std::string::npos)
        << r.checks[0];
    // S 20000, Y 0.4 (austenitic): t = 275 * 4.5 / (2 (20000 + 110)) = 0.0307683;
    // least nominal t / 0.875 = 0.0351638: schedule 5S (0.083) holds it.
    EXPECT_NEAR(*r.tPressure, 0.0307683, 5e-8);
    EXPECT_EQ(r.chosen()->schedule, "5S");
    // T = 0.083 * 0.875 = 0.072625; P = 40000 T / (4.5 - 0.8 T) = 2905 / 4.4419 = 654.0 psig
    EXPECT_NEAR(*r.chosen()->mawp, 653.996, 5e-3);
}

TEST_F(LineCheckTest, NoClassHoldsTheLine)
{
    // 7000 psig at 100 F, group 1.1: class 2500 is rated 6170 psig. The wall
    // is still found (t = 7000 * 6.625 / (2 (20000 + 2800)) = 1.01700), but
    // no NPS 6 wall is thick enough (XXS 0.864 in.).
    const LineResult r = checker->check(line("6", 7000, 100, "A106 B", "1.1"));
    EXPECT_FALSE(r.flangeClass);
    EXPECT_FALSE(r.rating);
    EXPECT_NEAR(*r.tPressure, 1.01700, 5e-6);
    EXPECT_FALSE(r.chosen());
    EXPECT_FALSE(r.flangeOD);
    EXPECT_EQ(r.status(), "incomplete");
    EXPECT_EQ(r.missingText(), "missing class, schedule, flange");
    EXPECT_EQ(r.notesText().rfind("missing class, schedule, flange; ", 0), 0u) << r.notesText();
    EXPECT_NE(r.notesText().find("the highest rating is 6170 psig (class 2500"), std::string::npos) << r.notesText();

    // Beyond the group's table: group 2.3 is rated to 850 F only.
    const LineResult hot = checker->check(line("6", 100, 900, "A312 TP316L"));
    EXPECT_EQ(hot.group, "2.3");
    EXPECT_FALSE(hot.flangeClass);
    EXPECT_NE(hot.classHow.find("beyond the group's table"), std::string::npos) << hot.classHow;
    // Below the material's lowest temperature (A333 6: -50 F): no class and no wall.
    const LineResult cold = checker->check(line("6", 100, -60, "A333 6"));
    EXPECT_FALSE(cold.flangeClass);
    EXPECT_FALSE(cold.tPressure);
    EXPECT_EQ(cold.status(), "incomplete");
    EXPECT_NE(cold.classHow.find("-60 \xC2\xB0" "F is below -50 \xC2\xB0" "F, the lowest temperature B31.3 Table A-1 "
                                 "permits for A333 6"),
              std::string::npos)
        << cold.classHow;
}

TEST_F(LineCheckTest, ThinWallFormulaLimits)
{
    // NPS 2 (D 2.375), 9000 psig, A106 B at 100 F:
    // t = 9000 * 2.375 / (2 (20000 + 3600)) = 0.4529 >= D/6 = 0.3958.
    const LineResult thick = checker->check(line("2", 9000, 100, "A106 B"));
    EXPECT_FALSE(thick.tPressure);
    EXPECT_FALSE(thick.tMinNominal);
    EXPECT_FALSE(thick.chosen());
    EXPECT_TRUE(thick.stress);
    EXPECT_NE(thick.wallHow.find("at least D/6"), std::string::npos) << thick.wallHow;
    EXPECT_NE(thick.missingText().find("wall"), std::string::npos);

    // A335 P22 at 1000 F: S 8000 psi, Y 0.7. 3300 psig gives P/S = 0.4125 > 0.385
    // while t = 3300 * 6.625 / (2 (8000 + 2310)) = 1.060 < D/6 = 1.104.
    const LineResult high = checker->check(line("6", 3300, 1000, "A335 P22"));
    EXPECT_DOUBLE_EQ(*high.stress, 8000);
    EXPECT_DOUBLE_EQ(*high.y, 0.7);
    EXPECT_FALSE(high.tPressure);
    EXPECT_NE(high.wallHow.find("above 0.385"), std::string::npos) << high.wallHow;
}

TEST_F(LineCheckTest, FlangeTypesTheFileRefuses)
{
    // Class 300 NPS 6 has no socket-weld flange; the rest is still found.
    LineInput in = line("6", 740, 100, "A106 B");
    in.flangeType = FlangeType::SocketWeld;
    const LineResult r = checker->check(in);
    EXPECT_EQ(*r.flangeClass, 300);
    EXPECT_FALSE(r.flangeOD);
    EXPECT_TRUE(r.chosen());
    EXPECT_EQ(r.status(), "incomplete");
    EXPECT_EQ(r.missingText(), "missing flange");
    EXPECT_NE(r.notesText().find("Socket Welded Flanges Not supported in this size"), std::string::npos);
    // NPS 3-1/2 has no class 900 flange in the file.
    const LineResult big = checker->check(line("3-1/2", 1500, 100, "A106 B"));
    EXPECT_EQ(*big.flangeClass, 900);
    EXPECT_NE(big.notesText().find("no class 900 flange of NPS 3-1/2"), std::string::npos) << big.notesText();
}

TEST_F(LineCheckTest, FlowThroughTheChosenBore)
{
    // NPS 2 Sch 40 (ID 2.067) at 60 F water: the pressure drop window's
    // worked pipe, 100 gpm, 100 ft, commercial steel: V 9.5618 ft/s,
    // Re 136370, f 0.021120, dP 7.5406 psi.
    LineInput in = line("2", 150, 60, "A106 B");
    in.flow = 100;
    const LineResult r = checker->check(in);
    EXPECT_EQ(r.status(), "ok") << r.notesText();
    // t = 0.00888, least nominal 0.0102: the thinnest wall is 5S (0.065),
    // a stainless steel schedule, so carbon steel takes 10/10S (0.109);
    // stainless pipe of the same line takes 5S.
    EXPECT_EQ(r.chosen()->schedule, "10/10S");
    const auto fiveS = std::find_if(r.walls.begin(), r.walls.end(), [](const WallCheck& w) { return w.schedule == "5S"; });
    ASSERT_NE(fiveS, r.walls.end());
    EXPECT_TRUE(fiveS->stainlessOnly);
    EXPECT_FALSE(fiveS->passes);
    LineInput stainless = in;
    stainless.material = "A312 TP304";
    EXPECT_EQ(checker->check(stainless).chosen()->schedule, "5S");
    // 2100 psig: t = 4987.5 / 41680 = 0.11966, least nominal 0.13676: 40/40S (0.154).
    in.pressure = 2100;
    const LineResult sch40 = checker->check(in);
    ASSERT_EQ(sch40.chosen()->schedule, "40/40S");
    EXPECT_EQ(sch40.status(), "ok");
    EXPECT_NEAR(*sch40.velocity, 9.5618, 5e-5);
    EXPECT_NEAR(*sch40.reynolds, 136370, 5);
    EXPECT_NEAR(*sch40.frictionFactor, 0.021120, 5e-6);
    // dP = 0.000336 f v W^2 / d^5 over 100 ft at the unrounded f (the window's
    // 7.5406 is at the shown 0.0211): 7.5406 * 0.021120 / 0.0211 = 7.5477.
    EXPECT_NEAR(*sch40.pressureDrop, 7.5477, 5e-4);
    EXPECT_EQ(sch40.notesText().find("outside 3-10"), std::string::npos);

    // 10 gpm in the same bore: 0.96 ft/s, below the typical range for water:
    // advice, not a limit, but a note to act on.
    in.flow = 10;
    const LineResult slow = checker->check(in);
    EXPECT_NE(slow.notesText().find("check: velocity 0.956 ft/s is outside 3-10 ft/s"), std::string::npos)
        << slow.notesText();
    EXPECT_EQ(slow.status(), "check");
    EXPECT_TRUE(slow.pressureDrop);
    // At 10 gpm the water is turbulent (Re about 13,600): no
    // Reynolds advice. A viscous typed fluid (500 cP) at the same flow is
    // laminar (Re about 30): the Colebrook factor does not apply, a note to act on.
    EXPECT_EQ(slow.notesText().find("Reynolds number"), std::string::npos) << slow.notesText();
    LineInput oil = in;
    oil.viscosity = 500;
    oil.spVol = 0.0175;
    const LineResult laminar = checker->check(oil);
    ASSERT_TRUE(laminar.reynolds);
    EXPECT_LT(*laminar.reynolds, 2000);
    EXPECT_NE(laminar.notesText().find("check: Reynolds number"), std::string::npos) << laminar.notesText();
    EXPECT_NE(laminar.notesText().find("laminar flow (Re < 2000)"), std::string::npos) << laminar.notesText();
    EXPECT_EQ(laminar.status(), "check");

    // Above 212 F the water is compressed liquid by IAPWS-IF97 at the design
    // pressure, until it would boil: 300 psig boils at 421.8 F, so at 450 F
    // the flow results stay empty, and the reason is a note to act on.
    in.temperature = 450;
    in.pressure = 300;
    const LineResult hot = checker->check(in);
    EXPECT_FALSE(hot.velocity);
    EXPECT_FALSE(hot.pressureDrop);
    EXPECT_EQ(hot.status(), "check");
    EXPECT_NE(hot.notesText().find("check: water boils at 421.8 \xC2\xB0" "F at 300 psig; a liquid pressure drop does "
                                   "not apply"),
              std::string::npos)
        << hot.notesText();
    in.pressure = 2100;
    in.spVol = 0.0175;
    in.viscosity = 0.18;
    const LineResult typed = checker->check(in);
    EXPECT_EQ(typed.status(), "ok");
    EXPECT_TRUE(typed.pressureDrop);
}

TEST_F(LineCheckTest, BadInputs)
{
    struct Case {
        LineInput in;
        const char* error;
    };
    LineInput negative = line("6", -5, 100, "A106 B");
    LineInput unknown = line("6", 100, 100, "A999 X");
    LineInput noSize = line("7", 100, 100, "A106 B");
    LineInput badGroup = line("6", 100, 100, "A106 B", "1.3");
    LineInput mill = line("6", 100, 100, "A106 B");
    mill.millTolerancePct = 100;
    LineInput onlyOne = line("6", 100, 100, "A106 B");
    onlyOne.spVol = 0.016;
    for (const Case& c : {Case{negative, "negative"}, Case{unknown, "unknown material \"A999 X\""},
                          Case{noSize, "NPS \"7\" is not in Pipesz.csv"}, Case{badGroup, "unknown flange group \"1.3\""},
                          Case{mill, "mill tolerance"}, Case{onlyOne, "give both"}}) {
        const LineResult r = checker->check(c.in);
        EXPECT_NE(r.inputError.find(c.error), std::string::npos) << r.inputError;
        EXPECT_EQ(r.status(), "bad");
        EXPECT_EQ(r.notesText(), r.inputError);
        EXPECT_FALSE(r.flangeClass);
        EXPECT_FALSE(r.tPressure);
    }
    // "1.10" is its own group, not 1.1; names compare without case and blanks.
    const LineResult g110 = checker->check(line("6", 100, 100, "a106b", "1.10"));
    EXPECT_TRUE(g110.inputError.empty());
    EXPECT_EQ(g110.group, "1.10");
}

TEST_F(LineCheckTest, GroupPreselection)
{
    EXPECT_EQ(PlainFlangeGroup("A106 B"), "1.1");
    EXPECT_EQ(PlainFlangeGroup("A335 P22"), "1.10");
    EXPECT_EQ(PlainFlangeGroup("A312 TP316L"), "2.3");
    EXPECT_EQ(PlainFlangeGroup("A335 P91"), "");
    // Every pre-selected group is one the rating table heads, and every
    // material of the file is either matched or plainly not.
    for (const std::string& name : checker->materialNames()) {
        const std::string g = PlainFlangeGroup(name);
        if (!g.empty())
            EXPECT_NE(std::find(RatingGroups().begin(), RatingGroups().end(), g), RatingGroups().end()) << name;
        else
            EXPECT_EQ(name, "A335 P91");
    }
    const LineResult r = checker->check(line("6", 740, 100, "A335 P91"));
    EXPECT_TRUE(r.groupNeeded);
    EXPECT_EQ(r.status(), "incomplete");
    EXPECT_EQ(r.missingText(), "group needed; missing class, flange");
    EXPECT_TRUE(r.chosen()); // wall and schedule do not need the group
}


// The rules of the Line Check, each by a line worked by hand. The numbers
// come from the shipped files' cells and the formulas:
//   t = P D / (2 (S E W + P Y)), least nominal (t + c) / 0.875,
//   MAWP = 2 S E W T / (D - 2 Y T), T = wall x 0.875 - c,
// with c the corrosion allowance plus, for threaded pipe, h = 0.8 / n.
struct RuleCase {
    const char* name;
    LineInput in;
    const char* status;
    std::optional<int> cls;
    std::optional<double> rating;
    const char* edition;     // ratings_edition
    std::optional<double> E, W, h;
    std::optional<double> t, tn; // pressure design and least nominal wall [in.]
    const char* schedule;    // the chosen wall's name; nullptr: none
    std::optional<double> mawp;
    const char* note;        // a text the notes hold; nullptr: none asked
};

LineInput with(LineInput in, double c, std::optional<ProductForm> form = std::nullopt,
               std::optional<double> E = std::nullopt, FlangeType type = FlangeType::WeldNeck,
               std::optional<bool> threaded = std::nullopt)
{
    in.corrosion = c;
    in.productForm = form;
    in.jointFactor = E;
    in.flangeType = type;
    in.threaded = threaded;
    return in;
}

TEST_F(LineCheckTest, RulesByHandWorkedCases)
{
    const std::optional<double> none;
    const char* const now = "ASME B16.5-2025";
    const char* const old = "ASME B16.5-1996";
    const std::vector<RuleCase> cases = {
        // The worked case: unchanged and ok, by the current edition.
        {"worked", with(line("6", 740, 100, "A106 B", "1.1"), 0.0625), "ok", 300, 740, now, 1.0, 1.0, none,
         0.120775, 0.209457, "40/40S (STD)", 1126.717, nullptr},
        // Group 1.1, 988 psig at 100 F: class 400 is rated 985 psig now
        // (990 in 1996), class 600 1480. t = 988 x 6.625 / (2 (20000 +
        // 395.2)) = 0.160467; (t + 0.0625) / 0.875 = 0.254819: Sch 40 0.280.
        {"988 psig", with(line("6", 988, 100, "A106 B"), 0.0625), "ok", 600, 1480, now, 1.0, 1.0, none, 0.160467,
         0.254819, "40/40S (STD)", 1126.717,
         "the 1996 edition (Presstmp.csv) would give class 400 (990 psig); the current edition's class 600 is the "
         "more conservative"},
        // 532 psig at 700 F: class 300 is rated 530 psig now (535 in 1996),
        // class 400 710. S = 16700 at 700 F: t = 532 x 6.625 / (2 (16700 +
        // 212.8)) = 0.104196; least nominal 0.190510.
        {"532 psig 700 F", with(line("6", 532, 700, "A106 B"), 0.0625), "ok", 400, 710, now, 1.0, 1.0, none,
         0.104196, 0.190510, "40/40S (STD)", none,
         "the 1996 edition (Presstmp.csv) would give class 300 (535 psig); the current edition's class 400 is the "
         "more conservative"},
        // Group 2.1 by the 1996 edition: check, with the edition named.
        {"group 2.1", with(line("4", 275, 100, "A312 TP304"), 0, ProductForm::Seamless), "check", 150, 275, old, 1.0,
         1.0, none, 0.0307683, 0.0351638, "5S", 653.9994, "group 2.1 is rated by ASME B16.5-1996 (Presstmp.csv)"},
        // NPS 12 carbon steel takes STD: t = 800 x 12.75 / (2 (20000 + 320))
        // = 0.250984; least nominal 0.358268 <= 0.375 (the file's "40S" STD
        // line), before Sch 40 0.406. T = 0.375 x 0.875 - 0.0625 = 0.265625;
        // MAWP = 40000 T / (12.75 - 0.8 T) = 10625 / 12.5375 = 847.458.
        {"NPS 12 STD", with(line("12", 800, 100, "A106 B"), 0.0625), "ok", 400, 985, now, 1.0, 1.0, none, 0.250984,
         0.358268, "STD", 847.458, nullptr},
            // Stainless pipe of the same line is named by both designations;
        // group 2.1 class 300 is rated 720 psig, class 400 960.
        {"NPS 12 40S", with(line("12", 800, 100, "A312 TP304"), 0.0625, ProductForm::Seamless), "check", 400, 960,
         old, 1.0, 1.0, none, 0.250984, 0.358268, "40S (STD)", 847.458, nullptr},
        // A53 B ERW: E = 0.85 (B31.3 Table A-1B, Type E). t = 740 x 6.625 /
        // (2 (17000 + 296)) = 0.141724; least nominal 0.233398; Sch 40 MAWP
        // 0.85 x 1126.717... = 2 x 17000 x 0.1825 / 6.479 = 957.710.
        {"A53 B ERW", with(line("6", 740, 100, "A53 B"), 0.0625, ProductForm::Erw), "ok", 300, 740, now, 0.85, 1.0,
         none, 0.141724, 0.233398, "40/40S (STD)", 957.710, nullptr},
        // A53 B furnace butt welded (Type F): E = 0.60.
        {"A53 B FBW", with(line("6", 100, 100, "A53 B"), 0, ProductForm::FurnaceButt), "ok", 150, 285, now, 0.60, 1.0,
         none, 100 * 6.625 / (2 * (12000 + 40.0)), none, nullptr, none, "E = 0.60 for A53 B, furnace butt welded"},
        // A53 B with no form: E = 1.00 taken, and check asking for the form.
        {"A53 B no form", with(line("6", 740, 100, "A53 B"), 0.0625), "check", 300, 740, now, 1.0, 1.0, none,
         0.120775, 0.209457, "40/40S (STD)", 1126.717, "E = 1.00 assumed: A53 B is made in several forms"},
        // A typed E wins over the form's.
        {"typed E", with(line("6", 740, 100, "A53 B"), 0.0625, ProductForm::Erw, 1.0), "ok", 300, 740, now, 1.0, 1.0,
         none, 0.120775, 0.209457, "40/40S (STD)", 1126.717, "E = 1 as typed"},
        // API 5L EFW single butt: no Table A-1B value held; no wall.
        {"API 5L EFW single", with(line("6", 300, 100, "API 5L B"), 0, ProductForm::EfwSingle), "incomplete", 300,
         740, now, none, 1.0, none, none, none, nullptr, none,
         "no joint factor: B31.3 Table A-1B as the Line Check holds it gives no E for API 5L B, EFW single butt"},
        // API 5L EFW double butt (SAW): E = 0.95.
        {"API 5L EFW double", with(line("6", 300, 100, "API 5L B"), 0, ProductForm::EfwDouble), "ok", 300, 740, now,
         0.95, 1.0, none, 300 * 6.625 / (2 * (19000 + 120.0)), none, nullptr, none, nullptr},
        // A312 TP304 EFW double butt at 1000 F: E 0.85, W 0.95 (Table
        // 302.3.5, austenitic with filler metal); S = 14000: t = 300 x 6.625 /
        // (2 (14000 x 0.85 x 0.95 + 120)) = 1987.5 / 22850 = 0.0869803.
        {"A312 EFW 1000 F", with(line("6", 300, 1000, "A312 TP304"), 0, ProductForm::EfwDouble), "check", 300, 320,
         old, 0.85, 0.95, none, 0.0869803, none, nullptr, none, nullptr},
        // At 960 F the next tabulated temperature, 1000 F, gives W 0.95; S =
        // 14300 - 300 x 10 / 50 = 14240.
        {"A312 EFW 960 F", with(line("6", 300, 960, "A312 TP304"), 0, ProductForm::EfwDouble), "check", none, none,
         old, 0.85, 0.95, none, 300 * 6.625 / (2 * (14240 * 0.85 * 0.95 + 120)), none, nullptr, none,
         "the next tabulated temperature above the design temperature"},
        // Below 950 F the austenitic row tabulates nothing: W = 1.
        {"A312 EFW 900 F", with(line("6", 300, 900, "A312 TP304"), 0, ProductForm::EfwSingle), "check", none, none,
         old, 0.80, 1.0, none, none, none, nullptr, none, nullptr},
        // Welded carbon steel at 850 F: Table 302.3.5 Note (9) is not held:
        // W taken as 1.00, check.
        {"A53 ERW 850 F", with(line("6", 100, 850, "A53 B"), 0, ProductForm::Erw), "check", none, none, now, 0.85,
         1.0, none, none, none, nullptr, none, "\"other materials\", Note (9)"},
        // No form at 850 F: W may be lower for a welded pipe.
        {"A53 no form 850 F", with(line("6", 100, 850, "A53 B"), 0), "check", none, none, now, 1.0, 1.0, none, none,
         none, nullptr, none, "W = 1.00 assumed: at 850 \xC2\xB0" "F a welded A53 B may take a lower W"},
        // Threaded NPS 1 (11.5 threads per inch): h = 0.8 / 11.5 = 0.0695652
        // in the allowance. t = 500 x 1.315 / (2 (20000 + 200)) = 0.0162748;
        // (t + 0.0695652) / 0.875 = 0.0981028: 10/10S 0.109, below Sch 80
        // 0.179 (Table 314.2.1). T = 0.109 x 0.875 - 0.0695652 = 0.0258098;
        // MAWP = 40000 T / (1.315 - 0.8 T) = 797.612.
        {"NPS 1 threaded flanges", with(line("1", 500, 100, "A106 B"), 0, std::nullopt, std::nullopt, FlangeType::Threaded),
         "check", 300, 740, now, 1.0, 1.0, 0.8 / 11.5, 0.0162748, 0.0981028, "10/10S", 797.612,
         "threaded pipe: the wall 0.1090 in. is below Sch 80, 0.1790 in."},
        // The threaded column says so for weld neck flanges too.
        {"NPS 1 threaded column", with(line("1", 500, 100, "A106 B"), 0, std::nullopt, std::nullopt,
                                       FlangeType::WeldNeck, true),
         "check", 300, 740, now, 1.0, 1.0, 0.8 / 11.5, 0.0162748, 0.0981028, "10/10S", 797.612, "below Sch 80"},
        // Threaded NPS 1 at 2000 psig: t = 2630 / 41600 = 0.0632212; least
        // nominal (t + 0.0695652) / 0.875 = 0.151756: Sch 80, which meets the minimum.
        {"NPS 1 threaded Sch 80", with(line("1", 2000, 100, "A106 B"), 0, std::nullopt, std::nullopt,
                                       FlangeType::Threaded),
         "ok", 900, 2220, now, 1.0, 1.0, 0.8 / 11.5, 0.0632212, 0.151756, "80/80S (XS)", none,
         "threaded pipe: the wall is at least Sch 80"},
        // NPS 2-1/2 takes 8 threads per inch: h = 0.1.
        {"NPS 2-1/2 threaded", with(line("2-1/2", 100, 100, "A106 B"), 0, std::nullopt, std::nullopt,
                                    FlangeType::Threaded),
         "check", 150, 285, now, 1.0, 1.0, 0.1, none, none, nullptr, none, "NPS 2 and larger is not in the Line Check's data"},
        // NPS 18: no NPT thread of that size held.
        {"NPS 18 threaded", with(line("18", 100, 100, "A106 B"), 0, std::nullopt, std::nullopt, FlangeType::WeldNeck,
                                 true),
         "incomplete", 150, 285, now, 1.0, 1.0, none, none, none, nullptr, none, "the NPT thread depth of NPS 18"},
        // A333 6 at -50 F: the "-20 to 100" rating (class 300, 740 psig) and
        // stress (20000 psi). t = 500 x 2.375 / (2 (20000 + 200)) = 0.0293936.
        {"A333 6 -50 F", with(line("2", 500, -50, "A333 6", "1.1"), 0, ProductForm::Seamless), "check", 300, 740, now,
         1.0, 1.0, none, 0.0293936, 0.0335926, "10/10S", 1659.634, "down to -50 \xC2\xB0" "F, the lowest temperature for A333 6"},
        // Below it: said plainly, no class and no wall.
        {"A333 6 -60 F", with(line("2", 500, -60, "A333 6", "1.1"), 0, ProductForm::Seamless), "incomplete", none,
         none, nullptr, none, none, none, none, none, nullptr, none,
         "-60 \xC2\xB0" "F is below -50 \xC2\xB0" "F, the lowest temperature B31.3 Table A-1 permits for A333 6"},
        // A curve letter: impact testing may be required.
        {"API 5L B -40 F", with(line("2", 500, -40, "API 5L B"), 0, ProductForm::Seamless), "check", 300, 740, now,
         1.0, 1.0, none, 0.0293936, none, "10/10S", none, "impact testing may be required (B31.3 323.2.2)"},
        {"API 5L B -60 F", with(line("2", 500, -60, "API 5L B"), 0, ProductForm::Seamless), "check", 300, 740, now,
         1.0, 1.0, none, 0.0293936, none, "10/10S", none, "below -55 \xC2\xB0" "F impact testing is required"},
        // A minimum the Line Check does not hold: check, with the "-20 to 100" values.
        {"A106 B -40 F", with(line("2", 500, -40, "A106 B"), 0), "check", 300, 740, now, 1.0, 1.0, none, 0.0293936,
         none, "10/10S", none, "the lowest temperature B31.3 Table A-1 permits for A106 B is not in the Line Check's data"},
        // Carbon steel above 800 F: check with the reason cited. At 1000 F
        // group 1.1 class 300 is rated 85 psig now and 50 in 1996.
        {"carbon steel 1000 F", with(line("6", 60, 1000, "A106 B"), 0), "check", 300, 85, now, 1.0, 1.0, none, none,
         none, nullptr, none, "carbon steel above 800 \xC2\xB0" "F: upon prolonged exposure its carbide phase may convert to graphite"},
        {"1996 more conservative", with(line("6", 60, 1000, "A106 B"), 0), "check", 300, 85, now, 1.0, 1.0, none,
         none, none, nullptr, none, "the 1996 edition (Presstmp.csv) would give class 400 (70 psig); the 1996 edition is the more conservative here"},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LineResult r = checker->check(c.in);
        EXPECT_EQ(r.status(), c.status) << r.notesText();
        auto same = [](const std::optional<double>& got, const std::optional<double>& want, double tol, const char* what) {
            if (!want)
                return;
            ASSERT_TRUE(got) << what;
            EXPECT_NEAR(*got, *want, tol) << what;
        };
        if (c.cls) {
            ASSERT_TRUE(r.flangeClass);
            EXPECT_EQ(*r.flangeClass, *c.cls);
        }
        same(r.rating, c.rating, 1e-9, "rating");
        if (c.edition) {
            EXPECT_EQ(r.ratingsEdition, c.edition);
        }
        same(r.jointFactor, c.E, 1e-12, "E");
        same(r.weldFactor, c.W, 1e-12, "W");
        same(r.threadDepth, c.h, 1e-12, "h");
        if (!c.h) {
            EXPECT_FALSE(r.threadDepth);
        }
        same(r.tPressure, c.t, 5e-7, "t");
        same(r.tMinNominal, c.tn, 5e-7, "least nominal wall");
        if (c.schedule) {
            ASSERT_NE(r.chosen(), nullptr);
            EXPECT_EQ(r.chosen()->name, c.schedule);
        }
        if (c.mawp) {
            ASSERT_NE(r.chosen(), nullptr);
            same(r.chosen()->mawp, c.mawp, 5e-4, "MAWP");
        }
        if (c.note) {
            const std::string said = r.notesText() + " | " + r.classHow + " | " + r.wallHow + " | " + r.scheduleHow;
            EXPECT_NE(said.find(c.note), std::string::npos) << said;
        }
    }
}

TEST_F(LineCheckTest, LineMawpIsTheLowerOfPipeAndFlange)
{
    // NPS 12 STD at 800 psig: the wall holds 847.458 psig, the class 400
    // flange 985: the pipe governs.
    LineInput in = line("12", 800, 100, "A106 B");
    in.corrosion = 0.0625;
    const LineResult pipe = checker->check(in);
    EXPECT_NEAR(*pipe.lineMawp, 847.458, 5e-4);
    EXPECT_EQ(pipe.lineMawpGoverns, "pipe");
    // The worked line: 740 psig of the class 300 flange against 1126.7.
    const LineResult flange = checker->check(with(line("6", 740, 100, "A106 B"), 0.0625));
    EXPECT_DOUBLE_EQ(*flange.lineMawp, 740);
    EXPECT_EQ(flange.lineMawpGoverns, "flange");
    // No class: no line MAWP.
    EXPECT_FALSE(checker->check(line("6", 7000, 100, "A106 B")).lineMawp);
}

TEST_F(LineCheckTest, RefusedRows)
{
    struct Case {
        LineInput in;
        const char* error;
    };
    LineInput cold = line("2", 500, -500, "A333 6");
    LineInput colder = line("2", 500, -40000, "A106 B");
    LineInput seamlessOnly = with(line("6", 300, 100, "A106 B"), 0, ProductForm::Erw);
    LineInput p91 = with(line("6", 300, 100, "A335 P91", "1.14"), 0, ProductForm::EfwDouble);
    LineInput notThreaded = with(line("1", 300, 100, "A106 B"), 0, std::nullopt, std::nullopt, FlangeType::Threaded, false);
    LineInput badE = with(line("6", 300, 100, "A53 B"), 0, ProductForm::Erw, 1.2);
    for (const Case& c : {Case{cold, "the design temperature -500 \xC2\xB0" "F is below absolute zero (-459.67"},
                          Case{colder, "-40000 \xC2\xB0" "F is below absolute zero"},
                          Case{seamlessOnly, "A106 B is made seamless only (B31.3 Table A-1B), not ERW"},
                          Case{p91, "A335 P91 is made seamless only"},
                          Case{notThreaded, "threaded flanges need threaded pipe"},
                          Case{badE, "the joint factor E must be above 0 and at most 1"}}) {
        const LineResult r = checker->check(c.in);
        EXPECT_EQ(r.status(), "bad");
        EXPECT_NE(r.inputError.find(c.error), std::string::npos) << r.inputError;
    }
    // A temperature far above every table is said so, not called cold.
    const LineResult hot = checker->check(line("6", 100, 40000, "A106 B"));
    EXPECT_NE(hot.wallHow.find("above the highest temperature"), std::string::npos) << hot.wallHow;
}

TEST_F(LineCheckTest, StainlessOnlySchedulesByWeightClass)
{
    // An S schedule alone is stainless only; with a weight class, or a
    // plain schedule number beside it, it is a carbon steel wall as well.
    EXPECT_TRUE(IsStainlessOnlySchedule("5S", ""));
    EXPECT_TRUE(IsStainlessOnlySchedule("10S", ""));
    EXPECT_FALSE(IsStainlessOnlySchedule("40S", "STD"));
    EXPECT_FALSE(IsStainlessOnlySchedule("80S", "XS"));
    EXPECT_FALSE(IsStainlessOnlySchedule("10/10S", ""));
    EXPECT_FALSE(IsStainlessOnlySchedule("", "XXS"));
    EXPECT_FALSE(IsStainlessOnlySchedule("40", ""));
    // NPS 12, 14, 18, 24: STD and XS are offered to carbon steel.
    for (const char* nps : {"12", "14", "18", "24"}) {
        const LineResult r = checker->check(line(nps, 100, 100, "A106 B"));
        int stdAndXs = 0;
        for (const WallCheck& w : r.walls)
            if (w.weightClass == "STD" || w.weightClass == "XS") {
                EXPECT_FALSE(w.stainlessOnly) << nps << " " << w.schedule;
                ++stdAndXs;
            }
        EXPECT_EQ(stdAndXs, 2) << nps;
    }
}

TEST_F(LineCheckTest, RuleTables)
{
    // B31.3 Table A-1B as held.
    EXPECT_EQ(*BasicJointFactor("A53 B", ProductForm::Seamless), 1.00);
    EXPECT_EQ(*BasicJointFactor("A53 B", ProductForm::Erw), 0.85);
    EXPECT_EQ(*BasicJointFactor("A53 B", ProductForm::FurnaceButt), 0.60);
    EXPECT_EQ(*BasicJointFactor("A333 6", ProductForm::Erw), 0.85);
    EXPECT_EQ(*BasicJointFactor("API 5L B", ProductForm::EfwDouble), 0.95);
    EXPECT_EQ(*BasicJointFactor("API 5L B", ProductForm::FurnaceButt), 0.60);
    EXPECT_FALSE(BasicJointFactor("API 5L B", ProductForm::EfwSingle));
    EXPECT_EQ(*BasicJointFactor("A312 TP316L", ProductForm::EfwSingle), 0.80);
    EXPECT_EQ(*BasicJointFactor("A312 TP316L", ProductForm::EfwDouble), 0.85);
    EXPECT_FALSE(BasicJointFactor("A312 TP316L", ProductForm::Erw));
    EXPECT_TRUE(JointFactorRuleFor("A106 C").seamlessOnly());
    EXPECT_TRUE(JointFactorRuleFor("A335 P22").seamlessOnly());
    EXPECT_FALSE(JointFactorRuleFor("A333 6").seamlessOnly());
    // Every material of the file has a rule.
    for (const std::string& name : checker->materialNames())
        EXPECT_FALSE(JointFactorRuleFor(name).standard.empty()) << name;
    EXPECT_EQ(SteelKindOf("A335 P1"), SteelKind::CarbonMoly);
    EXPECT_EQ(SteelKindOf("A335 P11"), SteelKind::AlloyCrMo);
    EXPECT_EQ(SteelKindOf("API 5L B"), SteelKind::Carbon);
    EXPECT_EQ(SteelKindOf("A312 TP347"), SteelKind::Austenitic);
    // Product forms by text.
    EXPECT_EQ(ProductFormFromText("Seamless"), ProductForm::Seamless);
    EXPECT_EQ(ProductFormFromText(" erw "), ProductForm::Erw);
    EXPECT_EQ(ProductFormFromText("EFW, double butt"), ProductForm::EfwDouble);
    EXPECT_EQ(ProductFormFromText("efw-single"), ProductForm::EfwSingle);
    EXPECT_EQ(ProductFormFromText("Furnace butt welded"), ProductForm::FurnaceButt);
    EXPECT_EQ(ProductFormFromText("FBW"), ProductForm::FurnaceButt);
    EXPECT_FALSE(ProductFormFromText("welded"));
    for (int f = 0; f < kProductForms; ++f)
        EXPECT_EQ(ProductFormFromText(ProductFormCaption(static_cast<ProductForm>(f))), static_cast<ProductForm>(f));
    // ASME B1.20.1: 27, 18, 14, 11.5 and 8 threads per inch.
    EXPECT_EQ(*NptThreadsPerInch("1/8"), 27);
    EXPECT_EQ(*NptThreadsPerInch("3/8"), 18);
    EXPECT_EQ(*NptThreadsPerInch("3/4"), 14);
    EXPECT_EQ(*NptThreadsPerInch("2"), 11.5);
    EXPECT_EQ(*NptThreadsPerInch("2-1/2"), 8);
    EXPECT_EQ(*NptThreadsPerInch("16"), 8);
    EXPECT_FALSE(NptThreadsPerInch("18"));
    // h = 0.8 p: 1/2-14, 0.05714 in. (B1.20.1 basic dimensions).
    EXPECT_NEAR(NptThreadDepth(14), 0.05714, 5e-6);
    // Table 302.3.5, austenitic with filler metal.
    EXPECT_DOUBLE_EQ(WeldStrengthFactor(SteelKind::Austenitic, ProductForm::EfwDouble, 1200).W, 0.77);
    EXPECT_DOUBLE_EQ(WeldStrengthFactor(SteelKind::Austenitic, ProductForm::EfwDouble, 1500).W, 0.50);
    EXPECT_FALSE(WeldStrengthFactor(SteelKind::Austenitic, ProductForm::EfwDouble, 1501).decided);
    EXPECT_DOUBLE_EQ(WeldStrengthFactor(SteelKind::Austenitic, ProductForm::Seamless, 1200).W, 1.0);
    EXPECT_TRUE(WeldStrengthFactor(SteelKind::Carbon, ProductForm::Erw, 799).decided);
    EXPECT_FALSE(WeldStrengthFactor(SteelKind::Carbon, ProductForm::Erw, 800).decided);
    // Table 314.2.1: Sch 80 for small carbon steel, the rest not held.
    EXPECT_EQ(ThreadedMinimum(SteelKind::Carbon, "1-1/2").schedule, std::optional<std::string>("80"));
    EXPECT_FALSE(ThreadedMinimum(SteelKind::Carbon, "2").schedule);
    EXPECT_FALSE(ThreadedMinimum(SteelKind::Austenitic, "1").schedule);
    // Table A-1 minimum temperatures as held.
    EXPECT_EQ(MaterialMinimumTemperature("A333 6").F, -50);
    EXPECT_EQ(MaterialMinimumTemperature("API 5L B").curve, 'B');
    EXPECT_EQ(MaterialMinimumTemperature("A312 TP304L").F, -425);
    EXPECT_EQ(MaterialMinimumTemperature("A106 B").kind, MinimumTemperatureRule::Kind::NotFound);
}

// The current edition's group 1.1 ratings file: its shape and published values.
TEST_F(LineCheckTest, CurrentRatingsFile)
{
    const CurrentRatingTable& t = checker->data().current;
    ASSERT_TRUE(t.ok()) << t.problem;
    ASSERT_EQ(t.rows.size(), 14u);
    EXPECT_EQ(t.rows.front().label, "-20 to 100");
    EXPECT_EQ(t.rows.back().high, 1000);
    // ASME B16.5-2025 Table 2-1.1C, -20 to 100 F: 285, 740, 985, 1480, 2220, 3705, 6170.
    const std::array<double, 7> cold = {285, 740, 985, 1480, 2220, 3705, 6170};
    EXPECT_EQ(t.rows.front().psig, cold);
    // 700 F: class 300 530 psig (535 in the 1996 tables); 1000 F: class 300 85.
    EXPECT_EQ(t.rows[7].high, 700);
    EXPECT_EQ(t.rows[7].psig[1], 530);
    EXPECT_EQ(t.rows[13].psig[1], 85);
    // Class 150 is the same as the 1996 table's group 1.1 at every temperature.
    for (std::size_t i = 0; i < t.rows.size(); ++i)
        EXPECT_EQ(*checker->currentRatingAt(150, t.rows[i].high), *checker->ratingAt(150, 0, t.rows[i].high))
            << t.rows[i].label;
    // B16.5 derives the higher classes in proportion to class 300, each
    // rounded to 5 psi: |P(class) - P(300) x class / 300| <= 2.5 x class / 300 + 2.5.
    const std::array<int, 7> classes = {150, 300, 400, 600, 900, 1500, 2500};
    for (const auto& row : t.rows)
        for (std::size_t c = 2; c < classes.size(); ++c)
            EXPECT_LE(std::abs(row.psig[c] - row.psig[1] * classes[c] / 300.0), 2.5 * classes[c] / 300.0 + 2.5)
                << row.label << " class " << classes[c];

    // The reader refuses a damaged table whole.
    std::istringstream shortFile("-20 to 100,285,740,985,1480,2220,3705,6170\n200,260,680\n");
    EXPECT_EQ(LoadCurrentRatings(shortFile).status, CurrentRatingTable::Status::Damaged);
    std::string text;
    for (const auto& row : t.rows) {
        text += row.label;
        for (double p : row.psig)
            text += "," + std::to_string(static_cast<int>(p));
        text += "\n";
    }
    std::istringstream whole(text);
    EXPECT_TRUE(LoadCurrentRatings(whole).ok());
    std::string rising = text;
    rising.replace(rising.find("260,680"), 7, "260,780"); // 780 at 200 F, above 740 at 100 F
    std::istringstream up(rising);
    const CurrentRatingTable bad = LoadCurrentRatings(up);
    EXPECT_EQ(bad.status, CurrentRatingTable::Status::Damaged);
    EXPECT_NE(bad.problem.find("line 2"), std::string::npos) << bad.problem;
    EXPECT_EQ(LoadCurrentRatings(std::string("/nonexistent/B165-2025-Grp11.csv")).status,
              CurrentRatingTable::Status::Missing);

    // Without the file, group 1.1 falls back to the 1996 table and reads check.
    LineCheckData data = checker->data();
    data.current = CurrentRatingTable{};
    EXPECT_FALSE(LineCheckDataProblems(data).empty());
    LineChecker without(std::move(data));
    LineInput in = line("6", 740, 100, "A106 B", "1.1");
    in.corrosion = 0.0625;
    const LineResult r = without.check(in);
    EXPECT_EQ(r.ratingsEdition, "ASME B16.5-1996");
    EXPECT_EQ(*r.flangeClass, 300);
    EXPECT_EQ(r.status(), "check");
    EXPECT_NE(r.notesText().find("B165-2025-Grp11.csv could not be read"), std::string::npos) << r.notesText();
}

// Hydrostatic leak test pressure, B31.3 para. 345.4.2, worked by hand from
// Matl.csv, the rating files and the pipe file (test at 70 F, c = 0, 12.5 %
// mill tolerance). St is the 100 F column's stress.
TEST_F(LineCheckTest, HydrostaticTestPressureByHand)
{
    struct Case {
        const char* what;
        const char* nps;
        double P, T;
        const char* material;
        std::optional<ProductForm> form;
        double ratio, Pt;                 // St/S as used, Pt = 1.5 P St/S [psig]
        std::optional<double> max;        // the reduced test pressure [psig]
        const char* governs;
    };
    const Case cases[] = {
        // S at 600 F 17900: St/S = 20000/17900 = 1.117318; Pt = 1.5 x 500 x 1.117318 = 837.99.
        // Class 300: 1.5 x 740 = 1110; 10/10S, 0.134 in.: 2 x 35000 x 0.134 x 0.875 / 6.625 = 1238.9.
        {"worked", "6", 500, 600, "A106 B", {}, 20000.0 / 17900, 837.98883, {}, ""},
        // S at 900 F 5900: St/S = 3.389831, Pt = 1118.64; class 300 (230 psig at 900 F) caps it
        // at 1.5 x 740 = 1110 ("-20 to 100", B16.5-2025); Sch 40: 2 x 35000 x 0.245 / 6.625 = 2588.7.
        {"flange cap", "6", 220, 900, "A106 B", {}, 20000.0 / 5900, 1118.64407, 1110, "flange"},
        // TP304 at 1000 F: S 14000, St/S = 1.428571 (far below 6.5), Pt = 321.43, no cap.
        {"stainless 1000 F", "6", 150, 1000, "A312 TP304", ProductForm::Seamless, 20000.0 / 14000, 321.42857, {}, ""},
        // TP304 at 150 F: St/S = 20000/20000, Pt = 870; 5S, 0.109 in.: yield limit
        // 2 x 30000 x 0.109 x 0.875 / 6.625 = 863.774 (class 300 group 2.1 caps at 1.5 x 720 = 1080).
        {"yield", "6", 580, 150, "A312 TP304", ProductForm::Seamless, 1.0, 870, 863.77358, "yield"},
        // S at 1000 F 2500: St/S = 8, taken as 6.5; Pt = 1.5 x 60 x 6.5 = 585.
        {"ratio 6.5", "6", 60, 1000, "A106 B", {}, 6.5, 585, {}, ""},
        // Design at -50 F, not above the test temperature: Pt = 1.5 P = 750 (345.4.2(a)).
        {"cold line", "2", 500, -50, "A333 6", ProductForm::Seamless, 1.0, 750, {}, ""},
    };
    for (const Case& c : cases) {
        LineInput in = line(c.nps, c.P, c.T, c.material);
        in.productForm = c.form;
        const LineResult r = checker->check(in);
        ASSERT_TRUE(r.testPressure) << c.what << ": " << r.notesText();
        EXPECT_NEAR(*r.testRatio, c.ratio, 1e-9) << c.what;
        EXPECT_NEAR(*r.testPressure, c.Pt, 5e-5) << c.what;
        EXPECT_EQ(r.testPressureMax.has_value(), c.max.has_value()) << c.what << ": " << r.testHow;
        if (c.max && r.testPressureMax) {
            EXPECT_NEAR(*r.testPressureMax, *c.max, 5e-5) << c.what;
        }
        EXPECT_EQ(r.testGoverns, c.governs) << c.what;
        // The note names the limit that governs, and only when one does.
        const bool noted = r.notesText().find("test pressure limited to") != std::string::npos;
        EXPECT_EQ(noted, c.max.has_value()) << c.what << ": " << r.notesText();
        EXPECT_NE(r.testHow.find("345.4.2"), std::string::npos) << c.what;
    }

    // The worked line's limits as found: the flange's 1110 and the pipe's yield.
    const LineResult worked = checker->check(line("6", 500, 600, "A106 B"));
    EXPECT_DOUBLE_EQ(*worked.testFlangeLimit, 1110);
    EXPECT_NEAR(*worked.testYieldLimit, 2 * 35000 * 0.134 * 0.875 / 6.625, 1e-9);

    // A test above 100 F: St at 150 F is still 20000 for A106 B, but the
    // room-temperature yield may not hold there: a note to act on.
    LineInput warm = line("6", 500, 600, "A106 B");
    warm.testTemperature = 150;
    const LineResult w = checker->check(warm);
    EXPECT_NEAR(*w.testPressure, 837.98883, 5e-5);
    EXPECT_NE(w.notesText().find("check: the yield limit of the test pressure uses the room-temperature minimum yield"),
              std::string::npos)
        << w.notesText();

    // Seamless TP321 over 3/8 in. wall has a lower yield than the Line Check holds.
    LineInput thick = line("6", 1800, 100, "A312 TP321");
    thick.productForm = ProductForm::Seamless;
    const LineResult t = checker->check(thick);
    ASSERT_TRUE(t.chosen());
    ASSERT_GT(t.chosen()->wall, 0.375);
    EXPECT_FALSE(t.testYieldLimit);
    EXPECT_NE(t.notesText().find("check: the yield limit of the test pressure (B31.3 345.4.2(c)) was not checked"),
              std::string::npos)
        << t.notesText();

    // A pressure whose test pressure overflows gives none, and says so.
    const LineResult huge = checker->check(line("6", 1.7e308, 600, "A106 B"));
    EXPECT_FALSE(huge.testPressure);
    EXPECT_NE(huge.notesText().find("no test pressure: "), std::string::npos) << huge.notesText();

    // The test is with water: a test temperature where it is not liquid is refused.
    for (double bad : {32.0, 212.0, std::nan("")}) {
        LineInput in = line("6", 500, 600, "A106 B");
        in.testTemperature = bad;
        EXPECT_NE(checker->check(in).inputError.find("the test temperature must be above 32"), std::string::npos) << bad;
    }
}

// Stud bolts of the chosen class and size for a raised-face joint.
TEST_F(LineCheckTest, StudBoltsOfTheChosenFlange)
{
    const LineResult r = checker->check(line("6", 740, 100, "A106 B"));
    ASSERT_EQ(*r.flangeClass, 300);
    EXPECT_EQ(*r.bolts, 12);
    EXPECT_DOUBLE_EQ(*r.boltSize, 0.75);
    EXPECT_DOUBLE_EQ(*r.studLength, 4.75);
    EXPECT_NE(r.flangeHow.find("12 of 3/4 in. x 4-3/4 in."), std::string::npos) << r.flangeHow;
}

// Hot water lines: specific volume and viscosity by IAPWS-IF97 at the design
// pressure and temperature; the table's range keeps the table's values.
TEST_F(LineCheckTest, HotWaterByIf97AtTheDesignPressure)
{
    // 250 F / 1100 psig: v = 0.016934 ft3/lb, mu = 0.2317 cP (python3-iapws
    // as the oracle). The line's pressure drop is the flow core's at those values.
    LineInput in = line("4", 1100, 250, "A106 B");
    in.flow = 250;
    in.length = 180;
    in.ldTotal = 90;
    in.kTotal = 0.5;
    const LineResult r = checker->check(in);
    ASSERT_TRUE(r.pressureDrop) << r.notesText();
    const double d = r.chosen()->insideDia;
    const FrictionResult f = FrictionFactor(d, 0.016934, 250, 0.2317, in.roughness);
    ASSERT_TRUE(f.ok());
    const double dp = PipePressureDrop(f.factor, 250, 0.016934, d, EffectiveLength(0.5, 90, f.factor, d, 180));
    EXPECT_NEAR(*r.pressureDrop, dp, dp * 2e-4);
    EXPECT_NE(r.flowHow.find("IAPWS-IF97"), std::string::npos) << r.flowHow;

    // 100 F stays on the window's table, so the worked lines keep their numbers.
    LineInput cool = line("4", 1100, 100, "A106 B");
    cool.flow = 250;
    const LineResult c = checker->check(cool);
    ASSERT_TRUE(c.pressureDrop);
    EXPECT_NE(c.flowHow.find("from the water table"), std::string::npos) << c.flowHow;
}

} // namespace
} // namespace zentrova
