#include "FlowWindowFixture.h"

#include "common/Pi.h"
#include "flow/Resistance.h"
#include "widgets/Picture.h"

#include <QAction>
#include <QTest>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QSet>

#include <cmath>

namespace zentrova {
namespace {

using FlowPanels = FlowWindowTest;

// The pop-up panels are built with the window, hidden; one opened on a
// window never shown opens as always.
TEST(FlowPopUpPanels, BuiltHiddenWithTheWindow)
{
    AppContext context;
    MessageRecorder messages;
    {
        frmFlow shown(context);
        shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        const auto* valves = shown.findChild<QGroupBox*>(QStringLiteral("pnlLDValves"));
        ASSERT_NE(valves, nullptr);
        EXPECT_TRUE(valves->isHidden());
    }
    frmFlow early(context);
    early.menuAction(QStringLiteral("Valves"))->trigger();
    const auto* valves = early.findChild<QGroupBox*>(QStringLiteral("pnlLDValves"));
    ASSERT_NE(valves, nullptr);
    EXPECT_TRUE(valves->isVisibleTo(&early));
    EXPECT_EQ(early.valveLDTotal(), 0);
    EXPECT_EQ(early.fittingLDTotal(), 0);
}

TEST_F(FlowPanels, ValveAndFittingCaptionsShowTheirConstants)
{
    // Each caption ends with the L/D its kind counts.
    menu("Valves");
    menu("Fittings");
    const std::pair<const char*, int> rows[] = {
        {"lblGlobePlain", 340}, {"lblAnglePlain", 145}, {"lblGateFO", 13}, {"lblTilt1014", 90},
        {"lblButtrfly1624", 25}, {"lblPlug3way", 90}, {"lbl90Std", 30}, {"lblTeeBranch", 60}};
    for (const auto& [label, ld] : rows)
        EXPECT_TRUE(text(label).endsWith(QString::number(ld))) << label;
    EXPECT_EQ(text("lblGlobePlain"), "Globe Valve, Plain Disc         340");
    EXPECT_EQ(text("lblTilt1014"), "Tilting Disc Check  10-14\"    90");
    EXPECT_EQ(text("lblButtrfly28"), "Butterfly Valve 2-8\"             45");
    EXPECT_EQ(text("lblTeeRun"), "Tee- Through Run      20");
    EXPECT_EQ(w->findChild<QGroupBox*>("pnlLDValves")->title(), "L/D Values -Valves");
    EXPECT_EQ(w->findChild<QGroupBox*>("pnlLDFittings")->title(), "L/D Values - Fittings");
}

TEST_F(FlowPanels, CountsGiveTheTotals)
{
    menu("Valves");
    EXPECT_EQ(text("txtGlobePlain"), "0");
    EXPECT_EQ(text("lblValveLDTotalnum"), "0");
    struct Case {
        const char* typed;
        const char* valveTotal;  // accepted, in the window's L/D total
        const char* message;     // or what refused the count
    };
    // Counts are whole numbers, halves to the even neighbour; a count is
    // one plain number or refused, naming its kind; empty is none.
    const Case cases[] = {
        {"2", "680", ""},
        {"2.5", "680", ""},
        {"3.5", "1360", ""},
        {"abc", "1360", "Globe Valve, Plain Disc: \"abc\" is not a number. Type a plain number."},
        {"2,5", "1360", "Globe Valve, Plain Disc: \"2,5\" is not a number. Use a point for the decimals (2.067, not "
                        "2,067) and no thousands separators."},
        {"2 in", "1360", "Globe Valve, Plain Disc: \"2 in\" has a unit, but this field takes a plain number."},
        {"", "0", ""},
        {"-1", "-340", ""},
    };
    for (const Case& c : cases) {
        type("txtGlobePlain", QString::fromUtf8(c.typed));
        EXPECT_EQ(text("lblValveLDTotalnum"), "") << c.typed; // typed, not yet accepted
        messages.clear();
        click("cmdValveOK");
        const bool refused = *c.message != 0;
        EXPECT_EQ(messages.all, refused ? QStringList{c.message} : QStringList{}) << c.typed;
        EXPECT_EQ(text("lblValveLDTotalnum"), refused ? "" : c.valveTotal) << c.typed;
        EXPECT_EQ(text("lblLDValuesnum"), c.valveTotal) << c.typed; // fittings never opened: 0
        EXPECT_TRUE(visible("pnlLDValves"));
    }
    type("txtGlobePlain", QStringLiteral("2"));
    click("cmdValveOK");
    click("cmdValveCancel");
    EXPECT_FALSE(visible("pnlLDValves"));

    menu("Fittings");
    type("txt90Std", QStringLiteral("4"));
    click("cmdFittingOK");
    EXPECT_EQ(text("lblFittingLDTotalnum"), "120");
    EXPECT_EQ(text("lblLDValuesnum"), "800");
    EXPECT_EQ(w->valveLDTotal(), 680);
    EXPECT_EQ(w->fittingLDTotal(), 120);

    // Typed but closed without OK: nothing changes; reopening shows the stored counts.
    type("txt90Std", QStringLiteral("9"));
    click("cmdFittingCancel");
    EXPECT_EQ(w->fittingLDTotal(), 120);
    EXPECT_EQ(text("lblLDValuesnum"), "800");
    menu("Fittings");
    EXPECT_EQ(text("txt90Std"), "4");
    EXPECT_EQ(text("lblFittingLDTotalnum"), "120");
    menu("Valves");
    EXPECT_EQ(text("txtGlobePlain"), "2");
    EXPECT_EQ(text("txtGate14"), "0");
}

TEST_F(FlowPanels, CountsBeyondSixteenBitsAreRefused)
{
    menu("Valves");
    type("txtGlobePlain", QStringLiteral("2"));
    click("cmdValveOK");
    struct Case {
        const char* field;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"txtGate14", "37", "Gate Valve, 1/4 Open: 37 x 900 = 33300 is outside -32768 to 32767"},
        {"txtBall", "40000", "Ball Valve (Full Port): the count must be a whole number from -32768 to 32767"},
        {"txtLift", "54", "Lift Check: the L/D total reaches 33080, outside -32768 to 32767"},
    };
    for (const Case& c : cases) {
        type(c.field, QString::fromUtf8(c.typed));
        messages.clear();
        click("cmdValveOK");
        EXPECT_EQ(messages.all, QStringList{c.message});
        EXPECT_EQ(w->valveLDTotal(), 680) << c.field;
        EXPECT_EQ(text("lblValveLDTotalnum"), ""); // the typed counts have no total
        EXPECT_EQ(text("lblLDValuesnum"), "680");
        type(c.field, QStringLiteral("0"));
    }
    // The sum of the valve and fitting totals is held to the range too.
    type("txtLift", QStringLiteral("54"));
    type("txtGlobePlain", QStringLiteral("0"));
    click("cmdValveOK");
    EXPECT_EQ(w->valveLDTotal(), 32400);
    menu("Fittings");
    type("txtTeeBranch", QStringLiteral("7"));
    messages.clear();
    click("cmdFittingOK");
    EXPECT_EQ(messages.all, QStringList{"The L/D total of valves, fittings and user value is outside -32768 to 32767"});
    EXPECT_EQ(w->fittingLDTotal(), 0);
    EXPECT_EQ(text("lblLDValuesnum"), "32400");
}

TEST_F(FlowPanels, UserLDIsShownButNotInTheEffectiveLength)
{
    typeWorkedExample();
    type("txtFrictionfactor", QStringLiteral("0.0211"));
    menu("LDValuesUser");
    EXPECT_TRUE(visible("pnlLDUser"));
    EXPECT_TRUE(text("lblUserLDNote").contains("only the valve and fitting totals"));
    type("txtUserLD", QStringLiteral("100.5"));
    click("cmdUserLDOK");
    EXPECT_EQ(w->userLDTotal(), 100);
    EXPECT_EQ(text("lblLDValuesnum"), "100");
    click("cmdUserLDCancel");
    click("cmdPipeOK");
    EXPECT_EQ(text("lblLeffnum"), "100.0");
    menu("LDValuesUser");
    type("txtUserLD", QStringLiteral("99999"));
    messages.clear();
    click("cmdUserLDOK");
    EXPECT_EQ(messages.all, QStringList{"User L/D Total: the value must be a whole number from -32768 to 32767"});
    EXPECT_EQ(w->userLDTotal(), 100);
}

TEST_F(FlowPanels, EntranceAndExit)
{
    type("txtPipeID", QStringLiteral("2.067"));
    menu("KValuesEntExit");
    EXPECT_TRUE(visible("pnlPipeEntrance"));
    EXPECT_TRUE(w->findChild<QRadioButton*>("optInNone")->isChecked());
    EXPECT_TRUE(w->findChild<QRadioButton*>("optOutNone")->isChecked());
    auto* in = w->findChild<Picture*>("Picture1");
    auto* out = w->findChild<Picture*>("Picture2");
    EXPECT_TRUE(in->displayList().items.empty());

    choose("optInProject");
    choose("optOutSharp");
    EXPECT_EQ(text("lblInKvalue"), "0.78");
    EXPECT_EQ(text("lblOutKvalue"), "1.0");
    EXPECT_EQ(in->displayList().lines().size(), 8u);
    EXPECT_EQ(out->displayList().lines().size(), 8u);
    EXPECT_FALSE(visible("txtPiper"));
    click("cmdPipeEntOK");
    EXPECT_FALSE(visible("pnlPipeEntrance"));
    EXPECT_DOUBLE_EQ(w->entranceExitK(), 1.78);
    EXPECT_EQ(text("lblKValuesnum"), "1.78");
    // Enter on an option takes the choices as OK does.
    menu("KValuesEntExit");
    choose("optInProject");
    choose("optOutSharp");
    auto* sharp = w->findChild<QRadioButton*>("optOutSharp");
    sharp->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sharp, Qt::Key_Return);
    EXPECT_FALSE(visible("pnlPipeEntrance"));
    EXPECT_DOUBLE_EQ(w->entranceExitK(), 1.78);

