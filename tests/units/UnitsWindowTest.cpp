#include "units/UnitsTool.h"
#include "units/frmUnits.h"

#include "common/FileLookup.h"
#include "shell/AppContext.h"
#include "widgets/HelpViewer.h"
#include "widgets/Messages.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QMenuBar>
#include "support/WindowTest.h"

#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <optional>
#include <memory>

using namespace zentrova;

namespace {


QByteArray numberedFile(int records)
{
    QByteArray text;
    for (int n = 1; n <= records; ++n)
        text += QStringLiteral("\"u%1\",%1\n").arg(n).toUtf8();
    return text;
}

QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

class UnitsWindow : public test_support::WindowTest<frmUnits> {
protected:
    void open(const QByteArray* fixture = nullptr, bool missing = false) { openWith("Units.CSV", fixture, missing); }
    QRadioButton* option(const char* name) { return w->findChild<QRadioButton*>(QString::fromUtf8(name)); }
    void choose(QListWidget* list, const QString& name)
    {
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        list->setCurrentItem(found.first());
    }
    void type(const QString& text)
    {
        w->txtUnit->setFocus(Qt::TabFocusReason);
        w->txtUnit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(w->txtUnit, Qt::Key_Delete);
        else
            QTest::keyClicks(w->txtUnit, text);
    }
    // Picks the category and both units, types the value and presses OK.
    QString convert(const char* opt, const QString& from, const QString& to, const QString& value)
    {
        QTest::mouseClick(option(opt), Qt::LeftButton, {}, QPoint(5, 5));
        choose(w->lstFromUnit, from);
        choose(w->lstToUnit, to);
        type(value);
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        return w->lblFrom->text();
    }
};

} // namespace

