// The wall-thickness window driven as a user would: choosing materials and
// temperatures, typing inputs, the checks and their focus moves, the default
// offers, a missing or short material file, menus, printing and keyboard use.
#include "common/FileLookup.h"
#include "support/Driving.h"
#include "support/Sheets.h"
#include "shell/AppContext.h"
#include "widgets/HelpViewer.h"
#include "widgets/Messages.h"
#include "widgets/Twips.h"
#include "wall/WallCalc.h"
#include "wall/WallTool.h"
#include "wall/frmWallthickness.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include "support/WindowTest.h"

#include <gtest/gtest.h>
#include <optional>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace zentrova;

namespace {

// A Matl.csv of 17 records: the given lines first, the rest filled with a
// plain two-column material.
QByteArray fixtureFile(const QStringList& firstLines, int records = kMaterialCount)
{
    QByteArray text;
    for (int r = 0; r < records; ++r) {
        if (r < firstLines.size())
            text += firstLines[r].toUtf8() + "\n";
        else
            text += QStringLiteral("Filler %1,20000,18000,,,,,,,,,,,,,,,,\n").arg(r + 1).toUtf8();
    }
    return text;
}

class WallWindow : public test_support::WindowTest<frmWallthickness> {
protected:
    void open(const QByteArray* fixture = nullptr, bool missing = false) { openWith("Matl.csv", fixture, missing); }
    void chooseRow(int row) { w->lstMatl->setCurrentRow(row); }
    void chooseMaterial(const QString& name)
    {
        const auto found = w->lstMatl->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        w->lstMatl->setCurrentItem(found.first());
    }
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
        // The temperature's rules run when the field is left.
        if (field == w->txtTemp)
            w->cmdCancel->setFocus(Qt::TabFocusReason);
    }
    QStringList tempList() const
    {
        QStringList out;
        for (int i = 0; i < w->lstTemp->count(); ++i)
            out << w->lstTemp->item(i)->text();
        return out;
    }
    void fill(const QString& P, const QString& D, const QString& c)
    {
        w->txtPress->setText(P);
        w->txtPipeOD->setText(D);
        w->txtCorrosion->setText(c);
    }
};

} // namespace

TEST_F(WallWindow, OpensWithItsControlsAtTheirPlacesAndTheFirstMaterialChosen)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Wall Thickness"));
    EXPECT_TRUE(rec->all.isEmpty()) << rec->all.join(QStringLiteral(" | ")).toStdString();

    struct Place {
        QWidget* control;
        int left, top, width;
        QString caption;
    };
    const Place places[] = {
        {w->lblMatlTitle, 120, 120, -1, QStringLiteral("Material Spec")},
        {w->lblMatlSelect, 120, 480, 1935, QString()},
        {w->lstMatl, 120, 720, 1935, QString()},
        {w->lblTemp, 2280, 0, -1, QStringLiteral("Operating Temperature\n(deg. F)")},
        {w->txtTemp, 2280, 480, 1095, QString()},
        {w->lstTemp, 2280, 720, 1095, QString()},
        {w->lblStress, 4320, 120, -1, QStringLiteral("Allowable Stress (psi)")},
        {w->txtSE, 4320, 480, 855, QString()},
        {w->lblOpPress, 4320, 840, -1, QStringLiteral("Operating Pressure (psi)")},
        {w->txtPress, 4320, 1200, 855, QString()},
        {w->lblCorrosion, 4320, 1560, -1, QStringLiteral("Corrosion Allowance (in.)")},
        {w->txtCorrosion, 4320, 1920, 855, QString()},
        {w->lblPipeOD, 4320, 2280, -1, QStringLiteral("Pipe Outside Diameter (in).")},
        {w->txtPipeOD, 4320, 2640, 855, QString()},
        {w->lblMinwall, 120, 3000, 2535, QStringLiteral("Required Minimum Wall (in.)")},
        {w->lblMinWallVal, 2880, 3000, 855, QString()},
        {w->cmdOK, 1800, 3480, 1215, QStringLiteral("OK")},
        {w->cmdCancel, 3600, 3480, 1095, QStringLiteral("Cancel")},
    };
    for (const Place& p : places) {
        const QRect r = p.control->geometry();
        const QString name = p.control->objectName();
        EXPECT_EQ(r.topLeft(), twipsRect(p.left, p.top, 0, 0).topLeft()) << name.toStdString();
        if (p.width > 0) {
            EXPECT_EQ(r.width(), twipsToPx(p.width)) << name.toStdString();
        }
        EXPECT_TRUE(w->client()->rect().contains(r)) << name.toStdString() << " lies outside the window";
        if (auto* label = qobject_cast<QLabel*>(p.control); label && !p.caption.isEmpty()) {
            EXPECT_EQ(label->text(), p.caption);
        }
        if (auto* button = qobject_cast<QPushButton*>(p.control)) {
            EXPECT_EQ(button->text(), p.caption);
        }
    }
    // No field or list hides part of another (the temperature field sits
    // 240 twips above its list).
    const QList<QWidget*> boxes{w->txtTemp, w->txtSE, w->txtPress, w->txtCorrosion, w->txtPipeOD,
                                w->lstMatl, w->lstTemp, w->lblMinWallVal, w->cmdOK, w->cmdCancel};
    for (QWidget* a : boxes)
        for (QWidget* b : boxes)
            if (a != b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
            }
    EXPECT_EQ(w->lstMatl->height(), twipsToPx(1980));
    EXPECT_EQ(w->cmdOK->size(), QSize(twipsToPx(1215), twipsToPx(375)));

    ASSERT_EQ(w->lstMatl->count(), 17);
    EXPECT_EQ(w->lstMatl->item(0)->text(), QStringLiteral("A53 B"));
    EXPECT_EQ(w->lstMatl->item(16)->text(), QStringLiteral("A312 TP347"));
    EXPECT_EQ(w->lstMatl->currentRow(), 0);
    EXPECT_EQ(w->lblMatlSelect->text(), QStringLiteral("A53 B"));
    EXPECT_EQ(tempList(), (QStringList{"-20-100", "200", "300", "400", "500", "600", "650", "700", "750", "800",
                                       "850", "900", "950", "1000", "1050", "1100"}));
    EXPECT_EQ(w->txtTemp->text(), QStringLiteral("-20-100"));
    EXPECT_EQ(w->txtSE->text(), QStringLiteral("20000"));
    EXPECT_DOUBLE_EQ(w->coefficientY(), 0.4);
    EXPECT_TRUE(w->lblMinWallVal->text().isEmpty());
}