    // Flush inlet: K from r / d, with the r field shown.
    menu("KValuesEntExit");
    choose("optInFlush");
    EXPECT_TRUE(visible("txtPiper"));
    EXPECT_EQ(text("lblInKvalue"), "0.5"); // r empty
    struct Case {
        const char* r;
        const char* K;
    };
    const Case cases[] = {{"0.1", "0.2"}, {"0.4134", "0.04"}, {"1", "0.04"}, {"0.16536", "0.12"}, {"", "0.5"}};
    for (const Case& c : cases) {
        type("txtPiper", QString::fromUtf8(c.r));
        EXPECT_EQ(text("lblInKvalue"), c.K) << c.r;
    }
    EXPECT_EQ(in->displayList().texts().size(), 1u); // the flush sketch with its "r"

    // A negative r is refused and emptied; the empty field's K stands.
    type("txtPiper", QStringLiteral("0.1"));
    messages.clear();
    type("txtPiper", QStringLiteral("-0.1"));
    EXPECT_EQ(messages.all, QStringList{"Invalid r value"});
    EXPECT_EQ(text("txtPiper"), "");
    EXPECT_EQ(text("lblInKvalue"), "0.5");
    EXPECT_TRUE(w->findChild<QRadioButton*>("optInFlush")->isChecked());