TEST_F(UnitsWindow, ConvertsAndWritesTheResultLine)
{
    open();
    ASSERT_TRUE(rec->all.isEmpty()) << rec->all.join(" | ").toStdString();
    struct Case {
        const char* opt;
        const char *from, *to, *value, *line;
    } cases[] = {
        {"optTemp", "F", "C", "212", "F = 100.0000 C"},
        {"optTemp", "C", "F", "100", "C = 212.0000 F"},
        {"optTemp", "C", "R", "100", "C = 671.6900 R"},
        {"optTemp", "F", "C", "32", "F = 0 C"},
        {"optTemp", "K", "F", "1", "K = -457.8700 F"},
        {"optTemp", "C", "F", "20000", "C = 36032.00 F"},
        {"optDeg", "Rad", "Deg", "1", "Rad = 57.29578 Deg"},
        {"optDeg", "Deg", "Rad", "90", "Deg = 1.570796 Rad"},
        {"optLength", "ft", "m", "1", "ft = 0.3048000 m"},
        // Seven significant digits.
        {"optLength", "in", "m", "1", "in = 0.02540000 m"},
        {"optPress", "psi", "kPa", "12345.6", "psi = 85119.92 kPa"},
        {"optPress", "psi", "kPa", "1", "psi = 6.894757 kPa"},
        {"optMass", "lb", "kg", "1", "lb = 0.4535924 kg"},
        {"optTemp", "C", "F", "1", "C = 33.80000 F"},
        {"optLength", "in", "in", "12.5", "in = 12.50000 in"},
        {"optLength", "mile", "ft", "2", "mile = 10560.00 ft"},
        {"optLength", "mil (0.001 in)", "mm", " 12 ", "mil (0.001 in) = 0.3048000 mm"},
        {"optMass", "ton (short, 2000 lb)", "kg", "1", "ton (short, 2000 lb) = 907.1847 kg"},
        {"optTime", "week", "hr", "1", "week = 168.0000 hr"},
        {"optVol", "bbl (oil, 42 US gal)", "gal (US)", "1", "bbl (oil, 42 US gal) = 42.00000 gal (US)"},
        {"optArea", "acre", "ft²", "0.1", "acre = 4356.000 ft²"},
        {"optFlow", "gpm (US)", "m³/h", "100", "gpm (US) = 22.71247 m³/h"},
        {"optVel", "ft/s", "m/s", "10", "ft/s = 3.048000 m/s"},
        {"optPress", "psi", "kPa", "100", "psi = 689.4757 kPa"},
        {"optEnergy", "BTU (IT)", "kJ", "1", "BTU (IT) = 1.055056 kJ"},
        {"optPower", "hp (550 ft-lbf/s)", "kW", "100", "hp (550 ft-lbf/s) = 74.56999 kW"},
        {"optForce", "kip (1000 lbf)", "kN", "1", "kip (1000 lbf) = 4.448222 kN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convert(c.opt, QString::fromUtf8(c.from), QString::fromUtf8(c.to), QString::fromUtf8(c.value)),
                  QString::fromUtf8(c.line)) << c.opt << " " << c.value << " " << c.from;
    EXPECT_TRUE(rec->all.isEmpty()) << rec->all.join(" | ").toStdString();
}

TEST_F(UnitsWindow, RefusesValuesThatAreNotPositive)
{
    open();
    struct Category {
        const char *opt, *from, *to;
    } categories[] = {{"optTemp", "F", "C"}, {"optLength", "ft", "m"}, {"optDeg", "Deg", "Rad"}};
    const char* values[] = {"-40", "0", "", "  ", "-0.5", "0e5", "-0"};
    for (const Category& c : categories) {
        const char* opt = c.opt;
        convert(opt, QString::fromUtf8(c.from), QString::fromUtf8(c.to), QStringLiteral("5"));
        const QString before = w->lblFrom->text();
        ASSERT_FALSE(before.isEmpty());
        for (const char* v : values) {
            rec->clear();
            type(QString::fromUtf8(v));
            w->cmdOK->setFocus();
            QTest::mouseClick(w->cmdOK, Qt::LeftButton);
            EXPECT_EQ(rec->stops, QStringList{QStringLiteral("Enter a Numerical Value to convert")}) << opt << " '" << v << "'";
            EXPECT_EQ(QApplication::focusWidget(), w->txtUnit) << opt << " '" << v << "'";
            EXPECT_EQ(w->lblFrom->text(), ""); // the line of the value before is gone
        }
    }
}

// The value is one plain number (its unit is the one chosen in the list):
// a decimal comma, trailing text, a second point or a unit is refused,
// naming the field and quoting the text, and nothing is converted.
TEST_F(UnitsWindow, TheValueIsOnePlainNumber)
{
    open();
    struct Case {
        const char* typed;
        const char* message;
    } cases[] = {
        {"1,5", "Value to convert: \"1,5\" is not a number. Use a point for the decimals (2.067, not 2,067) and no "
                "thousands separators."},
        {"2.067 in", "Value to convert: \"2.067 in\" has a unit, but this field takes a plain number."},
        {"50 mm", "Value to convert: \"50 mm\" has a unit, but this field takes a plain number."},
        {"1.2.3", "Value to convert: \"1.2.3\" is not a number. The part '.3' cannot be read. Type a plain number."},
        {"abc", "Value to convert: \"abc\" is not a number. Type a plain number."},
        {"12abc", "Value to convert: \"12abc\" is not a number. The part 'abc' cannot be read. Type a plain number."},
    };
    for (const Case& c : cases) {
        rec->clear();
        EXPECT_EQ(convert("optLength", "in", "m", QString::fromUtf8(c.typed)), "") << c.typed;
        EXPECT_EQ(rec->stops, QStringList{QString::fromUtf8(c.message)}) << c.typed;
        EXPECT_EQ(QApplication::focusWidget(), w->txtUnit) << c.typed;
        EXPECT_EQ(w->txtUnit->selectedText(), w->txtUnit->text()) << c.typed;
    }
    // 1,5 is not read as 1; 1.5 converts.
    rec->clear();
    EXPECT_EQ(convert("optLength", "in", "mm", QStringLiteral("1.5")), "in = 38.10000 mm");
    EXPECT_TRUE(rec->all.isEmpty());
}

// Extreme values: refused or shown, never as Inf or NaN.
TEST_F(UnitsWindow, ExtremeValuesNeverShowInfinityOrNaN)
{
    open();
    const QRegularExpression bad(QStringLiteral("\\b(inf|nan)\\b"), QRegularExpression::CaseInsensitiveOption);
    const char* values[] = {"1e308", "1e999", "5e-324", "1e-999", "-0", "1.7976931348623157e308", "2e-308"};
    const std::array<const char*, 3> pairs[] = {{"optLength", "league (3 mile)", "angstrom"},
                                                {"optLength", "angstrom", "league (3 mile)"},
                                                {"optTemp", "C", "R"},
                                                {"optDeg", "Deg", "Rad"}};
    for (const auto& p : pairs)
        for (const char* v : values) {
            rec->clear();
            const QString line = convert(p[0], QString::fromUtf8(p[1]), QString::fromUtf8(p[2]), QString::fromUtf8(v));
            EXPECT_FALSE(line.contains(bad)) << v << " " << line.toStdString();
            for (const QString& m : rec->all)
                EXPECT_FALSE(m.contains(bad)) << v << " " << m.toStdString();
            EXPECT_TRUE(!line.isEmpty() || !rec->all.isEmpty()) << v << ": neither a result nor a message";
        }
}

// Copy puts the bare number of the unit selected in the list on the
// clipboard (the to-unit's until another row is chosen), Copy All the whole
// list; both in the Edit menu and the context menus, Ctrl+C anywhere but in
// a field with a selection of its own.
TEST_F(UnitsWindow, CopyGivesTheBareNumberAndCopyAllTheList)
{
    open();
    QClipboard* clip = QGuiApplication::clipboard();
    QStringList menus;
    for (QAction* a : w->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&Edit", "&Help"}));
    EXPECT_EQ(w->Copy->text(), "&Copy");
    EXPECT_EQ(w->Copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(w->CopyAll->text(), "Copy &All");
    const QList<QAction*> edit = w->Edit->actions();
    ASSERT_GE(edit.size(), 2);
    EXPECT_EQ(edit.mid(0, 2), (QList<QAction*>{w->Copy, w->CopyAll}));
    for (QWidget* target : {static_cast<QWidget*>(w->lblFrom), static_cast<QWidget*>(w->lstAllUnits)}) {
        EXPECT_EQ(target->contextMenuPolicy(), Qt::ActionsContextMenu);
        EXPECT_EQ(target->actions(), (QList<QAction*>{w->Copy, w->CopyAll}));
    }
    // Nothing to copy before a result: both off, the clipboard kept.
    EXPECT_FALSE(w->Copy->isEnabled());
    EXPECT_FALSE(w->CopyAll->isEnabled());
    clip->setText(QStringLiteral("before"));
    w->lstToUnit->setFocus();
    QTest::keyClick(w->lstToUnit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), "before");

    ASSERT_EQ(convert("optPress", "psi", "kPa", QStringLiteral("1")), "psi = 6.894757 kPa");
    EXPECT_TRUE(w->Copy->isEnabled());
    w->lstToUnit->setFocus();
    QTest::keyClick(w->lstToUnit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), "6.894757");

    clip->setText(QStringLiteral("before"));
    w->txtUnit->setFocus();
    w->txtUnit->deselect();
    QTest::keyClick(w->txtUnit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), "6.894757");
    w->txtUnit->selectAll();
    QTest::keyClick(w->txtUnit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), "1"); // the field's own selection

    // Another row chosen in the list, by the keyboard: its number.
    w->lstAllUnits->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->lstAllUnits, Qt::Key_Home);
    QTest::keyClick(w->lstAllUnits, Qt::Key_Down); // psf
    QTest::keyClick(w->lstAllUnits, Qt::Key_Down); // ksi
    QTest::keyClick(w->lstAllUnits, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), "0.001000000");
    // The result line stays that of the to-unit.
    EXPECT_EQ(w->lblFrom->text(), "psi = 6.894757 kPa");

    // Copy All: every unit of the category in list order, number TAB unit.
    w->CopyAll->trigger();
    const QStringList lines = clip->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 20); // 19 units and the end of the last line
    EXPECT_EQ(lines.last(), "");
    const QRegularExpression line(QStringLiteral("^(-?[0-9.]+(e-?[0-9]+)?)\t(.+)$"));
    for (int i = 0; i < 19; ++i) {
        const QRegularExpressionMatch m = line.match(lines[i]);
        ASSERT_TRUE(m.hasMatch()) << lines[i].toStdString();
        EXPECT_EQ(m.captured(3), w->lstToUnit->item(i)->text());
    }
    EXPECT_EQ(lines[0], "1.000000\tpsi");
    EXPECT_EQ(lines[7], "6.894757\tkPa");
    EXPECT_EQ(lines[6], "6894.757\tPa");
    EXPECT_EQ(lines[3], "0.06804596\tatm (standard)"); // 6894.757 Pa / 101325 Pa
    EXPECT_EQ(lines[18], "68947.57\tdyn/cm²");

    // A change of the value takes the result, and the copy, away.
    QTest::keyClicks(w->txtUnit, QStringLiteral("2"));
    EXPECT_FALSE(w->Copy->isEnabled());
    EXPECT_FALSE(w->CopyAll->isEnabled());
}