TEST_F(WallWindow, MenusCarryTheirCaptionsAndOpenHelpAtTopics50And20)
{
    open();
    struct Item {
        const char* name;
        const char* caption;
    };
    for (const Item& i : {Item{"PrintSetup", "Printer &Setup..."}, Item{"Print", "&Print..."},
                          Item{"Contents", "&Contents"}, Item{"TransferringData", "&Transferring Data"},
                          Item{"About", "&About..."}}) {
        QAction* a = w->menuAction(QString::fromLatin1(i.name));
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(i.caption)) << i.name;
    }
    auto* printMenu = w->findChild<QMenu*>(QStringLiteral("PrintMenu"));
    auto* helpMenu = w->findChild<QMenu*>(QStringLiteral("Help"));
    ASSERT_TRUE(printMenu && helpMenu);
    EXPECT_EQ(printMenu->title(), QStringLiteral("&Print"));
    EXPECT_EQ(helpMenu->title(), QStringLiteral("&Help"));

    w->menuAction(QStringLiteral("Contents"))->trigger();
    ASSERT_NE(HelpViewer::instance(), nullptr);
    EXPECT_EQ(HelpViewer::instance()->currentContext(), 50);
    EXPECT_TRUE(HelpViewer::instance()->loaded());
    w->menuAction(QStringLiteral("TransferringData"))->trigger();
    EXPECT_EQ(HelpViewer::instance()->currentContext(), 20);
    HelpViewer::CloseHelp();
}

TEST_F(WallWindow, WorkedExampleGivesA0225Wall)
{
    open();
    // S = 20000 psi (A53 B at -20 to 100 F), Y = 0.4, P = 1000 psi, D = 6.625 in.,
    // c = 0.0625 in.: t = 6625 / (2 (20000 + 400)) + 0.0625 = 0.2249 in.
    type(w->txtPress, QStringLiteral("1000"));
    type(w->txtCorrosion, QStringLiteral("0.0625"));
    type(w->txtPipeOD, QStringLiteral("6.625"));
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(rec->all.isEmpty()) << rec->all.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(w->lblMinWallVal->text(), QStringLiteral("0.225"));
    EXPECT_DOUBLE_EQ(w->stress(), 20000);

    // Enter in a field computes as well; a zero pressure leaves the corrosion allowance.
    type(w->txtPress, QStringLiteral("0"));
    QTest::keyClick(w->txtPress, Qt::Key_Return);
    EXPECT_EQ(w->lblMinWallVal->text(), QStringLiteral("0.063"));
    // And Enter in the material or the temperature list.
    for (QListWidget* list : {w->lstTemp, w->lstMatl}) {
        SCOPED_TRACE(list->objectName().toStdString());
        type(w->txtPress, QStringLiteral("1000"));
        ASSERT_NE(w->lblMinWallVal->text(), QStringLiteral("0.225"));
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(w->lblMinWallVal->text(), QStringLiteral("0.225"));
    }
}

