// Numbers typed as engineers write them, in the real calculator windows
// opened through the registry: what each field shows once left, the value
// the window computes with, and the refusal (in its warning box) where the
// text cannot be read. Also the line list's cells, read by the same rule.
#include "AllTools.h"
#include "flow/FlowCalc.h"
#include "linecheck/LineList.h"
#include "linecheck/frmLineCheck.h"
#include "shell/AppContext.h"
#include "sif/SifCalc.h"
#include "sif/SifRun.h"
#include "wall/WallCalc.h"
#include "wall/frmWallthickness.h"
#include "common/PictureFormat.h"
#include "widgets/FieldInput.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace zentrova {
namespace {

constexpr double kPsiPa = 6894.757293168361; // 1 psi in Pa
constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();

struct Row {
    const char* window;  // registry id
    const char* field;   // objectName
    const char* typed;
    const char* shown;   // the field's text once left (refused: as typed)
    double value;        // the value computed with; NaN: refused
    const char* refusal; // a part of the refusal message
};

// From the issue of what engineers type; the values by hand from the exact
// factors (1 psi = 6894.757293168 Pa, 1 bar = 1e5 Pa, 1 kgf/cm² = 98066.5 Pa).
const Row kRows[] = {
    // Minimum wall: pressure (psi, picture ###0), diameter, corrosion, temperature.
    {"wall", "txtPress", "0.5 bar", "7.252", 0.5e5 / kPsiPa, nullptr},
    {"wall", "txtPress", "1 kPa", "0.1450", 1e3 / kPsiPa, nullptr},
    {"wall", "txtPress", "10 bar", "145.0", 1e6 / kPsiPa, nullptr},
    {"wall", "txtPress", "100 kPa", "14.50", 1e5 / kPsiPa, nullptr},
    {"wall", "txtPress", "2.5 psi", "2.5", 2.5, nullptr},
    {"wall", "txtPress", "1000.5 psi", "1000.5", 1000.5, nullptr},
    {"wall", "txtPress", "1000 psig", "1000", 1000, nullptr},
    {"wall", "txtPress", "10 barg", "145.0", 1e6 / kPsiPa, nullptr},
    {"wall", "txtPress", "10 bar(g)", "145.0", 1e6 / kPsiPa, nullptr},
    {"wall", "txtPress", "1000 kPa(g)", "145.0", 1e6 / kPsiPa, nullptr},
    {"wall", "txtPress", "10 kgf/cm2", "142.2", 980665 / kPsiPa, nullptr},
    {"wall", "txtPress", "10 kg/cm2g", "142.2", 980665 / kPsiPa, nullptr},
    {"wall", "txtPress", "1000 psia", "1000 psia", kRefused, "takes gauge pressure"},
    {"wall", "txtPress", "10 bara", "10 bara", kRefused, "takes gauge pressure"},
    {"wall", "txtPipeOD", "6 5/8", "6.625", 6.625, nullptr},
    {"wall", "txtPipeOD", "6-5/8", "6.625", 6.625, nullptr},
    {"wall", "txtPipeOD", "6 5/8 in", "6.625", 6.625, nullptr},
    {"wall", "txtPipeOD", "6\xE2\x85\x9D", "6.625", 6.625, nullptr}, // 6⅝
    {"wall", "txtPipeOD", "3/4 inch", "0.750", 0.75, nullptr},
    {"wall", "txtPipeOD", "3/4 inchs", "3/4 inchs", kRefused, "'inchs' is not a unit Zentrova knows \xE2\x80\x94 did you mean in?"},
    {"wall", "txtPipeOD", "6 9/8", "6 9/8", kRefused, "'9/8' is not a fraction"},
    {"wall", "txtCorrosion", "1/16", "0.0625", 0.0625, nullptr},
    {"wall", "txtCorrosion", "\xE2\x85\x9B in", "0.125", 0.125, nullptr}, // ⅛ in
    {"wall", "txtTemp", "\xE2\x88\x92" "20", "-20", -20, nullptr},       // U+2212
    // Pressure drop: diameter (#0.000), temperature (no picture), flow (0.0#).
    {"flow", "txtPipeID", "2 1/16", "2.063", 2.0625, nullptr},
    {"flow", "txtPipeID", "\xC2\xBE", "0.750", 0.75, nullptr},            // ¾
    {"flow", "txtPipeID", "50 mm", "1.969", 50 / 25.4, nullptr},
    {"flow", "txtPipeID", "2 in.", "2.000", 2, nullptr},
    {"flow", "txtPipeID", "2 im", "2 im", kRefused, "'im' is not a unit Zentrova knows \xE2\x80\x94 did you mean in?"},
    {"flow", "txtFlowrate", "\xE2\x80\x92" "100", "-100.0", -100, nullptr}, // the figure dash
    {"flow", "txtFlowrate", "100 1/2", "100.5", 100.5, nullptr},
    {"flow", "txtTemp", "\xE2\x88\x92" "40 C", "-40", -40, nullptr},
    // Stress intensification, the elbow: tn and R1 (#0.000).
    {"sif", "txttn", "9/32", "0.2813", 0.28125, nullptr},
    {"sif", "txttn", "1/4 in", "0.250", 0.25, nullptr},
    {"sif", "txttn", "\xC2\xBD", "0.500", 0.5, nullptr},
    {"sif", "txttn", "1/0", "1/0", kRefused, "'1/0' is not a fraction"},
    {"sif", "txtR1", "228.6 mm", "9.000", 9, nullptr},
    {"sif", "txtR1", "9 bar", "9 bar", kRefused, "is a pressure, but this field takes a length"},
    // Line Check: design pressure (psig, ###0.##) and corrosion.
    {"linecheck", "txtPressure", "51 barg", "739.69", 5.1e6 / kPsiPa, nullptr},
    {"linecheck", "txtPressure", "52 kgf/cm2", "739.61", 52 * 98066.5 / kPsiPa, nullptr},
    {"linecheck", "txtPressure", "740 psig", "740", 740, nullptr},
    {"linecheck", "txtPressure", "740 psia", "740 psia", kRefused, "takes gauge pressure"},
    {"linecheck", "txtCorrosion", "1/16", "0.0625", 0.0625, nullptr},
};

class TypedNumbers : public ::testing::Test {
protected:
    void SetUp() override { RegisterAllTools(context); }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        QApplication::processEvents();
    }