// The value in every unit of the category, beside the result line, with
// the to-unit's row selected; emptied with the result line.
TEST_F(UnitsWindow, TheListGivesTheValueInEveryUnit)
{
    open();
    auto rows = [this] {
        QStringList out;
        for (int i = 0; i < w->lstAllUnits->topLevelItemCount(); ++i)
            out << w->lstAllUnits->topLevelItem(i)->text(0) + QLatin1Char(' ') + w->lstAllUnits->topLevelItem(i)->text(1);
        return out;
    };
    EXPECT_EQ(w->lstAllUnits->topLevelItemCount(), 0);
    EXPECT_EQ(w->lblAllTitle->text(), "In Every Unit:");
    ASSERT_EQ(convert("optTemp", "F", "C", "212"), "F = 100.0000 C");
    EXPECT_EQ(rows(), (QStringList{"212.0000 F", "100.0000 C", "671.6900 R", "373.1500 K"}));
    EXPECT_EQ(w->lstAllUnits->currentItem(), w->lstAllUnits->topLevelItem(1));
    EXPECT_TRUE(w->lstAllUnits->currentItem()->isSelected());
    ASSERT_EQ(convert("optDeg", "Deg", "Rad", "90"), "Deg = 1.570796 Rad");
    EXPECT_EQ(rows(), (QStringList{"90.00000 Deg", "1.570796 Rad"}));
    ASSERT_EQ(convert("optLength", "in", "m", "1"), "in = 0.02540000 m");
    EXPECT_EQ(w->lstAllUnits->topLevelItemCount(), 26);
    EXPECT_EQ(rows().mid(0, 3), (QStringList{"1.000000 in", "0.08333333 ft", "0.02777778 yd"}));
    EXPECT_EQ(rows()[5], "1000000 microinch");
    EXPECT_EQ(rows()[13], "2.540000e08 angstrom");
    EXPECT_EQ(w->lstAllUnits->currentItem()->text(1), "m");

    QTest::mouseClick(w->optPress, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->lstAllUnits->topLevelItemCount(), 0);
    ASSERT_EQ(convert("optPress", "psi", "kPa", "1"), "psi = 6.894757 kPa");
    choose(w->lstToUnit, QStringLiteral("bar"));
    EXPECT_EQ(w->lstAllUnits->topLevelItemCount(), 0);
}