TEST_F(WallWindow, StressIsInterpolatedInsideTheTemperatureBands)
{
    const QByteArray file = fixtureFile({QStringLiteral("Two columns,20000,18000,,,,,,,,,,,,,,,,"),
                                         QStringLiteral("Low,1500,1500,1500,1500,1500,1500,1500,,,,,,,,,,,")});
    open(&file);
    struct Case {
        int row;
        const char* text;
        const char* stress;
    };
    const Case cases[] = {
        {0, "150", "19000"}, {0, "100", "20000"}, {0, "-20", "20000"}, {0, "200", "18000"},
        {0, "-20-100", "20000"}, {1, "650", "1500"}, {1, "300", "1500"},
    };
    for (const Case& c : cases) {
        chooseRow(c.row);
        type(w->txtTemp, QString::fromLatin1(c.text));
        EXPECT_EQ(w->txtSE->text(), QString::fromLatin1(c.stress)) << c.text;
    }
    EXPECT_TRUE(rec->all.isEmpty()) << rec->all.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(WallWindow, TemperatureTextsRoundHalvesToEvenAndAnEmptiedFieldBecomesZero)
{
    open();
    chooseMaterial(QStringLiteral("A106 B"));
    struct Case {
        const char* typed;
        const char* shownTemp;
        const char* stress;
    };
    // A106 B: 17300 psi at 650 F, 16700 at 700 F; 652 F lies 2/50 into that band.
    const Case cases[] = {
        {"650.5", "650.5", "17300"}, {"651.5", "651.5", "17276"}, {"", "0", "20000"},
        // Not a number: left as typed for OK to refuse; the stress stays.
        {"abc", "abc", "20000"},
    };
    for (const Case& c : cases) {
        type(w->txtTemp, QString::fromLatin1(c.typed));
        EXPECT_EQ(w->txtTemp->text(), QString::fromLatin1(c.shownTemp)) << c.typed;
        EXPECT_EQ(w->txtSE->text(), QString::fromLatin1(c.stress)) << c.typed;
    }
    EXPECT_TRUE(rec->all.isEmpty()) << rec->all.join(QStringLiteral(" | ")).toStdString();
    // Whole texts set at once (a paste), then the field left: an exponent is
    // a number; one beyond the 16-bit range is above every column, or in
    // the lowest band, not 0 F.
    struct Pasted {
        const char* typed;
        const char* stress;
        bool refused;
    };
    const Pasted pasted[] = {{"1e2", "20000", false}, {" 650 ", "17300", false}, {"99999", "", true},
                             {"-99999", "20000", false}};
    for (const Pasted& c : pasted) {
        rec->clear();
        w->txtTemp->setFocus(Qt::TabFocusReason);
        w->txtTemp->setText(QString::fromLatin1(c.typed));
        w->cmdCancel->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w->txtTemp->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(w->txtSE->text(), QString::fromLatin1(c.stress)) << c.typed;
        EXPECT_EQ(rec->stops, c.refused ? QStringList{QString::fromStdString(kTempExceedsMaximum)} : QStringList{})
            << c.typed;
    }
}

TEST_F(WallWindow, CoefficientYFollowsTheRecordPosition)
{
    open();
    // Record 11 (position 10) is ferritic, record 12 (position 11) austenitic.
    struct Case {
        int row;
        const char* temp;
        double Y;
    };
    for (const Case& c : {Case{10, "950", 0.5}, Case{11, "950", 0.4}, Case{10, "1000", 0.7},
                          Case{11, "1100", 0.5}, Case{11, "1150", 0.7}, Case{0, "900", 0.4}}) {
        chooseRow(c.row);
        type(w->txtTemp, QString::fromLatin1(c.temp));
        EXPECT_DOUBLE_EQ(w->coefficientY(), c.Y) << c.row << " at " << c.temp;
    }
    // The Y enters the wall: A312 TP304 at 950 F, S = 14300 psi, P = 500 psi, D = 4.5 in.
    chooseRow(11);
    type(w->txtTemp, QStringLiteral("950"));
    fill(QStringLiteral("500"), QStringLiteral("4.5"), QString());
    w->cmdOK->click();
    EXPECT_EQ(w->lblMinWallVal->text(), QStringLiteral("0.078")); // 2250 / (2 (14300 + 200)) = 0.0776
}

TEST_F(WallWindow, AboveTheLastColumnTheStressIsRefusedAndOKSaysSo)
{
    open();
    chooseMaterial(QStringLiteral("A106 C")); // listed up to 800 F
    const double yBefore = w->coefficientY();
    type(w->txtTemp, QStringLiteral("850"));
    EXPECT_EQ(rec->stops, QStringList{QStringLiteral("Temperature exceeds maximum allowable working temperature")});
    EXPECT_TRUE(w->txtSE->text().isEmpty());
    EXPECT_DOUBLE_EQ(w->coefficientY(), yBefore);

    rec->clear();
    fill(QStringLiteral("1000"), QStringLiteral("6.625"), QString());
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    EXPECT_EQ(rec->stops, QStringList{QStringLiteral("Invalid Allowable Stress")});
    EXPECT_EQ(QApplication::focusWidget(), w->txtSE);
    EXPECT_TRUE(w->lblMinWallVal->text().isEmpty());
}

// TP304L above 850 F and TP347 above 950 F are empty in Matl.csv because no
// published value could be confirmed, not because the code gives none: the
// window says so instead of "exceeds maximum", and a typed stress computes.
TEST_F(WallWindow, AColumnLeftOutForWantOfAConfirmedStressSaysSo)
{
    open();
    const struct {
        const char* material;
        const char* temp;
        const char* last;
    } cases[] = {{"A312 TP304L", "900", "850"}, {"A312 TP347", "1000", "950"}, {"A312 TP347", "1200", "950"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material);
        rec->clear();
        chooseMaterial(QString::fromLatin1(c.material));
        type(w->txtTemp, QString::fromLatin1(c.temp));
        ASSERT_EQ(rec->stops.size(), 1);
        EXPECT_TRUE(rec->stops[0].startsWith(
            QStringLiteral("Matl.csv gives no allowable stress for %1 above %2 F: the published values could not be "
                           "confirmed")
                .arg(QLatin1String(c.material), QLatin1String(c.last))))
            << rec->stops[0].toStdString();
        EXPECT_TRUE(w->txtSE->text().isEmpty());
    }
    // A typed stress then computes a wall.
    rec->clear();
    type(w->txtSE, QStringLiteral("15000"));
    fill(QStringLiteral("500"), QStringLiteral("4.5"), QString());
    w->cmdOK->click();
    EXPECT_TRUE(rec->stops.isEmpty()) << rec->stops.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(w->lblMinWallVal->text().isEmpty());
    // Above the last column of the table itself, and for another material,
    // the designed message stands.
    rec->clear();
    type(w->txtTemp, QStringLiteral("1250"));
    EXPECT_EQ(rec->stops, QStringList{QStringLiteral("Temperature exceeds maximum allowable working temperature")});
    rec->clear();
    chooseMaterial(QStringLiteral("A106 C"));
    type(w->txtTemp, QStringLiteral("900"));
    EXPECT_EQ(rec->stops, QStringList{QStringLiteral("Temperature exceeds maximum allowable working temperature")});
}

TEST_F(WallWindow, ATypedStressIsUsedWithTheYOfTheLastLookup)
{
    open();
    chooseMaterial(QStringLiteral("A335 P91"));
    type(w->txtTemp, QStringLiteral("950")); // ferritic: Y = 0.5
    type(w->txtSE, QStringLiteral("15000"));
    fill(QStringLiteral("1000"), QStringLiteral("10.75"), QStringLiteral("0"));
    w->cmdOK->click();
    // 10750 / (2 (15000 + 500)) = 0.3468 in.
    EXPECT_EQ(w->lblMinWallVal->text(), QStringLiteral("0.347"));
    EXPECT_DOUBLE_EQ(w->stress(), 15000);
}

TEST_F(WallWindow, FailedChecksMoveTheFocusAndShowNoWall)
{
    open();
    fill(QStringLiteral("1000"), QStringLiteral("6.625"), QStringLiteral("0.0625"));
    w->cmdOK->click();
    ASSERT_EQ(w->lblMinWallVal->text(), QStringLiteral("0.225"));
    struct Case {
        const char* P;
        const char* D;
        const char* S;
        QString message;
        QWidget* focus;
    };
    const Case cases[] = {
        {"1000", "6.625", "0", QStringLiteral("Invalid Allowable Stress"), w->txtSE},
        {"1000", "", "20000", QStringLiteral("Enter a Pipe Diameter"), w->txtPipeOD},
        {"1000", "-1", "20000", QStringLiteral("Enter a Pipe Diameter"), w->txtPipeOD},
        // A negative pressure gives a wall below c, and none at S + Y P <= 0.
        {"-100", "6.625", "20000", QString::fromStdString(kInvalidPressure), w->txtPress},
        {"-50000", "6.625", "20000", QString::fromStdString(kInvalidPressure), w->txtPress},
        // An overflowing wall is refused, not shown as "Inf"; the focus stays.
        {"1000", "1e308", "20000", QString::fromStdString(kWallOutOfRange), w->cmdCancel},
    };
    for (const Case& c : cases) {
        rec->clear();
        w->cmdCancel->setFocus();
        w->txtPress->setText(QString::fromLatin1(c.P));
        w->txtPipeOD->setText(QString::fromLatin1(c.D));
        w->txtSE->setText(QString::fromLatin1(c.S));
        w->cmdOK->click();
        EXPECT_EQ(rec->stops, QStringList{c.message}) << c.P << " " << c.D << " " << c.S;
        EXPECT_EQ(QApplication::focusWidget(), c.focus) << c.message.toStdString();
        EXPECT_TRUE(w->lblMinWallVal->text().isEmpty());
    }
}

TEST_F(WallWindow, DefaultsAreOfferedWhenAnEmptyFieldGainsTheFocus)
{
    context.defaults.setPipe(6.625, 0.28);
    context.defaults.pressure = 1234.5;
    open();
    struct Case {
        bool pipe;
        const char* before;
        bool answer;
        const char* question; // empty: no question
        const char* after;
    };
    const Case cases[] = {
        {true, "", true, "Enter Default Pipe OD?", "6.625"},
        {true, "", false, "Enter Default Pipe OD?", ""},
        {true, "0", true, "Enter Default Pipe OD?", "6.625"},
        {true, "8.625", true, "", "8.625"},
        {false, "", true, "Enter Default Pressure?", "1235"},
        {false, "-5", false, "Enter Default Pressure?", "-5"},
        {false, "300", true, "", "300"},
    };
    for (const Case& c : cases) {
        QLineEdit* field = c.pipe ? w->txtPipeOD : w->txtPress;
        w->txtTemp->setFocus(Qt::TabFocusReason);
        field->setText(QString::fromLatin1(c.before));
        rec->clear();
        if (*c.question)
            rec->answerNext(c.answer);
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QStringList expected =
            *c.question ? QStringList{QString::fromLatin1(c.question)} : QStringList{};
        EXPECT_EQ(rec->questions, expected) << c.before;
        EXPECT_EQ(field->text(), QString::fromLatin1(c.after)) << c.before;
    }
    // The diameter check moves the focus into the empty field, which offers the default.
    w->txtPipeOD->clear();
    w->txtTemp->setFocus(Qt::TabFocusReason);
    rec->clear();
    rec->answerNext(true);
    w->txtPress->setText(QStringLiteral("1000"));
    w->cmdOK->click();
    EXPECT_EQ(rec->all, (QStringList{"Enter a Pipe Diameter", "Enter Default Pipe OD?"}));
    EXPECT_EQ(w->txtPipeOD->text(), QStringLiteral("6.625"));
}

TEST_F(WallWindow, ChoosingAMaterialAlwaysShowsItsOwnStress)
{
    open();
    // A53 B and A335 P1 both start at "-20-100": the temperature text does not
    // change, yet the stress must be the new material's.
    ASSERT_EQ(w->txtTemp->text(), QStringLiteral("-20-100"));
    chooseMaterial(QStringLiteral("A335 P1"));
    EXPECT_EQ(w->txtTemp->text(), QStringLiteral("-20-100"));
    EXPECT_EQ(w->txtSE->text(), QStringLiteral("18300"));
    EXPECT_EQ(w->lblMatlSelect->text(), QStringLiteral("A335 P1"));
    // Clicking the temperature already shown looks the stress up again.
    type(w->txtSE, QStringLiteral("12345"));
    w->lstTemp->setCurrentRow(0);
    QTest::mouseClick(w->lstTemp->viewport(), Qt::LeftButton, {},
                      w->lstTemp->visualItemRect(w->lstTemp->item(0)).center());
    EXPECT_EQ(w->txtSE->text(), QStringLiteral("18300"));
    // A listed temperature clicked writes its text and its stress.
    const int row700 = tempList().indexOf(QStringLiteral("700"));
    ASSERT_GE(row700, 0);
    w->lstTemp->setCurrentRow(row700);
    EXPECT_EQ(w->txtTemp->text(), QStringLiteral("700"));
    EXPECT_EQ(w->txtSE->text(), QStringLiteral("15700"));
    // The keyboard chooses materials too.
    w->lstMatl->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->lstMatl, Qt::Key_Down);
    EXPECT_EQ(w->lblMatlSelect->text(), QStringLiteral("A335 P11"));
    EXPECT_EQ(w->txtSE->text(), QStringLiteral("20000"));
    EXPECT_TRUE(rec->all.isEmpty());
}