    QWidget* open(const char* id)
    {
        QWidget* w = context.registry.show(QString::fromLatin1(id));
        EXPECT_NE(w, nullptr) << id;
        QApplication::setActiveWindow(w);
        (void)QTest::qWaitForWindowExposed(w);
        QApplication::processEvents();
        return w;
    }
    template <typename T = QLineEdit>
    T* child(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Typed as a user types: into the field, then Tab out of it.
    void type(QWidget* w, const char* field, const char* text)
    {
        QLineEdit* f = child(w, field);
        f->setFocus(Qt::TabFocusReason);
        f->selectAll();
        // Key by key, each with its text (⅝ and − have no key code).
        for (const QChar ch : QString::fromUtf8(text)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(f, &press);
            QApplication::sendEvent(f, &release);
        }
        QTest::keyClick(f, Qt::Key_Tab);
        QApplication::processEvents();
    }
    void click(QWidget* w, const char* button)
    {
        QTest::mouseClick(child<QPushButton>(w, button), Qt::LeftButton);
        QApplication::processEvents();
    }

    AppContext context;
    MessageRecorder rec{false};
};

// The inputs of each window's case, by field; the row's field is typed over them.
using Inputs = std::map<std::string, const char*>;
const std::map<std::string, Inputs> kCases = {
    {"wall", {{"txtSE", "20000"}, {"txtPress", "1000"}, {"txtCorrosion", "0.0625"}, {"txtPipeOD", "6.625"}}},
    {"flow", {{"txtPipeID", "2.067"}, {"txtPipeLength", "100"}, {"txtSpVol", "0.016033"}, {"txtViscosity", "1.12"},
              {"txtFlowrate", "100"}, {"txtFrictionfactor", "0.0211"}}},
    {"sif", {{"txtR1", "9"}, {"txtr2", "3.1725"}, {"txttn", "0.28"}}},
    {"linecheck", {{"txtPressure", "740"}, {"txtTemp", "100"}, {"txtCorrosion", "0.0625"}}},
};

TEST_F(TypedNumbers, EachFieldShowsItsValueComputesWithItOrRefusesIt)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.window) + " " + row.field + " \"" + row.typed + "\"");
        QWidget* w = open(row.window);
        ASSERT_NE(w, nullptr);
        const std::string window = row.window;
        if (window == "sif")
            click(w, "cmdElbow");
        if (window == "linecheck") {
            auto* nps = child<QComboBox>(w, "cboNPS");
            nps->setCurrentIndex(nps->findText(QStringLiteral("6")));
            auto* material = child<QComboBox>(w, "cboMaterial");
            material->setCurrentIndex(material->findText(QStringLiteral("A106 B")));
        }
        Inputs inputs = kCases.at(window);
        for (const auto& [field, text] : inputs)
            if (field != row.field)
                type(w, field.c_str(), text);
        rec.clear();
        type(w, row.field, row.typed);
        if (window == "flow")
            type(w, "txtFrictionfactor", "0.0211"); // a change of any input empties the friction factor
        QLineEdit* field = child(w, row.field);
        if (std::isnan(row.value)) {
            // Refused when the window reads it: named, quoted, in the warning box.
            click(w, window == "wall" ? "cmdOK" : window == "flow" ? "cmdPipeOK" : window == "sif" ? "cmdEllOK" : "cmdOK");
            EXPECT_EQ(field->text().toStdString(), row.shown);
            ASSERT_EQ(rec.all.size(), 1) << rec.all.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(rec.refusals, rec.all);
            EXPECT_TRUE(rec.all[0].contains(QStringLiteral("\"") + QString::fromUtf8(row.typed) + '"'))
                << rec.all[0].toStdString();
            EXPECT_TRUE(rec.all[0].contains(QString::fromUtf8(row.refusal))) << rec.all[0].toStdString();
            EXPECT_EQ(QApplication::focusWidget(), field);
            w->close();
            QApplication::processEvents();
            continue;
        }
        EXPECT_EQ(field->text().toStdString(), row.shown);
        // The value kept is the unrounded one, while the field shows its text.
        const std::optional<double> kept = PeekFieldValue(field);
        ASSERT_TRUE(kept.has_value());
        EXPECT_NEAR(*kept, row.value, 1e-12 * std::max(1.0, std::fabs(row.value)));
        if (window == "wall" && std::string(row.field) != "txtTemp") {
            click(w, "cmdOK");
            EXPECT_TRUE(rec.all.isEmpty()) << rec.all.join(QStringLiteral(" | ")).toStdString();
            std::map<std::string, double> v = {{"txtPress", 1000}, {"txtPipeOD", 6.625}, {"txtCorrosion", 0.0625}};
            v[row.field] = row.value;
            EXPECT_EQ(child<QLabel>(w, "lblMinWallVal")->text().toStdString(),
                      FormatPicture(RequiredWall(v["txtPress"], v["txtPipeOD"], 20000, 0.4, v["txtCorrosion"]), "0.000"));
            // The sheet prints the value computed with, not the shown text.
            const std::map<std::string, QString> printedAs = {{"txtPress", QStringLiteral("Operating Pressure P (psi)")},
                                                              {"txtPipeOD", QStringLiteral("Pipe Outside Diameter D (in.)")},
                                                              {"txtCorrosion", QStringLiteral("Corrosion Allowance c (in.)")}};
            bool printed = false;
            for (const auto& section : qobject_cast<frmWallthickness*>(w)->wallReport().sections)
                for (const auto& [label, value] : section.rows)
                    if (label == printedAs.at(row.field)) {
                        EXPECT_DOUBLE_EQ(value.toDouble(), row.value) << value.toStdString();
                        printed = true;
                    }
            EXPECT_TRUE(printed);
        }
        if (window == "flow" && std::string(row.field) == "txtPipeID") {
            click(w, "cmdPipeOK");
            EXPECT_TRUE(rec.all.isEmpty()) << rec.all.join(QStringLiteral(" | ")).toStdString();
            PressureDropInputs in;
            in.d = row.value;
            in.L = 100;
            in.f = 0.0211;
            in.spVol = 0.016033;
            in.mu = 1.12;
            in.Q = 100;
            EXPECT_EQ(child<QLabel>(w, "lblPipeDPnum")->text().toStdString(),
                      FormatPicture(RunPressureDrop(in).pressureDrop, "###0.00"));
        }
        if (window == "sif") {
            click(w, "cmdEllOK");
            EXPECT_TRUE(rec.all.isEmpty()) << rec.all.join(QStringLiteral(" | ")).toStdString();
            std::map<std::string, double> v = {{"txttn", 0.28}, {"txtR1", 9}};
            v[row.field] = row.value;
            const SifResult r = CalcElbow(v["txttn"], v["txtR1"], 3.1725, false, false);
            EXPECT_EQ(child<QLabel>(w, "lblElli")->text().toStdString(), ShowSifResult(r, SifFormat::Factors).i);
        }
        if (window == "linecheck") {
            click(w, "cmdOK");
            auto* lc = qobject_cast<frmLineCheck*>(w);
            ASSERT_NE(lc, nullptr);
            ASSERT_TRUE(lc->lastResult().has_value()) << rec.all.join(QStringLiteral(" | ")).toStdString();
            if (std::string(row.field) == "txtPressure") {
                // Pressure design wall of the worked line (A106 B, 20000 psi, Y 0.4).
                const double P = row.value;
                ASSERT_TRUE(lc->lastResult()->tPressure.has_value());
                EXPECT_NEAR(*lc->lastResult()->tPressure, P * 6.625 / (2 * (20000 + 0.4 * P)), 1e-12);
            }
        }
        w->close();
        QApplication::processEvents();
    }
}