    // The K follows a later change of the pipe ID (r / d = 0.0248); while
    // the diameter gives none, there is none.
    type("txtPiper", QStringLiteral("0.1"));
    type("txtPipeID", QStringLiteral("4.026"));
    EXPECT_EQ(text("lblInKvalue"), "0.27");
    click("cmdPipeEntOK");
    EXPECT_EQ(text("lblKValuesnum"), "1.27");
    type("txtPipeID", QStringLiteral("2,067"));
    EXPECT_EQ(text("lblInKvalue"), "");
    EXPECT_EQ(text("lblKValuesnum"), "1.00");
    // With the panel closed, the accepted K total follows too.
    type("txtPipeID", QStringLiteral("2.067"));
    EXPECT_EQ(text("lblInKvalue"), "0.2");
    EXPECT_EQ(text("lblKValuesnum"), "1.20");

    // Without a pipe ID the flush inlet falls back to projecting.
    type("txtPipeID", QString());
    menu("KValuesEntExit");
    choose("optInNone");
    messages.clear();
    choose("optInProject");
    QTest::mouseClick(w->findChild<QRadioButton*>("optInFlush"), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(messages.all, QStringList{"Pipe ID must be > 0"});
    EXPECT_TRUE(w->findChild<QRadioButton*>("optInProject")->isChecked());
    EXPECT_EQ(text("lblInKvalue"), "0.78");
    EXPECT_FALSE(visible("txtPiper"));
    choose("optOutNone");
    EXPECT_EQ(text("lblOutKvalue"), "");
    EXPECT_TRUE(out->displayList().items.empty());
    click("cmdPipeEntOK");
    EXPECT_EQ(text("lblKValuesnum"), "0.78");
}

TEST_F(FlowPanels, ReducerValuesMessagesAndClear)
{
    menu("Reducer");
    EXPECT_TRUE(visible("pnlReducer"));
    EXPECT_FALSE(w->findChild<Picture*>("pctReducer")->displayList().items.empty());
    EXPECT_EQ(text("lblReducera"), QString::fromUtf8("\xCE\xB1 ="));
    struct Case {
        const char *d1, *d2, *a;
        const char* config;
        const char* use;
        const char* K;
    };
    const Case cases[] = {
        {"2", "4", "10", "optReducer", "optReducerK1", "0.10"},  {"2", "4", "10", "optReducer", "optReducerK2", "1.67"},
        {"2", "4", "30", "optReducer", "optReducerK1", "0.27"},  {"2", "4", "30", "optReducer", "optReducerK2", "4.24"},
        {"2", "4", "10", "optEnlarger", "optReducerK1", "0.25"}, {"2", "4", "30", "optEnlarger", "optReducerK1", "0.56"},
        {"2", "4", "30", "optEnlarger", "optReducerK2", "9.00"}, {"3", "3", "60", "optEnlarger", "optReducerK2", "0.00"},
        {"2", "4", "0", "optReducer", "optReducerK1", "0.00"},   {"2", "4", "90", "optReducer", "optReducerK1", "0.38"},
        {"2", "4", "-10", "optReducer", "optReducerK1", "-0.10"},
    };
    for (const Case& c : cases) {
        type("txtReducerd1", QString::fromUtf8(c.d1));
        type("txtReducerd2", QString::fromUtf8(c.d2));
        type("txtReducera", QString::fromUtf8(c.a));
        choose(c.config);
        choose(c.use);
        click("cmdReducerOK");
        EXPECT_EQ(text("lblReducerKnum"), c.K) << c.a << " " << c.config << " " << c.use;
        EXPECT_EQ(text("lblKValuesnum"), c.K) << c.a;
        EXPECT_TRUE(visible("pnlReducer"));
    }
    EXPECT_TRUE(messages.all.isEmpty());

    type("txtReducerd1", QStringLiteral("2"));
    type("txtReducerd2", QStringLiteral("4"));
    type("txtReducera", QStringLiteral("10"));
    choose("optReducer");
    choose("optReducerK2");
    click("cmdReducerOK");
    ASSERT_EQ(text("lblKValuesnum"), "1.67");
    // Enter on an option presses OK, as in the fields.
    for (const char* option : {"optReducerK1", "optEnlarger"}) {
        choose(option);
        auto* o = w->findChild<QRadioButton*>(option);
        o->setFocus(Qt::TabFocusReason);
        QTest::keyClick(o, Qt::Key_Return);
    }
    EXPECT_EQ(text("lblReducerKnum"), "0.25"); // enlarger, K1, 2 to 4 in. at 10 degrees
    choose("optReducer");
    choose("optReducerK2");
    click("cmdReducerOK");
    ASSERT_EQ(text("lblKValuesnum"), "1.67");
    const struct {
        const char *d1, *d2, *a, *message;
    } bad[] = {{"0", "0", "100", "Invalid D1 Value"}, {"4", "2", "100", "Invalid D2 Value"}, {"2", "4", "90.5", "Invalid angle"}};
    for (const auto& b : bad) {
        type("txtReducerd1", b.d1);
        type("txtReducerd2", b.d2);
        type("txtReducera", b.a);
        messages.clear();
        click("cmdReducerOK");
        EXPECT_EQ(messages.all, QStringList{b.message});
        EXPECT_EQ(text("lblReducerKnum"), "");
        EXPECT_EQ(text("lblKValuesnum"), "1.67"); // the previous reducer K stays in the total
    }

    // Reopening chooses Reducer and K1 again; the fields keep their texts.
    click("cmdClose");
    EXPECT_FALSE(visible("pnlReducer"));
    menu("Reducer");
    EXPECT_TRUE(w->findChild<QRadioButton*>("optReducer")->isChecked());
    EXPECT_TRUE(w->findChild<QRadioButton*>("optReducerK1")->isChecked());
    EXPECT_EQ(text("txtReducera"), "90.5");

    // Clear: reducer K back to 0, the caption labels emptied, the user K kept.
    menu("KValuesUser");
    type("txtUserK", QStringLiteral("0.5"));
    click("cmdUserKOK");
    EXPECT_EQ(text("lblKValuesnum"), "2.17");
    click("cmdUserKCancel");
    menu("Reducer");
    click("cmdReducerClear");
    EXPECT_FALSE(visible("pnlReducer"));
    EXPECT_EQ(w->reducerK(), 0.0);
    EXPECT_EQ(text("lblKValuesnum"), "0.50");
    for (const char* caption : {"lblReducerd1", "lblReducerd2", "lblReducera", "lblReducerKnum"})
        EXPECT_EQ(text(caption), "") << caption;
    EXPECT_EQ(text("txtReducerd1"), "2");
}

// The panels' fields by the same rule as the window's: a unit of the
// field's quantity is shown in its own unit and computed with unrounded, a
// refused text is said naming the field and computes nothing.
TEST_F(FlowPanels, PanelFieldsTakeUnitsAndRefuseWhatIsNotOneNumber)
{
    menu("Reducer");
    struct Typed {
        const char* field;
        const char* typed;
        const char* shown;
    };
    const Typed typed[] = {{"txtReducerd1", "50 mm", "1.969"},
                           {"txtReducerd2", "4 in", "4.000"},
                           {"txtReducera", "0.2 rad", "11.46"}};
    for (const Typed& t : typed) {
        type(t.field, QString::fromUtf8(t.typed));
        QTest::keyClick(field(t.field), Qt::Key_Tab);
        EXPECT_EQ(text(t.field), t.shown) << t.field;
    }
    click("cmdReducerOK");
    EXPECT_TRUE(messages.all.isEmpty()) << messages.all.join('|').toStdString();
    const ReducerResult exact = ReducerK(50 / 25.4, 4, 0.2 * 180 / kPi, false, true);
    ASSERT_TRUE(exact.ok);
    EXPECT_EQ(text("lblReducerKnum"), PictureText(exact.K, "0.00"));
    EXPECT_NEAR(w->reducerK(), exact.K, 1e-12);
    EXPECT_GT(std::fabs(ReducerK(1.969, 4, 11.46, false, true).K - exact.K), 1e-5); // not the rounded texts
    const QString total = text("lblKValuesnum");

    // The K shown goes with any change of its inputs or choices; the one
    // taken stays in the total, and the report names the inputs it came from.
    type("txtReducerd2", QStringLiteral("6"));
    EXPECT_EQ(text("lblReducerKnum"), "");
    EXPECT_EQ(text("lblKValuesnum"), total);
    auto reducerRow = [this] {
        for (const auto& s : w->buildReport().sections)
            for (const auto& [l, v] : s.rows)
                if (l.startsWith("Reducer"))
                    return l;
        return QString();
    };
    EXPECT_TRUE(reducerRow().contains("D2 = 4.000 in.")) << reducerRow().toStdString();
    type("txtReducerd2", QStringLiteral("4"));
    click("cmdReducerOK");
    choose("optReducerK2");
    EXPECT_EQ(text("lblReducerKnum"), "");

    const struct {
        const char *field, *typed, *starts;
    } refused[] = {{"txtReducerd1", "2,067", "D1 (in.): \"2,067\" is not a number. Use a point"},
                   {"txtReducerd2", "1.2.3", "D2 (in.): \"1.2.3\" is not a number."},
                   {"txtReducera", "10 mm", "\xCE\xB1 (deg): \"10 mm\" is a length, but this field takes an angle in deg."}};
    for (const auto& r : refused) {
        type("txtReducerd1", QStringLiteral("2"));
        type("txtReducerd2", QStringLiteral("4"));
        type("txtReducera", QStringLiteral("10"));
        type(r.field, QString::fromUtf8(r.typed));
        messages.clear();
        click("cmdReducerOK");
        ASSERT_EQ(messages.all.size(), 1) << r.field;
        EXPECT_TRUE(messages.all[0].startsWith(QString::fromUtf8(r.starts))) << messages.all[0].toStdString();
        EXPECT_EQ(text("lblReducerKnum"), "") << r.field;
        EXPECT_EQ(QApplication::focusWidget(), field(r.field)) << r.field;
    }
    click("cmdClose");

    // The flush inlet's radius: in inches, a unit converted; while a text
    // the rule refuses stands there is no K, and OK says why and stays.
    type("txtPipeID", QStringLiteral("2.067"));
    menu("KValuesEntExit");
    choose("optInFlush");
    type("txtPiper", QStringLiteral("2.54 mm"));
    EXPECT_EQ(text("lblInKvalue"), "0.2");
    QTest::keyClick(field("txtPiper"), Qt::Key_Tab);
    EXPECT_EQ(text("txtPiper"), "0.100");
    messages.clear();
    type("txtPiper", QStringLiteral("0,1"));
    EXPECT_TRUE(messages.all.isEmpty());
    EXPECT_EQ(text("lblInKvalue"), "");
    click("cmdPipeEntOK");
    ASSERT_EQ(messages.all.size(), 1);
    EXPECT_TRUE(messages.all[0].startsWith("Inlet edge radius r (in.): \"0,1\"")) << messages.all[0].toStdString();
    EXPECT_TRUE(visible("pnlPipeEntrance"));
    EXPECT_EQ(QApplication::focusWidget(), field("txtPiper"));
    type("txtPiper", QStringLiteral("0.1"));
    click("cmdPipeEntOK");
    EXPECT_FALSE(visible("pnlPipeEntrance"));
    EXPECT_DOUBLE_EQ(w->entranceExitK(), 0.2);

    // The user values: one plain number each.
    const struct {
        const char *menu, *field, *ok, *typed, *starts;
    } users[] = {{"KValuesUser", "txtUserK", "cmdUserKOK", "1,5", "User K: \"1,5\" is not a number. Use a point"},
                 {"KValuesUser", "txtUserK", "cmdUserKOK", "0.5 in", "User K: \"0.5 in\" has a unit"},
                 {"LDValuesUser", "txtUserLD", "cmdUserLDOK", "abc", "User L/D Total: \"abc\" is not a number."}};
    for (const auto& u : users) {
        menu(u.menu);
        type(u.field, QString::fromUtf8(u.typed));
        messages.clear();
        click(u.ok);
        ASSERT_EQ(messages.all.size(), 1) << u.typed;
        EXPECT_TRUE(messages.all[0].startsWith(QString::fromUtf8(u.starts))) << messages.all[0].toStdString();
    }
    EXPECT_EQ(w->userK(), 0.0);
    EXPECT_EQ(w->userLDTotal(), 0);

    // A window field refused while a panel covers it is named, and the
    // focus stays in the panel.
    type("txtPipeID", QStringLiteral("2,067"));
    menu("Valves");
    field("txtGate14")->setFocus();
    messages.clear();
    menu("Friction");
    ASSERT_EQ(messages.all.size(), 1);
    EXPECT_TRUE(messages.all[0].startsWith("Pipe ID (in.): \"2,067\"")) << messages.all[0].toStdString();
    EXPECT_EQ(QApplication::focusWidget(), field("txtGate14"));
}

TEST_F(FlowPanels, ReducerDiametersOfferTheDefaultAndTakePart_inCopyPaste)
{
    context.defaults.pipeID = 2.067;
    menu("Reducer");
    messages.clear();
    messages.answerNext(true);
    messages.answerNext(false);
    field("txtReducerd1")->setFocus(Qt::TabFocusReason);
    field("txtReducerd2")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(messages.questions, (QStringList{"Enter Default Pipe ID?", "Enter Default Pipe ID?"}));
    EXPECT_EQ(text("txtReducerd1"), "2.067");
    EXPECT_EQ(text("txtReducerd2"), "");
    EXPECT_EQ(w->focusedFieldName(), "txtReducerd2");
    QGuiApplication::clipboard()->setText(QStringLiteral("4.026"));
    menu("EditPaste");
    EXPECT_EQ(text("txtReducerd2"), "4.026");
    field("txtReducerd1")->setFocus(Qt::TabFocusReason);
    menu("EditCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2.067");
}

// The worked example with two plain-disc globes and four standard ells
// (L/D 800) and a projecting inlet with a sharp outlet (K 1.78).
TEST_F(FlowPanels, WorkedExampleWithValvesFittingsAndKThroughThePanels)
{
    typeWorkedExample();
    menu("Friction");
    menu("Valves");
    type("txtGlobePlain", QStringLiteral("2"));
    click("cmdValveOK");
    click("cmdValveCancel");
    menu("Fittings");
    type("txt90Std", QStringLiteral("4"));
    click("cmdFittingOK");
    click("cmdFittingCancel");
    menu("KValuesEntExit");
    choose("optInProject");
    choose("optOutSharp");
    click("cmdPipeEntOK");
    click("cmdPipeOK");
    EXPECT_TRUE(messages.all.isEmpty()) << messages.all.join('|').toStdString();
    EXPECT_EQ(text("lblLDValuesnum"), "800");
    EXPECT_EQ(text("lblKValuesnum"), "1.78");
    EXPECT_EQ(text("lblLeffnum"), "252.3");
    EXPECT_EQ(text("lblPipeDPnum"), "19.02");

    const Report r = w->buildReport();
    QStringList lines;
    for (const auto& s : r.sections)
        for (const auto& [l, v] : s.rows)
            lines << l + "=" + v;
    EXPECT_TRUE(lines.contains("Globe Valve, Plain Disc (L/D 340)=2"));
    EXPECT_TRUE(lines.contains("90 Deg Std. Ell (L/D 30)=4"));
    EXPECT_TRUE(lines.contains("Inlet: Projecting=0.78"));
    EXPECT_TRUE(lines.contains("Outlet: Sharp=1.0"));
}

// Closing a panel gives the focus back to the field the user was in; the
// empty pipe ID field is not entered on the way, so no default is offered.
TEST_F(FlowPanels, ClosingAPanelReturnsTheFocusWithoutTheDefaultOffer)
{
    context.defaults.pipeID = 2.067;
    struct Case {
        const char* open;
        const char* panel;
        const char* closeButton; // or nullptr: Escape in the control escapeField
        const char* escapeField;
    };
    const Case cases[] = {
        {"Valves", "pnlLDValves", "cmdValveCancel", nullptr},
        {"Valves", "pnlLDValves", nullptr, "txtGate14"},
        {"Fittings", "pnlLDFittings", "cmdFittingCancel", nullptr},
        {"LDValuesUser", "pnlLDUser", "cmdUserLDCancel", nullptr},
        {"KValuesUser", "pnlKUser", "cmdUserKCancel", nullptr},
        {"KValuesEntExit", "pnlPipeEntrance", "cmdPipeEntOK", nullptr},
        {"Reducer", "pnlReducer", "cmdClose", nullptr},
        {"Reducer", "pnlReducer", "cmdReducerClear", nullptr},
        {"Reducer", "pnlReducer", nullptr, "txtReducera"},
        {"Reducer", "pnlReducer", nullptr, "cmdReducerOK"},
        {"Fittings", "pnlLDFittings", nullptr, "cmdFittingOK"},
    };
    for (const Case& c : cases) {
        const char* how = c.closeButton ? c.closeButton : c.escapeField;
        type("txtFlowrate", QStringLiteral("100"));
        messages.clear();
        menu(c.open);
        ASSERT_TRUE(visible(c.panel)) << c.panel;
        if (c.closeButton) {
            click(c.closeButton);
        } else {
            QWidget* from = w->findChild<QWidget*>(QString::fromUtf8(c.escapeField));
            ASSERT_NE(from, nullptr) << c.escapeField;
            from->setFocus(Qt::TabFocusReason);
            QTest::keyClick(from, Qt::Key_Escape);
        }
        EXPECT_FALSE(visible(c.panel)) << c.panel << " " << how;
        EXPECT_TRUE(messages.questions.isEmpty()) << c.panel << " " << how;
        EXPECT_EQ(QApplication::focusWidget(), field("txtFlowrate")) << c.panel << " " << how;
        EXPECT_EQ(w->focusedFieldName(), "txtFlowrate") << c.panel << " " << how;
        EXPECT_EQ(text("txtPipeID"), "") << c.panel << " " << how;
    }
    // Moving into the empty field itself still makes the offer.
    messages.answerNext(false);
    field("txtPipeID")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(messages.questions, QStringList{"Enter Default Pipe ID?"});
}

// Tab and Shift+Tab go round the open panel and never into the fields it covers.
TEST_F(FlowPanels, TabKeepsToTheOpenPanel)
{
    const std::pair<const char*, const char*> panels[] = {
        {"Valves", "pnlLDValves"}, {"Fittings", "pnlLDFittings"}, {"LDValuesUser", "pnlLDUser"},
        {"KValuesUser", "pnlKUser"}, {"KValuesEntExit", "pnlPipeEntrance"}, {"Reducer", "pnlReducer"}};
    for (const auto& [open, name] : panels) {
        menu(open);
        QWidget* panel = w->findChild<QWidget*>(name);
        QSet<QWidget*> visited;
        for (int i = 0; i < 60; ++i) {
            QWidget* before = QApplication::focusWidget();
            ASSERT_NE(before, nullptr) << name;
            QTest::keyClick(before, i < 30 ? Qt::Key_Tab : Qt::Key_Backtab);
            QWidget* now = QApplication::focusWidget();
            ASSERT_TRUE(now && panel->isAncestorOf(now)) << name << " step " << i << " left for "
                                                         << (now ? now->objectName().toStdString() : "nothing");
            visited.insert(now);
        }
        EXPECT_GE(visited.size(), 3) << name; // it does move
        // Escape closes the panel from whatever control has the focus; the
        // entrance/exit panel closes only by its OK, which takes the choices.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (std::string(name) == "pnlPipeEntrance") {
            EXPECT_TRUE(visible(name));
            click("cmdPipeEntOK");
        }
        EXPECT_FALSE(visible(name)) << name;
    }
    // With no panel open Tab walks the input panel as before.
    field("txtPipeID")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field("txtPipeID"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), field("txtPipeLength"));
}

TEST_F(FlowPanels, ValvePanelFitsInsideTheWindow)
{
    const QSize designed = w->client()->size();
    menu("Valves");
    QWidget* ok = w->findChild<QWidget*>("cmdValveOK");
    const QRect inClient(ok->mapTo(w->client(), QPoint(0, 0)), ok->size());
    EXPECT_TRUE(w->client()->rect().contains(inClient));
    click("cmdValveCancel");
    menu("Valves");
    QTest::keyClick(field("txtGlobePlain"), Qt::Key_Escape);
    EXPECT_FALSE(visible("pnlLDValves"));
    // Closed again, the window is back at its designed size.
    EXPECT_EQ(w->client()->size(), designed);
}

} // namespace
} // namespace zentrova