TEST_F(WallWindow, MaterialsWithOneOrNoStressAreHandled)
{
    const QByteArray file = fixtureFile({QStringLiteral("Only first,16000,,,,,,,,,,,,,,,,,"),
                                         QStringLiteral("Nothing,,,,,,,,,,,,,,,,,,"),
                                         QStringLiteral("Plain,20000,18000,,,,,,,,,,,,,,,,")});
    open(&file);
    // Only column 1: listed as "-20-100", which stands for 100 F as the maximum.
    EXPECT_EQ(tempList(), QStringList{"-20-100"});
    EXPECT_EQ(w->txtSE->text(), QStringLiteral("16000"));
    type(w->txtTemp, QStringLiteral("100"));
    EXPECT_EQ(w->txtSE->text(), QStringLiteral("16000"));
    EXPECT_TRUE(rec->all.isEmpty());
    type(w->txtTemp, QStringLiteral("101"));
    EXPECT_EQ(rec->stops, QStringList{QStringLiteral("Temperature exceeds maximum allowable working temperature")});

    // No stress at all: said plainly, nothing stale is left, a typed stress computes.
    rec->clear();
    chooseRow(1);
    ASSERT_EQ(rec->stops.size(), 1);
    EXPECT_TRUE(rec->stops[0].contains(QStringLiteral("no allowable stress for Nothing")));
    EXPECT_EQ(w->lstTemp->count(), 0);
    EXPECT_TRUE(w->txtSE->text().isEmpty());
    rec->clear();
    type(w->txtTemp, QStringLiteral("300"));
    EXPECT_TRUE(rec->all.isEmpty());
    type(w->txtSE, QStringLiteral("20000"));
    fill(QStringLiteral("1000"), QStringLiteral("6.625"), QStringLiteral("0.0625"));
    w->cmdOK->click();
    EXPECT_EQ(w->lblMinWallVal->text(), QStringLiteral("0.225"));

    // Back to an ordinary material: its list and stress return.
    chooseRow(2);
    EXPECT_EQ(tempList(), (QStringList{"-20-100", "200"}));
    EXPECT_EQ(w->txtSE->text(), QStringLiteral("20000"));
}