TEST_F(UnitsWindow, NoSelectionDoesNothing)
{
    open();
    type(QStringLiteral("5"));
    QTest::mouseClick(w->cmdOK, Qt::LeftButton); // neither list chosen
    choose(w->lstFromUnit, QStringLiteral("ft"));
    QTest::mouseClick(w->cmdOK, Qt::LeftButton); // only one
    w->lstFromUnit->clearSelection();
    choose(w->lstToUnit, QStringLiteral("m"));
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(rec->all.isEmpty());
    EXPECT_TRUE(w->lblFrom->text().isEmpty());
    // A value that is refused is reported even without a selection.
    type(QStringLiteral("0"));
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    EXPECT_EQ(rec->stops.size(), 1);
}

TEST_F(UnitsWindow, EveryCategoryListsItsUnitsInFileOrder)
{
    open();
    EXPECT_TRUE(w->optLength->isChecked());
    EXPECT_EQ(w->UnitCategory(), CategoryKind::Table);
    struct Case {
        const char* opt;
        TableCategory category;
    } cases[] = {
        {"optLength", TableCategory::Length}, {"optMass", TableCategory::Mass},         {"optTime", TableCategory::Time},
        {"optVol", TableCategory::Volume},    {"optArea", TableCategory::Area},         {"optFlow", TableCategory::Flow},
        {"optVel", TableCategory::Velocity},  {"optPress", TableCategory::Pressure},    {"optEnergy", TableCategory::Energy},
        {"optPower", TableCategory::Power},   {"optForce", TableCategory::Force},
    };
    for (const Case& c : cases) {
        QTest::mouseClick(option(c.opt), Qt::LeftButton, {}, QPoint(5, 5));
        QStringList names;
        for (const UnitEntry& e : w->unitsFile().table(c.category))
            names << QString::fromStdString(e.name);
        EXPECT_EQ(texts(w->lstFromUnit), names) << c.opt;
        EXPECT_EQ(texts(w->lstToUnit), names) << c.opt;
        EXPECT_EQ(int(w->currentTable().size()), RangeOf(c.category).count) << c.opt;
        EXPECT_EQ(w->UnitCategory(), CategoryKind::Table);
    }
    EXPECT_EQ(w->lstFromUnit->count(), 8); // force
    QTest::mouseClick(w->optTemp, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(texts(w->lstToUnit), (QStringList{"F", "C", "R", "K"}));
    EXPECT_EQ(w->UnitCategory(), CategoryKind::Temperature);
    QTest::mouseClick(w->optDeg, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(texts(w->lstFromUnit), (QStringList{"Deg", "Rad"}));
    EXPECT_EQ(w->UnitCategory(), CategoryKind::Angle);
}

// The result line names the units but not the value: it belongs to the
// value, the units and the category it was computed from, and a change of
// any of them empties it. The value is kept.
TEST_F(UnitsWindow, ChangingTheCategoryKeepsTheValueAndEmptiesTheResult)
{
    open();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"category", [this] { QTest::mouseClick(w->optPress, Qt::LeftButton, {}, QPoint(5, 5)); }},
        {"from unit", [this] { choose(w->lstFromUnit, QStringLiteral("K")); }},
        {"to unit", [this] { choose(w->lstToUnit, QStringLiteral("R")); }},
        {"value", [this] { QTest::keyClicks(w->txtUnit, QStringLiteral("1")); }},
    };
    for (const auto& [what, change] : changes) {
        ASSERT_EQ(convert("optTemp", "F", "C", "212"), QStringLiteral("F = 100.0000 C"));
        change();
        EXPECT_EQ(w->lblFrom->text(), "") << what;
    }
    ASSERT_EQ(convert("optTemp", "F", "C", "212"), QStringLiteral("F = 100.0000 C"));
    QTest::mouseClick(w->optPress, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->txtUnit->text(), QStringLiteral("212"));
    EXPECT_TRUE(w->lstFromUnit->selectedItems().isEmpty());
    EXPECT_TRUE(w->lstToUnit->selectedItems().isEmpty());
    // Until units are chosen again OK changes nothing.
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    EXPECT_EQ(w->lblFrom->text(), "");
    EXPECT_TRUE(rec->all.isEmpty());
    // The options form one exclusive group.
    int checked = 0;
    for (QRadioButton* o : w->pnlPara->findChildren<QRadioButton*>())
        checked += o->isChecked();
    EXPECT_EQ(w->pnlPara->findChildren<QRadioButton*>().size(), 13);
    EXPECT_EQ(checked, 1);
}

