// Number entry in the stress intensification panels: the field-reading rule
// and typed units, extreme values that must never show Inf or NaN, results
// that are emptied as soon as an input they depend on changes, the printed
// report of a failed or uncomputed case, and the hover caption on leaving.
#include "SifWindowFixture.h"
#include "support/Sheets.h"

#include "common/Pi.h"
#include "sif/SifCalc.h"

#include <QCursor>
#include <QEvent>
#include <QRegularExpression>

#include <cmath>

namespace zentrova {
namespace {

const QRegularExpression kInfNan(QStringLiteral("\\b(inf|infinity|nan)\\b"),
                                 QRegularExpression::CaseInsensitiveOption);

// Every text a user can see in the window: labels, fields, options.
QStringList shownTexts(const QWidget* root)
{
    QStringList out;
    for (const QLabel* l : root->findChildren<QLabel*>())
        out << l->text();
    for (const QLineEdit* f : root->findChildren<QLineEdit*>())
        out << f->text();
    return out;
}

QString joined(const QStringList& l) { return l.join(QStringLiteral(" | ")); }

void fill(std::initializer_list<std::pair<QLineEdit*, const char*>> values)
{
    for (const auto& [f, v] : values)
        f->setText(QString::fromUtf8(v));
}

// The elbow's tn field with R = 9 and r = 3.1725: what each text gives.
TEST_F(SifWindow, ElbowFieldsReadOneNumberWithAnOptionalLengthUnit)
{
    click(w->cmdElbow);
    struct Case {
        const char* typed;
        const char* shownAfter; // the field's text after OK
        double tn;              // the value computed with; 0: refused
        const char* refusal;    // a part of the message that refuses it
    };
    const Case cases[] = {
        {"0.28", "0.28", 0.28, nullptr},
        {"2,067", "2,067", 0, "use a point"},
        {"2.067 in", "2.067", 2.067, nullptr},
        {"1.2.3", "1.2.3", 0, "is not a number"},
        {"abc", "abc", 0, "is not a number"},
        {"50 mm", "1.969", 50 / 25.4, nullptr},
        {"0.025 ft", "0.300", 0.3, nullptr},
        {"10 bar", "10 bar", 0, "takes a length in in"},
        {"30 deg", "30 deg", 0, "takes a length in in"},
    };
    for (const Case& c : cases) {
        rec.clear();
        w->txtR1->setText(QStringLiteral("9"));
        w->txtr2->setText(QStringLiteral("3.1725"));
        w->txttn->setText(QString::fromUtf8(c.typed));
        click(w->cmdEllOK);
        EXPECT_EQ(w->txttn->text(), QString::fromUtf8(c.shownAfter)) << c.typed;
        if (c.refusal) {
            ASSERT_EQ(rec.stops.size(), 1) << c.typed;
            EXPECT_TRUE(rec.stops[0].contains(QStringLiteral("tn, nominal wall thickness"))) << rec.stops[0].toStdString();
            EXPECT_TRUE(rec.stops[0].contains(QString::fromUtf8(c.typed))) << rec.stops[0].toStdString();
            EXPECT_TRUE(rec.stops[0].contains(QString::fromUtf8(c.refusal), Qt::CaseInsensitive))
                << rec.stops[0].toStdString();
            EXPECT_TRUE(w->lblEllh->text().isEmpty() && w->lblEllk->text().isEmpty() && w->lblElli->text().isEmpty())
                << c.typed; // nothing computed from a leading part
            EXPECT_EQ(QApplication::focusWidget(), w->txttn);
        } else {
            EXPECT_TRUE(rec.stops.isEmpty()) << joined(rec.stops).toStdString();
            const SifResult r = CalcElbow(c.tn, 9, 3.1725, false, false);
            EXPECT_EQ(w->lblEllh->text().toStdString(), ShowSifResult(r, SifFormat::Factors).h) << c.typed;
            EXPECT_EQ(w->lblElli->text().toStdString(), ShowSifResult(r, SifFormat::Factors).i) << c.typed;
        }
    }
}

// Angles take deg or rad; a length in an angle field is refused, and the
// converted value is the one computed with.
TEST_F(SifWindow, AngleFieldsTakeDegreesOrRadians)
{
    click(w->cmdReducer);
    auto run = [this](const char* alpha) {
        rec.clear();
        fill({{w->txtReducert1, "0.375"}, {w->txtReducerD1, "10.75"}, {w->txtReducert2, "0.322"},
              {w->txtReducerD2, "8.625"}});
        w->txtReducera->setText(QString::fromLatin1(alpha));
        click(w->cmdReducerOK);
    };
    run("0.5 rad");
    EXPECT_EQ(w->txtReducera->text(), QStringLiteral("28.65"));
    const SifResult r = CalcReducer(0.375, 0.322, 10.75, 8.625, 0.5 * 180 / kPi);
    EXPECT_EQ(w->lblReduceri->text().toStdString(), ShowSifResult(r, SifFormat::Weld).i);
    run("30 deg");
    EXPECT_EQ(w->txtReducera->text(), QStringLiteral("30.00"));
    EXPECT_TRUE(rec.stops.isEmpty());
    run("30 in");
    ASSERT_EQ(rec.stops.size(), 1);
    EXPECT_TRUE(rec.stops[0].contains(QStringLiteral("cone angle"))) << rec.stops[0].toStdString();
    EXPECT_TRUE(w->lblReduceri->text().isEmpty());
}

// A hidden field keeps its text and is not used: a text there that the rule
// refuses stops nothing, since the user cannot see it to correct it.
TEST_F(SifWindow, AHiddenFieldIsNotRefused)
{
    click(w->cmdBran);
    w->optBranchc->click();
    w->txtBrany->setText(QStringLiteral("1,5"));
    w->optBrancha->click();
    fill({{w->txtBrantnh, "0.375"}, {w->txtBrantnb, "0.237"}, {w->txtBranrpm, "1.6"}, {w->txtBranrp, "1.72"},
          {w->txtBranRm, "5.1"}, {w->txtBranri, "1.48"}, {w->txtBranr1, "0.1"}, {w->txtBranr2, "0.3"},
          {w->txtBranr3, "0.25"}, {w->txtBranTheta, "30"}});
    click(w->cmdBranOK);
    EXPECT_TRUE(rec.stops.isEmpty()) << joined(rec.stops).toStdString();
    EXPECT_FALSE(w->lblBranSIF->text().isEmpty());
}

// Every panel with an OK button, filled with a case that computes, then one
// field at a time set to an extreme value: nothing shown, said or printed
// holds Inf or NaN, and the named faults are refused as they must be.
TEST_F(SifWindow, ExtremeInputsNeverShowInfOrNaN)
{
    const char* tooLarge = "The inputs are too large or too small to give a result";
    struct Panel {
        QPushButton* open;
        QRadioButton* option;
        QPushButton* ok;
        std::vector<std::pair<QLineEdit*, const char*>> good;
    };
    const std::vector<Panel> panels = {
        {w->cmdElbow, nullptr, w->cmdEllOK, {{w->txttn, "0.28"}, {w->txtR1, "9"}, {w->txtr2, "3.1725"}}},
        {w->cmdTee, w->optWeld, w->cmdTeeOK, {{w->txtTeetn, "0.28"}, {w->txtTeer, "3.1725"}}},
        {w->cmdTee, w->optRFTee, w->cmdTeeOK, {{w->txtTeetn, "0.28"}, {w->txtTeer, "3.1725"}, {w->txtTeete, "0.28"}}},
        {w->cmdBran, w->optBranchc, w->cmdBranOK,
         {{w->txtBrantnh, "0.375"}, {w->txtBrantnb, "0.237"}, {w->txtBranrpm, "1.6"}, {w->txtBranrp, "1.72"},
          {w->txtBranRm, "5.1"}, {w->txtBranri, "1.48"}, {w->txtBranr1, "0.1"}, {w->txtBranr2, "0.5"},
          {w->txtBranr3, "0.3"}, {w->txtBranTheta, "30"}, {w->txtBrany, "0.5"}}},
        {w->cmdButtWeld, nullptr, w->cmdButtOK, {{w->txtButtt, "0.375"}, {w->txtButtd, "0.05"}}},
        {w->cmdTaper, nullptr, w->cmdTaperOK, {{w->txtTapertn, "0.28"}, {w->txtTaperDo, "6.625"}, {w->txtTaperd, "0.03"}}},
        {w->cmdReducer, nullptr, w->cmdReducerOK,
         {{w->txtReducert1, "0.375"}, {w->txtReducerD1, "10.75"}, {w->txtReducert2, "0.322"},
          {w->txtReducerD2, "8.625"}, {w->txtReducera, "20"}}},
    };
    const char* extremes[] = {"1e308", "1e999", "-1e999", "5e-324", "-0", "1e-300", "2.2250738585072014e-308",
                              "1e308 m", "1e-320 mm"};
    int runs = 0;
    for (const Panel& p : panels) {
        click(p.open);
        if (p.option)
            p.option->click();
        for (const auto& [field, value] : p.good) {
            for (const char* extreme : extremes) {
                for (const auto& [f, v] : p.good)
                    f->setText(QString::fromLatin1(v));
                field->setText(QString::fromLatin1(extreme));
                rec.clear();
                click(p.ok);
                const std::string where = field->objectName().toStdString() + " = " + extreme;
                for (const QString& t : shownTexts(w) + rec.all + test_support::ReportTexts(w->buildReport()))
                    EXPECT_FALSE(t.contains(kInfNan)) << where << ": " << t.toStdString();
                ++runs;
            }
        }
    }
    EXPECT_GT(runs, 100);

    // The cases that used to show Inf, NaN or "(Inf in.)".
    struct Named {
        QPushButton* open;
        QRadioButton* option;
        QPushButton* ok;
        std::vector<std::pair<QLineEdit*, const char*>> fields;
        const char* message;
    };
    const std::vector<Named> named = {
        {w->cmdElbow, nullptr, w->cmdEllOK, {{w->txttn, "1e999"}, {w->txtR1, "9"}, {w->txtr2, "3.1725"}}, tooLarge},
        {w->cmdElbow, nullptr, w->cmdEllOK, {{w->txttn, "0.28"}, {w->txtR1, "5e-324"}, {w->txtr2, "3.1725"}},
         "Invalid R value"},
        {w->cmdElbow, nullptr, w->cmdEllOK, {{w->txttn, "0.1"}, {w->txtR1, "2.3e-308"}, {w->txtr2, "10"}}, tooLarge},
        {w->cmdTee, w->optWeld, w->cmdTeeOK, {{w->txtTeetn, "0.28"}, {w->txtTeer, "5e-324"}}, "Invalid r value"},
        {w->cmdTee, w->optWeld, w->cmdTeeOK, {{w->txtTeetn, "100"}, {w->txtTeer, "3e-308"}}, tooLarge},
        {w->cmdBran, w->optBranchc, w->cmdBranOK,
         {{w->txtBrantnh, "0.375"}, {w->txtBrantnb, "0.237"}, {w->txtBranrpm, "1.6"}, {w->txtBranrp, "1.72"},
          {w->txtBranRm, "5.1"}, {w->txtBranri, "1.48"}, {w->txtBranr1, "0.1"}, {w->txtBranr2, "0.5"},
          {w->txtBranr3, "0.3"}, {w->txtBranTheta, "30"}, {w->txtBrany, "1.5e308"}},
         tooLarge},
    };
    for (const Named& n : named) {
        click(n.open);
        if (n.option)
            n.option->click();
        for (const auto& [f, v] : n.fields)
            f->setText(QString::fromLatin1(v));
        rec.clear();
        click(n.ok);
        EXPECT_EQ(rec.stops, QStringList{QString::fromLatin1(n.message)}) << n.fields[0].first->objectName().toStdString();
    }
}

// A result shown beside changed inputs would not belong to them: every
// field, option and check box that a result depends on empties it.
TEST_F(SifWindow, ResultsAreEmptiedAsSoonAsAnInputChanges)
{
    click(w->cmdTee);
    fill({{w->txtTeetn, "0.28"}, {w->txtTeer, "3.1725"}});
    click(w->cmdTeeOK);
    ASSERT_EQ(w->lblTeeh->text(), QStringLiteral("0.39"));
    w->optURFTee->click();
    EXPECT_TRUE(w->lblTeeh->text().isEmpty() && w->lblTeek->text().isEmpty() && w->lblTeei->text().isEmpty());

    click(w->cmdTeeOK);
    ASSERT_EQ(w->lblTeei->text(), QStringLiteral("4.54"));
    w->txtTeer->setText(QStringLiteral("3.2"));
    EXPECT_TRUE(w->lblTeei->text().isEmpty());

    click(w->cmdElbow);
    fill({{w->txttn, "0.28"}, {w->txtR1, "9"}, {w->txtr2, "3.1725"}});
    click(w->cmdEllOK);
    ASSERT_FALSE(w->lblElli->text().isEmpty());
    w->chkFlgIn->click();
    EXPECT_TRUE(w->lblEllh->text().isEmpty() && w->lblElli->text().isEmpty());

    click(w->cmdBran);
    fill({{w->txtBrantnh, "0.375"}, {w->txtBrantnb, "0.237"}, {w->txtBranrpm, "1.6"}, {w->txtBranrp, "1.72"},
          {w->txtBranRm, "5.1"}, {w->txtBranri, "1.48"}, {w->txtBranr1, "0.1"}, {w->txtBranr2, "0.3"},
          {w->txtBranr3, "0.25"}, {w->txtBranTheta, "30"}});
    click(w->cmdBranOK);
    ASSERT_FALSE(w->lblBranSIF->text().isEmpty());
    // Reopening with the first option still chosen keeps the results.
    click(w->cmcBranCancel);
    click(w->cmdBran);
    EXPECT_FALSE(w->lblBranSIF->text().isEmpty());
    w->optBranchb->click();
    EXPECT_TRUE(w->lblBranSIF->text().isEmpty() && w->lblBrank->text().isEmpty());

    // The butt weld's note is a result of t and delta too.
    click(w->cmdButtWeld);
    fill({{w->txtButtt, "0.375"}, {w->txtButtd, "0.05"}});
    click(w->cmdButtOK);
    ASSERT_FALSE(w->lblButtnote->text().isEmpty());
    w->txtButtd->setText(QStringLiteral("0.06"));
    EXPECT_TRUE(w->lblButtnote->text().isEmpty() && w->lblButti->text().isEmpty());
    EXPECT_TRUE(rec.stops.isEmpty()) << joined(rec.stops).toStdString();
}

// The report says what is on screen: the results when they belong to the
// inputs, the refusing message for a failed case, and that nothing was
// computed otherwise.
TEST_F(SifWindow, TheReportOfAFailedOrUncomputedCaseSaysSo)
{
    click(w->cmdElbow);
    fill({{w->txttn, "0.28"}, {w->txtR1, "0"}, {w->txtr2, "3.1725"}});
    click(w->cmdEllOK);
    Report r = w->buildReport();
    QString all = joined(test_support::ReportTexts(r));
    EXPECT_TRUE(all.contains(QStringLiteral("Invalid R value"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("3.1725"))) << all.toStdString();

    w->txtR1->setText(QStringLiteral("2,5"));
    click(w->cmdEllOK);
    all = joined(test_support::ReportTexts(w->buildReport()));
    EXPECT_TRUE(all.contains(QStringLiteral("\"2,5\""))) << all.toStdString();

    w->txtR1->setText(QStringLiteral("9"));
    all = joined(test_support::ReportTexts(w->buildReport()));
    EXPECT_FALSE(all.contains(QStringLiteral("2,5"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("No result"))) << all.toStdString();

    click(w->cmdEllOK);
    r = w->buildReport();
    all = joined(test_support::ReportTexts(r));
    EXPECT_FALSE(all.contains(QStringLiteral("No result"))) << all.toStdString();
    ASSERT_FALSE(r.sections.empty());
    EXPECT_EQ(r.sections.back().rows.back().second, w->lblElli->text());
    EXPECT_FALSE(w->lblElli->text().isEmpty());
}

// The hover caption goes when the mouse leaves the window, the bar or the
// caption itself.
TEST_F(SifWindow, TheHoverCaptionHidesWhenTheMouseLeaves)
{
    for (QObject* leaving : std::initializer_list<QObject*>{w, w->cmdTaper, w->lblTaper}) {
        QTest::mouseMove(w->cmdTaper, w->cmdTaper->rect().center());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w->cmdTaper, &enter);
        ASSERT_TRUE(w->lblTaper->isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(leaving, &leave);
        EXPECT_FALSE(w->lblTaper->isVisible()) << leaving->objectName().toStdString();
        EXPECT_EQ(w->hoverComponent(), SifComponent::None);
    }
}

} // namespace
} // namespace zentrova