TEST_F(WallWindow, AMissingMaterialFileIsSaidPlainlyAndATypedStressStillComputes)
{
    open(nullptr, /*missing=*/true);
    ASSERT_EQ(rec->stops.size(), 1);
    EXPECT_TRUE(rec->stops[0].startsWith(QStringLiteral("The material file Matl.csv is missing")))
        << rec->stops[0].toStdString();
    EXPECT_EQ(w->lstMatl->count(), 0);
    EXPECT_EQ(w->lstTemp->count(), 0);
    type(w->txtSE, QStringLiteral("20000"));
    type(w->txtTemp, QStringLiteral("500")); // no material: the typed stress stays
    EXPECT_EQ(w->txtSE->text(), QStringLiteral("20000"));
    fill(QStringLiteral("1000"), QStringLiteral("6.625"), QStringLiteral("0.0625"));
    w->cmdOK->click();
    EXPECT_EQ(w->lblMinWallVal->text(), QStringLiteral("0.225")); // Y = 0.4
    EXPECT_EQ(rec->stops.size(), 1);
}

TEST_F(WallWindow, AShortMaterialFileListsTheCompleteRecordsAndSaysSo)
{
    const QByteArray file = fixtureFile({}, 5) + "Cut,20000,19000";
    open(&file);
    ASSERT_EQ(rec->stops.size(), 1);
    EXPECT_TRUE(rec->stops[0].contains(QStringLiteral("Matl.csv is incomplete")));
    EXPECT_TRUE(rec->stops[0].contains(QStringLiteral("5 of its 17")));
    EXPECT_EQ(w->lstMatl->count(), 5);
    EXPECT_EQ(w->txtSE->text(), QStringLiteral("20000"));
}

TEST_F(WallWindow, PrintShowsTheInputsMaterialSYAndWall)
{
    open();
    Report before = w->wallReport();
    EXPECT_EQ(before.title, QStringLiteral("Wall Thickness"));
    ASSERT_FALSE(before.notes.isEmpty());
    EXPECT_TRUE(before.notes[0].contains(QStringLiteral("No wall is shown")));

    chooseMaterial(QStringLiteral("A312 TP316"));
    type(w->txtTemp, QStringLiteral("1100")); // austenitic at 1100 F: Y = 0.5, S = 12400 psi
    fill(QStringLiteral("150"), QStringLiteral("8.625"), QStringLiteral("0.05"));
    w->cmdOK->click();
    // 1293.75 / (2 (12400 + 75)) + 0.05 = 0.1019 in.
    ASSERT_EQ(w->lblMinWallVal->text(), QStringLiteral("0.102"));
    const Report r = w->wallReport();
    QMap<QString, QString> rows;
    for (const auto& s : r.sections)
        for (const auto& [label, value] : s.rows)
            rows[label] = value;
    EXPECT_EQ(rows.value(QStringLiteral("Material Spec")), QStringLiteral("A312 TP316"));
    EXPECT_EQ(rows.value(QStringLiteral("Operating Temperature (deg. F)")), QStringLiteral("1100"));
    EXPECT_EQ(rows.value(QStringLiteral("Allowable Stress S (psi)")), QStringLiteral("12400"));
    EXPECT_EQ(rows.value(QStringLiteral("Coefficient Y")), QStringLiteral("0.5"));
    EXPECT_EQ(rows.value(QStringLiteral("Operating Pressure P (psi)")), QStringLiteral("150"));
    EXPECT_EQ(rows.value(QStringLiteral("Corrosion Allowance c (in.)")), QStringLiteral("0.050"));
    EXPECT_EQ(rows.value(QStringLiteral("Pipe Outside Diameter D (in.)")), QStringLiteral("8.625"));
    EXPECT_EQ(rows.value(QStringLiteral("Required Minimum Wall t (in.)")), QStringLiteral("0.102"));
    // A later edit empties the wall, and the report no longer prints it.
    w->txtPress->setText(QStringLiteral("999"));
    const Report edited = w->wallReport();
    EXPECT_TRUE(edited.notes.join(QString()).contains(QStringLiteral("No wall is shown")));

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("wall.pdf")));
    ASSERT_TRUE(PrintReport(printer, r));
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("wall.pdf"))).size(), 1000);
}