TEST_F(UnitsWindow, KeyboardConvertsWithEnterAndEscapeKeepsTheValue)
{
    open();
    QTest::mouseClick(w->optTemp, Qt::LeftButton, {}, QPoint(5, 5));
    choose(w->lstFromUnit, QStringLiteral("F"));
    choose(w->lstToUnit, QStringLiteral("C"));
    type(QStringLiteral("212"));
    QTest::keyClick(w->txtUnit, Qt::Key_Return);
    EXPECT_EQ(w->lblFrom->text(), QStringLiteral("F = 100.0000 C"));
    // Keyboard only: the lists, the value and Enter, in Tab order.
    QTest::mouseClick(w->optLength, Qt::LeftButton, {}, QPoint(5, 5));
    w->lstFromUnit->setFocus(Qt::TabFocusReason);
    // Focus puts the cursor on the first unit without choosing it; Down moves and chooses.
    QTest::keyClick(w->lstFromUnit, Qt::Key_Down); // ft
    QTest::keyClick(w->lstFromUnit, Qt::Key_Down); // yd
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->lstToUnit);
    QTest::keyClick(w->lstToUnit, Qt::Key_Down); // ft
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txtUnit);
    w->txtUnit->selectAll();
    QTest::keyClicks(w->txtUnit, QStringLiteral("2"));
    QTest::keyClick(w->txtUnit, Qt::Key_Enter);
    EXPECT_EQ(w->lblFrom->text(), QStringLiteral("yd = 6.000000 ft"));
    // Enter in a unit list or on the category converts too.
    for (QWidget* input : std::initializer_list<QWidget*>{w->lstToUnit, w->lstFromUnit, w->optLength}) {
        SCOPED_TRACE(input->objectName().toStdString());
        type(QStringLiteral("3")); // a new value empties the result
        ASSERT_NE(w->lblFrom->text(), QStringLiteral("yd = 9.000000 ft"));
        input->setFocus(Qt::TabFocusReason);
        QTest::keyClick(input, Qt::Key_Return);
        EXPECT_EQ(w->lblFrom->text(), QStringLiteral("yd = 9.000000 ft"));
    }
    w->txtUnit->setFocus(Qt::TabFocusReason);
    type(QStringLiteral("2"));
    // Escape does not throw the typed value away; Exit closes the window.
    QTest::keyClick(w->txtUnit, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtUnit->text(), QStringLiteral("2"));
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