// The line list's cells are read by the same rule: fractions, the typeset
// minus, gauge units; an absolute pressure is refused naming the column.
TEST(LineListCells, ReadAsTheFieldsRead)
{
    const std::vector<std::string> header = {"tag", "nps", "pressure_psig", "temperature_f", "material",
                                             "corrosion_in"};
    const LineListHeader h = ReadLineListHeader(header);
    ASSERT_TRUE(h.error.empty()) << h.error;
    struct Case { const char* pressure; const char* temperature; const char* corrosion;
                  double P, T, c; const char* error; };
    const Case cases[] = {
        {"51 barg", "\xE2\x88\x92" "20", "1/16", 5.1e6 / kPsiPa, -20, 0.0625, nullptr},
        {"10 kg/cm2g", "100", "\xE2\x85\x9B", 980665 / kPsiPa, 100, 0.125, nullptr},
        {"740 psig", "\xE2\x80\x92" "40 C", "1.5875 mm", 740, -40, 0.0625, nullptr},
        {"740 psia", "100", "0", 0, 0, 0, "pressure_psig: \"740 psia\" is an absolute pressure, but this field takes gauge pressure"},
        {"740", "100", "1/0", 0, 0, 0, "corrosion_in: \"1/0\": '1/0' is not a fraction"},
    };
    for (const Case& c : cases) {
        LineInput line;
        const std::string error = ReadLineRow({"L-1", "6", c.pressure, c.temperature, "A106 B", c.corrosion}, h, line);
        if (c.error) {
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
            continue;
        }
        EXPECT_EQ(error, "") << c.pressure;
        EXPECT_NEAR(line.pressure, c.P, 1e-12 * c.P) << c.pressure;
        EXPECT_DOUBLE_EQ(line.temperature, c.T) << c.temperature;
        EXPECT_DOUBLE_EQ(line.corrosion, c.c) << c.corrosion;
    }
}

} // namespace
} // namespace zentrova