// The sheet prints the temperature as typed and, below it, the band of the
// stress table it fell in with the column or the two columns the stress
// came from. Read back from the printed PDF.
TEST_F(WallWindow, TheSheetPrintsTheTypedTemperatureAndItsBand)
{
    open();
    chooseMaterial(QStringLiteral("A106 B"));
    struct Case {
        const char* typed; // nullptr: the list's first temperature, as chosen
        const char* temperature;
        const char* band;
        const char* columns;
        const char* stress = nullptr; // typed over the table's
    };
    const Case cases[] = {
        {nullptr, "-20-100", "-20-100", "-20-100"},
        {"70", "70", "-20-100", "-20-100"},
        {"-40", "-40", "-20-100", "-20-100"},
        {"150", "150", "101-200", "-20-100 and 200, interpolated at 150"},
        {"300", "300", "201-300", "300"},
        {"299.6", "299.6", "201-300", "300 (taken as 300)"},
        {"625", "625", "601-650", "600 and 650, interpolated at 625"},
        {"150.5", "150.5", "101-200", "-20-100 and 200, interpolated at 150"},
        {"300", "300", "201-300", "none: the allowable stress was typed", "15000"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const Case& c : cases) {
        if (c.typed)
            type(w->txtTemp, QString::fromLatin1(c.typed));
        else
            w->lstTemp->setCurrentRow(0);
        if (c.stress)
            w->txtSE->setText(QString::fromLatin1(c.stress));
        fill(QStringLiteral("1000"), QStringLiteral("6.625"), QStringLiteral("0.0625"));
        w->cmdOK->click();
        ASSERT_FALSE(w->lblMinWallVal->text().isEmpty()) << rec->all.join(QStringLiteral(" | ")).toStdString();
        const QString pdf = dir.filePath(QStringLiteral("wall%1.pdf").arg(++n));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ASSERT_TRUE(PrintReport(printer, w->wallReport()));
        // Each on one line of the sheet, label and value.
        QStringList lines;
        for (const QString& line : test_support::pdfText(pdf).split(QLatin1Char('\n')))
            lines << line.simplified();
        const QString typed = QStringLiteral("Operating Temperature (deg. F) ") + QString::fromLatin1(c.temperature);
        const QString band = QStringLiteral("Temperature band (deg. F) ") + QString::fromLatin1(c.band);
        EXPECT_TRUE(lines.contains(typed)) << c.temperature << ": " << lines.join('\n').toStdString();
        const QString columns = QStringLiteral("Stress from column (deg. F) ") + QString::fromLatin1(c.columns);
        EXPECT_TRUE(lines.contains(band)) << c.band << ": " << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains(columns)) << c.columns << ": " << lines.join('\n').toStdString();
    }
    EXPECT_TRUE(rec->all.isEmpty()) << rec->all.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(WallWindow, TabWalksTheInputsInReadingOrder)
{
    open();
    w->lstMatl->setFocus(Qt::TabFocusReason);
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int k = 0; k < 8; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"lstMatl", "txtTemp", "lstTemp", "txtSE", "txtPress", "txtCorrosion",
                                  "txtPipeOD", "cmdOK", "cmdCancel"}));
}

// Cancel closes this window only; Escape in a field keeps the window and
// what was typed.
TEST_F(WallWindow, CancelClosesOnlyThisWindowAndEscapeKeepsTheTyping)
{
    open();
    QPointer<frmWallthickness> first = w;
    QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    open();
    QPointer<frmWallthickness> second = w;
    w->txtPress->setFocus();
    QTest::keyClicks(w->txtPress, QStringLiteral("740"));
    QTest::keyClick(w->txtPress, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->txtPress->text(), QStringLiteral("740"));
}

TEST(WallTool, RegistersTheWindowOnceUnderItsId)
{
    AppContext context;
    RegisterWallTool(context);
    MessageRecorder rec;
    QWidget* a = context.registry.show(QStringLiteral("wall"));
    ASSERT_NE(qobject_cast<frmWallthickness*>(a), nullptr);
    EXPECT_EQ(context.registry.show(QStringLiteral("wall")), a);
    a->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(context.registry.isOpen(QStringLiteral("wall")));
}

// Pictures of the window for checking the layout by eye, when asked for.
TEST_F(WallWindow, Screenshots)
{
    const char* dir = std::getenv("ZENTROVA_SHOTS_DIR");
    if (!dir)
        GTEST_SKIP() << "set ZENTROVA_SHOTS_DIR to save pictures";
    QDir().mkpath(QString::fromLocal8Bit(dir));
    open();
    EXPECT_TRUE(w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("wall-open.png"))));
    chooseMaterial(QStringLiteral("A335 P22"));
    w->lstTemp->setCurrentRow(tempList().indexOf(QStringLiteral("900")));
    fill(QStringLiteral("1500"), QStringLiteral("8.625"), QStringLiteral("0.0625"));
    w->cmdOK->click();
    EXPECT_FALSE(w->lblMinWallVal->text().isEmpty());
    EXPECT_TRUE(w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("wall-computed.png"))));
    fill(QStringLiteral("1500"), QStringLiteral("200 mm"), QStringLiteral("1e300"));
    w->cmdOK->click();
    EXPECT_TRUE(w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("wall-huge.png"))));
}