TEST_F(UnitsWindow, TabEntersTheGroupAtTheSelectedOptionAndEnterPressesTheFocusedButton)
{
    open();
    // Whichever option is selected, Tab goes value -> that option -> OK -> Exit -> lists.
    for (QRadioButton* o : {w->optLength, w->optVol, w->optPress, w->optTemp, w->optDeg}) {
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, 5));
        w->txtUnit->setFocus(Qt::TabFocusReason);
        QStringList seq;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seq << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(seq.join(' ').toStdString(), o->objectName().toStdString() + " cmdOK cmdExit lstAllUnits lstFromUnit");
    }
    // Enter on the focused OK converts; Enter on the focused Exit closes.
    choose(w->lstFromUnit, QStringLiteral("Rad"));
    choose(w->lstToUnit, QStringLiteral("Deg"));
    type(QStringLiteral("1"));
    w->cmdOK->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->cmdOK, Qt::Key_Return);
    EXPECT_EQ(w->lblFrom->text().toStdString(), "Rad = 57.29578 Deg");
    w->cmdExit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->cmdExit, Qt::Key_Return);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(rec->all.isEmpty());
}

TEST_F(UnitsWindow, WithoutTheUnitFileTemperatureAndAngleStillWork)
{
    open(nullptr, /*missing=*/true);
    const QString missing = QStringLiteral(
        "Units.CSV was not found. Temperature and Angle can still be converted; "
        "the other categories need the unit file beside the program.");
    EXPECT_EQ(rec->stops, QStringList{missing});
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->lstFromUnit->count(), 26);
    EXPECT_EQ(convert("optTemp", "F", "C", "212"), QStringLiteral("F = 100.0000 C"));
    EXPECT_EQ(convert("optDeg", "Rad", "Deg", "1"), QStringLiteral("Rad = 57.29578 Deg"));
    rec->clear();
    QTest::mouseClick(w->optForce, Qt::LeftButton, {}, QPoint(5, 5));
    w->lstFromUnit->setCurrentRow(0);
    w->lstToUnit->setCurrentRow(1);
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    EXPECT_EQ(rec->stops, QStringList{missing});
    EXPECT_TRUE(w->lblFrom->text().isEmpty());
}