namespace {
const QRegularExpression kInfNan(QStringLiteral("\\b(inf|infinity|nan)\\b"), QRegularExpression::CaseInsensitiveOption);
} // namespace

// Each numeric field reads one number with an optional unit of its own
// quantity: a decimal comma, trailing text or a unit of another quantity is
// refused naming the field, and nothing is computed from a leading part.
TEST_F(WallWindow, FieldsReadOneNumberWithAnOptionalUnit)
{
    open(); // A53 B at -20-100 F: S = 20000 psi, Y = 0.4
    struct Case {
        QLineEdit* field;
        const char* typed;
        const char* shownAfter; // the field's text after OK
        double P, D, c;         // what is computed with (refused: unused)
        const char* refusal;    // part of the refusing message; nullptr: computed
    };
    const Case cases[] = {
        {w->txtPipeOD, "6,625", "6,625", 0, 0, 0, "use a point"},
        {w->txtPipeOD, "2.067 in", "2.067", 1000, 2.067, 0.0625, nullptr},
        {w->txtPipeOD, "1.2.3", "1.2.3", 0, 0, 0, "is not a number"},
        {w->txtPipeOD, "abc", "abc", 0, 0, 0, "is not a number"},
        {w->txtPipeOD, "50 mm", "1.969", 1000, 50 / 25.4, 0.0625, nullptr},
        {w->txtPipeOD, "10 bar", "10 bar", 0, 0, 0, "takes a length in in"},
        {w->txtCorrosion, "0,0625", "0,0625", 0, 0, 0, "use a point"},
        {w->txtCorrosion, "1.5875 mm", "0.0625", 1000, 6.625, 0.0625, nullptr},
        {w->txtPress, "10 bar", "145.0", 145.03773773, 6.625, 0.0625, nullptr},
        {w->txtPress, "6.895 MPa", "1000", 6.895e6 / 6894.757293168, 6.625, 0.0625, nullptr},
        {w->txtPress, "1000 F", "1000 F", 0, 0, 0, "takes a pressure in psi"},
        {w->txtSE, "20 kpsi", "20 kpsi", 0, 0, 0, "Allowable Stress"},
    };
    for (const Case& c : cases) {
        fill(QStringLiteral("1000"), QStringLiteral("6.625"), QStringLiteral("0.0625"));
        w->txtSE->setText(QStringLiteral("20000"));
        c.field->setText(QString::fromUtf8(c.typed));
        rec->clear();
        w->cmdOK->click();
        EXPECT_EQ(c.field->text(), QString::fromUtf8(c.shownAfter)) << c.typed;
        if (c.refusal) {
            ASSERT_EQ(rec->stops.size(), 1) << c.typed;
            EXPECT_TRUE(rec->stops[0].contains(c.field->accessibleName().left(12))) << rec->stops[0].toStdString();
            EXPECT_TRUE(rec->stops[0].contains(QString::fromUtf8(c.typed))) << rec->stops[0].toStdString();
            EXPECT_TRUE(rec->stops[0].contains(QString::fromUtf8(c.refusal), Qt::CaseInsensitive))
                << rec->stops[0].toStdString();
            EXPECT_TRUE(w->lblMinWallVal->text().isEmpty()) << c.typed;
            EXPECT_EQ(QApplication::focusWidget(), c.field) << c.typed;
        } else {
            EXPECT_TRUE(rec->stops.isEmpty()) << rec->stops.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(w->lblMinWallVal->text(), PictureText(RequiredWall(c.P, c.D, 20000, 0.4, c.c), "0.000"))
                << c.typed;
        }
    }
    // Decimal commas: 6,625 with 0,0625 once gave 0.306 in. instead of 0.401.
    fill(QStringLiteral("1000"), QStringLiteral("6,625"), QStringLiteral("0,0625"));
    rec->clear();
    w->cmdOK->click();
    EXPECT_EQ(rec->stops.size(), 1);
    EXPECT_TRUE(w->lblMinWallVal->text().isEmpty());
}

// The temperature field takes F, C, K and R; the converted value is looked up.
TEST_F(WallWindow, TemperaturesTakeTheirUnits)
{
    open();
    chooseMaterial(QStringLiteral("A106 B"));
    struct Case {
        const char* typed;
        const char* shown;
        const char* stress;
    };
    // A106 B: 17300 psi at 650 F; -40 C is -40 F (the lowest band).
    const Case cases[] = {{"-40 C", "-40", "20000"}, {"343.3333 C", "650.0", "17300"}, {"616.483 K", "650.0", "17300"},
                          {"1109.67 R", "650", "17300"}, {"650 F", "650", "17300"}, {"-40 F", "-40", "20000"}};
    for (const Case& c : cases) {
        type(w->txtTemp, QString::fromUtf8(c.typed));
        EXPECT_EQ(w->txtTemp->text(), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(w->txtSE->text(), QString::fromUtf8(c.stress)) << c.typed;
    }
    EXPECT_TRUE(rec->all.isEmpty()) << rec->all.join(QStringLiteral(" | ")).toStdString();
    // A length in the temperature field is refused by OK, naming the field.
    type(w->txtTemp, QStringLiteral("20 mm"));
    fill(QStringLiteral("1000"), QStringLiteral("6.625"), QStringLiteral("0"));
    w->cmdOK->click();
    ASSERT_EQ(rec->stops.size(), 1);
    EXPECT_TRUE(rec->stops[0].contains(QStringLiteral("Operating Temperature"))) << rec->stops[0].toStdString();
    EXPECT_TRUE(w->lblMinWallVal->text().isEmpty());
}

// Typing in the temperature field is left alone until the field is left:
// deleting its text does not put 0 back, and -20 stays -20.
TEST_F(WallWindow, TheTemperatureFieldDoesNotFightTheTyping)
{
    open();
    chooseMaterial(QStringLiteral("A106 B"));
    w->txtTemp->setFocus(Qt::TabFocusReason);
    w->txtTemp->selectAll();
    QTest::keyClick(w->txtTemp, Qt::Key_Delete);
    EXPECT_EQ(w->txtTemp->text(), QString());
    QTest::keyClicks(w->txtTemp, QStringLiteral("-20"));
    EXPECT_EQ(w->txtTemp->text(), QStringLiteral("-20"));
    w->cmdCancel->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->txtTemp->text(), QStringLiteral("-20"));
    EXPECT_EQ(w->txtSE->text(), QStringLiteral("20000"));
    // An emptied field becomes 0 when it is left.
    w->txtTemp->setFocus(Qt::TabFocusReason);
    w->txtTemp->selectAll();
    QTest::keyClick(w->txtTemp, Qt::Key_Delete);
    EXPECT_EQ(w->txtTemp->text(), QString());
    w->cmdCancel->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->txtTemp->text(), QStringLiteral("0"));
    // OK runs the rules of a temperature still being typed.
    w->txtTemp->setFocus(Qt::TabFocusReason);
    w->txtTemp->selectAll();
    QTest::keyClicks(w->txtTemp, QStringLiteral("650"));
    fill(QStringLiteral("1000"), QStringLiteral("6.625"), QStringLiteral("0"));
    w->cmdOK->click();
    EXPECT_EQ(w->txtSE->text(), QStringLiteral("17300"));
    EXPECT_EQ(w->lblMinWallVal->text(), PictureText(RequiredWall(1000, 6.625, 17300, 0.4, 0), "0.000"));
    EXPECT_TRUE(rec->all.isEmpty()) << rec->all.join(QStringLiteral(" | ")).toStdString();
}