TEST_F(UnitsWindow, AShortOrFaultyFileIsReportedNotConverted)
{
    // 27 records: all of length and the first mass unit; yd has a factor of
    // 0, so its record is left out and said in the same message.
    QByteArray text = numberedFile(27);
    text.replace("\"u3\",3", "\"yd\",0");
    open(&text);
    EXPECT_EQ(rec->stops, QStringList{QStringLiteral(
                              "The data file Units.CSV is damaged: record 3, item 2 (\"0\") is not a factor greater "
                              "than 0. That record is left out. Units.CSV holds only 27 of its 178 units. The missing "
                              "units show as blank lines and cannot be converted.")});
    struct Case {
        const char* opt;
        int from, to;
        QString message, line;
    } cases[] = {
        {"optLength", 0, 1, QString(), QStringLiteral("u1 = 0.5000000 u2")},
        {"optLength", 0, 2, QStringLiteral("This unit is not in Units.CSV. Choose another unit, or add it to the file."), QString()},
        {"optMass", 0, 1, QStringLiteral("This unit is not in Units.CSV. Choose another unit, or add it to the file."), QString()},
        {"optMass", 0, 0, QString(), QStringLiteral("u27 = 1.000000 u27")},
    };
    for (const Case& c : cases) {
        rec->clear();
        QTest::mouseClick(option(c.opt), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(w->lstFromUnit->count(), c.opt == std::string("optMass") ? 24 : 26);
        w->lstFromUnit->setCurrentRow(c.from);
        w->lstToUnit->setCurrentRow(c.to);
        type(QStringLiteral("1"));
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
            EXPECT_EQ(rec->stops, c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.opt << c.to;
        EXPECT_EQ(w->lblFrom->text(), c.line);
    }
    EXPECT_TRUE(w->lstFromUnit->item(5)->text().isEmpty()); // mass unit 6: a blank line
    // The list of every unit leaves the blank lines out and selects the
    // to-unit's row all the same.
    QTest::mouseClick(w->optLength, Qt::LeftButton, {}, QPoint(5, 5));
    w->lstFromUnit->setCurrentRow(0);
    w->lstToUnit->setCurrentRow(3);
    type(QStringLiteral("1"));
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    ASSERT_EQ(w->lblFrom->text(), "u1 = 0.2500000 u4");
    EXPECT_EQ(w->lstAllUnits->topLevelItemCount(), 25);
    EXPECT_EQ(w->lstAllUnits->currentItem()->text(1), "u4");
    EXPECT_EQ(w->copyText(), "0.2500000");
}

TEST_F(UnitsWindow, AResultTooLargeToShowIsRefused)
{
    open();
    rec->clear();
    convert("optTemp", "C", "F", "1e308");
    EXPECT_EQ(rec->stops, QStringList{QStringLiteral("The converted value is too large or too small to show. Enter another value.")});
    EXPECT_TRUE(w->lblFrom->text().isEmpty());
    rec->clear();
    convert("optLength", "league (3 mile)", "angstrom", "1e300");
    EXPECT_EQ(rec->stops.size(), 1);
    EXPECT_TRUE(w->lblFrom->text().isEmpty());
}

TEST_F(UnitsWindow, LayoutMenusAndRegistration)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Units Conversion"));
    EXPECT_EQ(w->minimumSize(), w->maximumSize()); // fixed border
    struct Place {
        QWidget* control;
        int left, top, width, height;
    } places[] = {
        {w->pnlUnits, 0, 0, 6135, 2775},   {w->lstFromUnit, 120, 360, 2055, 1590}, {w->lstToUnit, 3480, 360, 2055, 1590},
        {w->txtUnit, 840, 2040, 975, 285}, {w->lblFrom, 1800, 2040, 3615, 615},    {w->pnlPara, 0, 2760, 5535, 2175},
        {w->optTemp, 3960, 840, 1455, 255}, {w->optMass, 240, 1560, 855, 255},     {w->cmdOK, 5520, 3240, 615, 495},
        {w->cmdExit, 5520, 3960, 615, 495},
        // The list of every unit beside the designed window, inside its panel.
        {w->pnlAll, 6135, 0, 4095, 4935}, {w->lstAllUnits, 120, 360, 3855, 4455},
    };
    for (const Place& p : places)
        EXPECT_EQ(p.control->geometry(), twipsRect(p.left, p.top, p.width, p.height)) << p.control->objectName().toStdString();
    EXPECT_TRUE(w->lblFrom->wordWrap());
    EXPECT_EQ(w->lstFromUnit->parentWidget(), w->pnlUnits);
    EXPECT_EQ(w->optDeg->parentWidget(), w->pnlPara);
    // Every control inside the client area.
    for (QWidget* child : w->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(w->client()->rect().contains(child->geometry())) << child->objectName().toStdString();

    // Every unit name fits its list: no horizontal scrolling, nothing
    // clipped; in the list of every unit the longest numbers fit too.
    for (QRadioButton* o : w->pnlPara->findChildren<QRadioButton*>()) {
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, 5));
        QApplication::processEvents();
        for (const char* value : {"1.23456789e-300", "8.8888888e300"}) {
            w->lstFromUnit->setCurrentRow(0);
            w->lstToUnit->setCurrentRow(1);
            type(QString::fromLatin1(value));
            QTest::mouseClick(w->cmdOK, Qt::LeftButton);
            rec->clear(); // some units cannot hold the value
            QTreeWidget* all = w->lstAllUnits;
            for (int i = 0; i < all->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = all->topLevelItem(i);
                const QFontMetrics fm = all->fontMetrics();
                EXPECT_LE(fm.horizontalAdvance(item->text(0)) + 6, all->columnWidth(0)) << item->text(0).toStdString();
                EXPECT_LE(fm.horizontalAdvance(item->text(1)) + 6, all->viewport()->width() - all->columnWidth(0))
                    << item->text(1).toStdString();
            }
        }
        for (QListWidget* list : {w->lstFromUnit, w->lstToUnit}) {
            EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << o->objectName().toStdString();
            for (int i = 0; i < list->count(); ++i) {
                const int needed = list->fontMetrics().horizontalAdvance(list->item(i)->text()) + 6;
                EXPECT_LE(needed, list->viewport()->width()) << list->item(i)->text().toStdString();
            }
        }
    }

    ASSERT_NE(w->menuAction(QStringLiteral("Contents")), nullptr);
    ASSERT_NE(w->menuAction(QStringLiteral("About")), nullptr);
    EXPECT_EQ(w->menuAction(QStringLiteral("TransferringData")), nullptr);
    w->menuAction(QStringLiteral("Contents"))->trigger();
    ASSERT_NE(HelpViewer::instance(), nullptr);
    EXPECT_EQ(HelpViewer::instance()->currentContext(), 55);
    EXPECT_TRUE(HelpViewer::instance()->browser()->toPlainText().contains(QStringLiteral("Reading the result line")));
    HelpViewer::CloseHelp();

    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegisterUnitsTool(context);
    QWidget* shown = context.registry.show(QStringLiteral("units"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), QStringLiteral("frmUnits"));
    EXPECT_EQ(context.registry.show(QStringLiteral("units")), shown); // at most once
    w = qobject_cast<frmUnits*>(shown);
}

// Pictures of the window for a visual check, when ZENTROVA_SHOTS_DIR names a folder.
TEST_F(UnitsWindow, Screenshots)
{
    const QByteArray dir = qgetenv("ZENTROVA_SHOTS_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "ZENTROVA_SHOTS_DIR not set";
    QDir().mkpath(QString::fromUtf8(dir));
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    convert("optPress", "in Hg (conv., 32 F)", "in H2O (conv.)", "29.92");
    w->lstFromUnit->scrollToItem(w->lstFromUnit->selectedItems().front());
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QDir(QString::fromUtf8(dir)).filePath(QStringLiteral("units-pressure.png"))));
    convert("optTemp", "F", "C", "212");
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QDir(QString::fromUtf8(dir)).filePath(QStringLiteral("units-temperature.png"))));
    convert("optVol", "bbl (31.5 US gal)", "register ton (100 ft³)", "12345");
    w->lstFromUnit->scrollToItem(w->lstFromUnit->selectedItems().front());
    w->lstToUnit->scrollToItem(w->lstToUnit->selectedItems().front());
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QDir(QString::fromUtf8(dir)).filePath(QStringLiteral("units-volume.png"))));
}