// A wall beside changed inputs would not be theirs: the material, the
// temperature and every field empty it, and the report then says so.
TEST_F(WallWindow, TheWallIsEmptiedWhenAnInputChangesAndTheReportFollowsTheScreen)
{
    open();
    auto compute = [this] {
        fill(QStringLiteral("1000"), QStringLiteral("6.625"), QStringLiteral("0.0625"));
        w->cmdOK->click();
        ASSERT_FALSE(w->lblMinWallVal->text().isEmpty());
    };
    compute();
    chooseMaterial(QStringLiteral("A106 B"));
    EXPECT_TRUE(w->lblMinWallVal->text().isEmpty()) << "material";
    compute();
    w->lstTemp->setCurrentRow(tempList().indexOf(QStringLiteral("650")));
    EXPECT_TRUE(w->lblMinWallVal->text().isEmpty()) << "listed temperature";
    compute();
    type(w->txtTemp, QStringLiteral("600"));
    EXPECT_TRUE(w->lblMinWallVal->text().isEmpty()) << "typed temperature";
    for (QLineEdit* f : {w->txtSE, w->txtPress, w->txtCorrosion, w->txtPipeOD}) {
        compute();
        f->setText(f->text() + QStringLiteral("1"));
        EXPECT_TRUE(w->lblMinWallVal->text().isEmpty()) << f->objectName().toStdString();
    }
    const QString all = test_support::ReportTexts(w->wallReport()).join(QStringLiteral(" | "));
    EXPECT_TRUE(all.contains(QStringLiteral("No wall"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Required Minimum Wall t"))) << all.toStdString();

    // A failed case prints its inputs and the message that refused it.
    w->txtPipeOD->setText(QStringLiteral("6,625"));
    w->cmdOK->click();
    const QString failed = test_support::ReportTexts(w->wallReport()).join(QStringLiteral(" | "));
    EXPECT_TRUE(failed.contains(QStringLiteral("6,625"))) << failed.toStdString();
    EXPECT_TRUE(failed.contains(QStringLiteral("use a point"), Qt::CaseInsensitive)) << failed.toStdString();
}

// Extreme values in every field: nothing shown, said or printed holds Inf or
// NaN, and a wall too wide for its box is shown whole.
TEST_F(WallWindow, ExtremeInputsNeverShowInfOrNaN)
{
    open();
    const char* extremes[] = {"1e308", "1e999", "-1e999", "5e-324", "-0", "1e-300", "1e300", "1e308 m", "1e999 C"};
    for (QLineEdit* field : {w->txtTemp, w->txtSE, w->txtPress, w->txtCorrosion, w->txtPipeOD}) {
        for (const char* extreme : extremes) {
            w->txtTemp->setText(QStringLiteral("-20-100"));
            w->txtSE->setText(QStringLiteral("20000"));
            fill(QStringLiteral("1000"), QStringLiteral("6.625"), QStringLiteral("0.0625"));
            type(field, QString::fromLatin1(extreme));
            rec->clear();
            w->cmdOK->click();
            QStringList texts = rec->all + test_support::ReportTexts(w->wallReport());
            for (const QLineEdit* f : w->findChildren<QLineEdit*>())
                texts << f->text();
            texts << w->lblMinWallVal->text();
            for (const QString& t : texts)
                EXPECT_FALSE(t.contains(kInfNan)) << field->objectName().toStdString() << " = " << extreme << ": "
                                                  << t.toStdString();
            EXPECT_LE(w->lblMinWallVal->fontMetrics().horizontalAdvance(w->lblMinWallVal->text()),
                      w->lblMinWallVal->contentsRect().width())
                << field->objectName().toStdString() << " = " << extreme;
        }
    }
    // A corrosion allowance of 1e300 in. gives a wall of 1e300 in.: shown whole.
    w->txtTemp->setText(QStringLiteral("-20-100"));
    fill(QStringLiteral("1000"), QStringLiteral("6.625"), QStringLiteral("1e300"));
    w->cmdOK->click();
    EXPECT_EQ(w->lblMinWallVal->text(), QStringLiteral("1.000e+300"));
}
