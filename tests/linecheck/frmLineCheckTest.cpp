// The Line Check window driven as a user would: fields typed, lists chosen,
// OK pressed; its results against the batch run of the same line.
#include "linecheck/CsvRows.h"
#include "linecheck/LineList.h"
#include "linecheck/frmLineCheck.h"
#include "support/DamagedData.h"
#include "support/DataFolder.h"
#include "support/Modal.h"
#include "support/WindowTest.h"

#include "widgets/Grid.h"
#include "widgets/HelpViewer.h"
#include "report/Printing.h"
#include "report/ReportDetails.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <cstdlib>

using namespace zentrova;

namespace {

class LineCheckWindowTest : public test_support::WindowTest<frmLineCheck> {
protected:
    void SetUp() override { openWith(nullptr, nullptr, false); }

    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }
    void choose(QComboBox* box, const QString& text)
    {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
    }
    QString value(int row) const { return w->grdResults->text(row + 1, 1); }

    // The worked line: NPS 6, 740 psig, 100 F, A106 B, c 1/16 in.
    void enterWorkedLine()
    {
        type(w->txtTag, QStringLiteral("P-101"));
        choose(w->cboNPS, QStringLiteral("6"));
        type(w->txtPressure, QStringLiteral("740"));
        type(w->txtTemp, QStringLiteral("100"));
        choose(w->cboMaterial, QStringLiteral("A106 B"));
        type(w->txtCorrosion, QStringLiteral("0.0625"));
    }
};

TEST_F(LineCheckWindowTest, SameResultsAsTheBatch)
{
    enterWorkedLine();
    EXPECT_EQ(w->cboGroup->currentText(), QStringLiteral("1.1")); // pre-selected from the material
    type(w->txtFlow, QStringLiteral("500"));
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(rec->stops.isEmpty()) << rec->stops.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(w->lastResult());

    // 500 gpm in the 6.065 in. bore is 5.55 ft/s, inside the advised range.
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("ok"));
    EXPECT_EQ(value(frmLineCheck::rowClass), QStringLiteral("300"));
    EXPECT_EQ(value(frmLineCheck::rowRating), QStringLiteral("740.0"));
    EXPECT_EQ(value(frmLineCheck::rowEdition), QStringLiteral("ASME B16.5-2025"));
    EXPECT_EQ(value(frmLineCheck::rowE), QStringLiteral("1.00"));
    EXPECT_EQ(value(frmLineCheck::rowW), QStringLiteral("1.00"));
    EXPECT_TRUE(value(frmLineCheck::rowThread).isEmpty());
    EXPECT_EQ(value(frmLineCheck::rowLineMawp), QStringLiteral("740"));
    EXPECT_EQ(value(frmLineCheck::rowGoverns), QStringLiteral("flange"));
    EXPECT_EQ(value(frmLineCheck::rowTPressure), QStringLiteral("0.1208"));
    EXPECT_EQ(value(frmLineCheck::rowTMin), QStringLiteral("0.2095"));
    EXPECT_EQ(value(frmLineCheck::rowSchedule), QStringLiteral("40/40S (STD)"));
    EXPECT_EQ(value(frmLineCheck::rowWall), QStringLiteral("0.280"));
    EXPECT_EQ(value(frmLineCheck::rowMawp), QStringLiteral("1127"));
    EXPECT_EQ(value(frmLineCheck::rowBolts), QStringLiteral("12"));
    EXPECT_FALSE(value(frmLineCheck::rowDP).isEmpty());
    EXPECT_TRUE(w->txtHow->toPlainText().contains(QStringLiteral("Class 300: 740 psig")));
    EXPECT_TRUE(w->txtHow->toPlainText().contains(QStringLiteral("ASME B16.5-2025 (B165-2025-Grp11.csv)")));
    // The walls grid: 7 listed walls of NPS 6, the chosen one marked.
    EXPECT_EQ(w->grdWalls->rows(), 8);
    EXPECT_EQ(w->grdWalls->text(3, 4), QStringLiteral("chosen"));
    EXPECT_EQ(w->grdWalls->text(2, 4), QStringLiteral("no"));

    // The batch gives every result cell alike for the same line.
    std::string out;
    const LineListRun run = CheckLineList(
        "tag,nps,pressure_psig,temperature_f,material,corrosion_in,flow_gpm\nP-101,6,740,100,A106 B,0.0625,500\n",
        *w->checker(), out);
    ASSERT_EQ(run.ok, 1);
    CsvRows rows(out);
    std::vector<std::string> header, batch;
    ASSERT_TRUE(rows.next(header));
    ASSERT_TRUE(rows.next(batch));
    const std::vector<std::string> shown = ResultCells(*w->lastResult());
    ASSERT_EQ(batch.size(), 7 + shown.size());
    EXPECT_EQ(std::vector<std::string>(batch.begin() + 7, batch.end()), shown);

    // Any change of an input empties the results.
    type(w->txtTemp, QStringLiteral("150"));
    EXPECT_FALSE(w->lastResult());
    EXPECT_TRUE(value(frmLineCheck::rowClass).isEmpty());
    EXPECT_TRUE(w->lblStatus->text().isEmpty());
}

// A stainless steel schedule alone is thinner than any carbon steel wall
// of NPS 2: carbon steel pipe passes over it, with a mark that fits its cell.
// Enter presses OK from any input of the line, not only from a typed field:
// from a list, the threaded check box and a fluid choice.
TEST_F(LineCheckWindowTest, EnterOnAnyInputPressesOK)
{
    enterWorkedLine();
    for (QWidget* input : std::initializer_list<QWidget*>{w->txtPressure, w->cboNPS, w->cboMaterial, w->cboGroup,
                                                         w->cboRoughness, w->chkThreaded, w->optWater}) {
        SCOPED_TRACE(input->objectName().toStdString());
        type(w->txtTag, QStringLiteral("P-101")); // a change clears the results
        ASSERT_FALSE(w->lastResult());
        input->setFocus();
        QTest::keyClick(input, input == w->cboGroup ? Qt::Key_Enter : Qt::Key_Return);
        EXPECT_TRUE(w->lastResult());
        EXPECT_EQ(w->lblStatus->text(), QStringLiteral("ok"));
    }
}

TEST_F(LineCheckWindowTest, StainlessOnlySchedulesMarkedForCarbonSteel)
{
    choose(w->cboNPS, QStringLiteral("2"));
    type(w->txtPressure, QStringLiteral("150"));
    type(w->txtTemp, QStringLiteral("60"));
    for (const char* material : {"A106 B", "A312 TP304"}) {
        SCOPED_TRACE(material);
        choose(w->cboMaterial, QString::fromLatin1(material));
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        ASSERT_TRUE(w->lastResult());
        const bool stainless = std::string(material) == "A312 TP304";
        EXPECT_EQ(value(frmLineCheck::rowSchedule).startsWith(QStringLiteral("5S")), stainless)
            << value(frmLineCheck::rowSchedule).toStdString();
        int fiveS = -1;
        for (int r = 1; r < w->grdWalls->rows(); ++r)
            if (w->grdWalls->text(r, 0) == QStringLiteral("5S"))
                fiveS = r;
        ASSERT_GT(fiveS, 0);
        const QString mark = w->grdWalls->text(fiveS, 4);
        EXPECT_EQ(mark, stainless ? QStringLiteral("chosen") : QStringLiteral("SS only"));
        EXPECT_LT(QFontMetrics(w->grdWalls->font()).horizontalAdvance(mark), twipsToPx(w->grdWalls->colWidth(4)));
    }
}

TEST_F(LineCheckWindowTest, UnitsTypedInFieldsAreConverted)
{
    enterWorkedLine();
    type(w->txtPressure, QStringLiteral("51 bar")); // 739.7 psig
    EXPECT_EQ(w->txtPressure->text(), QStringLiteral("739.69"));
    type(w->txtCorrosion, QStringLiteral("1.5875 mm"));
    EXPECT_EQ(w->txtCorrosion->text(), QStringLiteral("0.0625"));
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(w->lastResult());
    EXPECT_EQ(value(frmLineCheck::rowClass), QStringLiteral("300"));
    // The unrounded 5.1e6 Pa, not the shown 739.69.
    const double P = 5.1e6 / 6894.757293168361;
    EXPECT_NEAR(*w->lastResult()->tPressure, P * 6.625 / (2 * (20000 + 0.4 * P)), 1e-12);
}

TEST_F(LineCheckWindowTest, RefusalsAndMissingResults)
{
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    ASSERT_EQ(rec->stops.size(), 1);
    EXPECT_EQ(rec->stops[0], QStringLiteral("Choose the NPS of the line."));

    enterWorkedLine();
    type(w->txtPressure, QStringLiteral("-5"));
    rec->clear();
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    ASSERT_EQ(rec->stops.size(), 1);
    EXPECT_TRUE(rec->stops[0].contains(QStringLiteral("negative"))) << rec->stops[0].toStdString();
    EXPECT_FALSE(w->lastResult());

    type(w->txtPressure, QStringLiteral("1O0"));
    rec->clear();
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    ASSERT_EQ(rec->stops.size(), 1);
    EXPECT_TRUE(rec->stops[0].contains(QStringLiteral("\"1O0\""))) << rec->stops[0].toStdString();
    EXPECT_EQ(QApplication::focusWidget(), w->txtPressure);

    // A material with no plain group: none is chosen; the line still gets its wall.
    type(w->txtPressure, QStringLiteral("740"));
    choose(w->cboMaterial, QStringLiteral("A335 P91"));
    EXPECT_EQ(w->cboGroup->currentText(), QString());
    rec->clear();
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(rec->stops.isEmpty());
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("incomplete: group needed; missing class, flange"));
    EXPECT_TRUE(value(frmLineCheck::rowClass).isEmpty());
    EXPECT_FALSE(value(frmLineCheck::rowSchedule).isEmpty());
    choose(w->cboMaterial, QStringLiteral("A312 TP316"));
    EXPECT_EQ(w->cboGroup->currentText(), QStringLiteral("2.2"));

    // Typed fluid properties are asked for when chosen.
    type(w->txtFlow, QStringLiteral("100"));
    w->optTyped->setChecked(true);
    rec->clear();
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    ASSERT_EQ(rec->stops.size(), 1);
    EXPECT_TRUE(rec->stops[0].contains(QStringLiteral("specific volume")));
}

TEST_F(LineCheckWindowTest, DefaultsOfferedAndPrinted)
{
    w->close();
    context.defaults.pressure = 740;
    context.defaults.setPipe(6.625, 0.280);
    openWith(nullptr, nullptr, false);
    rec->answerNext(true);
    rec->answerNext(true);
    w->cboNPS->setFocus();
    w->txtPressure->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(rec->questions, (QStringList{QStringLiteral("Enter Default Pipe Size?"), QStringLiteral("Enter Default Pressure?")}));
    EXPECT_EQ(w->cboNPS->currentText(), QStringLiteral("6"));
    EXPECT_EQ(w->txtPressure->text(), QStringLiteral("740"));

    type(w->txtTemp, QStringLiteral("100"));
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    const Report r = w->lineReport();
    ASSERT_GE(r.sections.size(), 2u);
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("line.pdf")));
    ASSERT_TRUE(PrintReport(printer, r));
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("line.pdf"))).size(), 1000);
}

// The product form gives E, threaded flanges mean threaded pipe, and a
// group rated by the 1996 tables reads check with its edition named.
TEST_F(LineCheckWindowTest, ProductFormThreadsAndEdition)
{
    enterWorkedLine();
    choose(w->cboMaterial, QStringLiteral("A53 B"));
    EXPECT_EQ(w->txtJoint->text(), QString()); // empty: E from the form
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(w->lastResult());
    // No form for a pipe made seamless, ERW or furnace butt welded: E 1.00 and check.
    EXPECT_EQ(value(frmLineCheck::rowE), QStringLiteral("1.00"));
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("check: 1 note to act on, see below"));
    EXPECT_TRUE(w->txtHow->toPlainText().contains(QStringLiteral("Check: E = 1.00 assumed: A53 B is made in several forms")))
        << w->txtHow->toPlainText().toStdString();

    choose(w->cboProductForm, QStringLiteral("ERW"));
    EXPECT_FALSE(w->lastResult()); // a change of an input clears the results
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(w->lastResult());
    EXPECT_EQ(w->lblStatus->text(), QStringLiteral("ok"));
    // E = 0.85: t = 740 x 6.625 / (2 (17000 + 296)) = 0.1417.
    EXPECT_EQ(value(frmLineCheck::rowE), QStringLiteral("0.85"));
    EXPECT_EQ(value(frmLineCheck::rowTPressure), QStringLiteral("0.1417"));
    // A typed E wins.
    type(w->txtJoint, QStringLiteral("1"));
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    EXPECT_EQ(value(frmLineCheck::rowTPressure), QStringLiteral("0.1208"));

    // Threaded flanges tick the threaded pipe and hold it.
    type(w->txtJoint, QString());
    choose(w->cboNPS, QStringLiteral("1"));
    choose(w->cboMaterial, QStringLiteral("A106 B"));
    type(w->txtPressure, QStringLiteral("500"));
    type(w->txtCorrosion, QStringLiteral("0"));
    // A106 is seamless pipe: as ERW the line is refused.
    rec->clear();
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    ASSERT_EQ(rec->stops.size(), 1);
    EXPECT_EQ(rec->stops[0], QStringLiteral("A106 B is made seamless only (B31.3 Table A-1B), not ERW"));
    EXPECT_FALSE(w->lastResult());
    choose(w->cboProductForm, QString());
    EXPECT_FALSE(w->chkThreaded->isChecked());
    choose(w->cboFlangeType, QStringLiteral("Threaded"));
    EXPECT_TRUE(w->chkThreaded->isChecked());
    EXPECT_FALSE(w->chkThreaded->isEnabled());
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(w->lastResult());
    // h = 0.8 / 11.5 = 0.0696 in.; least nominal (0.01627 + 0.06957) / 0.875 = 0.0981: 10/10S, below Sch 80.
    EXPECT_EQ(value(frmLineCheck::rowThread), QStringLiteral("0.0696"));
    EXPECT_EQ(value(frmLineCheck::rowTMin), QStringLiteral("0.0981"));
    EXPECT_EQ(value(frmLineCheck::rowSchedule), QStringLiteral("10/10S"));
    EXPECT_TRUE(w->lblStatus->text().startsWith(QStringLiteral("check")));
    EXPECT_TRUE(w->txtHow->toPlainText().contains(QStringLiteral("below Sch 80, 0.1790 in.")));
    EXPECT_TRUE(w->lineReport().sources.join(QLatin1Char('|')).contains(QStringLiteral("ASME B1.20.1")));
    choose(w->cboFlangeType, QStringLiteral("Weld Neck"));
    EXPECT_TRUE(w->chkThreaded->isEnabled());
    w->chkThreaded->setChecked(false);
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(value(frmLineCheck::rowThread).isEmpty());

    // Stainless with group 2.1: the 1996 edition, named in the grid and on the sheet.
    choose(w->cboMaterial, QStringLiteral("A312 TP304"));
    choose(w->cboProductForm, QStringLiteral("seamless"));
    rec->clear();
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(w->lastResult()) << rec->stops.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(value(frmLineCheck::rowEdition), QStringLiteral("ASME B16.5-1996"));
    EXPECT_TRUE(w->lblStatus->text().startsWith(QStringLiteral("check")));
    const Report sheet = w->lineReport();
    bool named = false;
    for (const auto& [label, v] : sheet.sections[1].rows)
        named = named || (label == QStringLiteral("Ratings edition") && v == QStringLiteral("ASME B16.5-1996"));
    EXPECT_TRUE(named);
    EXPECT_TRUE(sheet.sources.join(QLatin1Char('|')).contains(QStringLiteral("ASME B16.5-2025")));
    EXPECT_TRUE(sheet.sources.join(QLatin1Char('|')).contains(QStringLiteral("ASME B16.5-1996")));
}

// The sheet's "Line or tag" is the Tag field: Report Details opened here
// shows it and says where it comes from, without letting it be changed
// there; the sheet's sources name standards and editions, not files.
TEST_F(LineCheckWindowTest, TagFieldNamesTheSheetsLine)
{
    QTemporaryDir dir;
    SetReportDetailsFile(dir.filePath(QStringLiteral("Report Details.ini")));
    enterWorkedLine();
    type(w->txtTag, QStringLiteral(" FW-2001 "));
    EXPECT_EQ(w->lineTag(), QStringLiteral("FW-2001"));
    EXPECT_TRUE(test_support::WithModal<ReportDetailsDialog>(
        [&] { w->findChild<QAction*>(QStringLiteral("ReportDetails"))->trigger(); },
        [](ReportDetailsDialog* d) {
            EXPECT_EQ(d->txtLineTag->text(), QStringLiteral("FW-2001"));
            EXPECT_TRUE(d->txtLineTag->isReadOnly());
            auto* from = d->findChild<QLabel*>(QStringLiteral("lblLineTagFrom"));
            ASSERT_NE(from, nullptr);
            EXPECT_EQ(from->text(), QStringLiteral("From this window's Tag field."));
            d->reject();
        }));
    EXPECT_EQ(w->txtTag->text(), QStringLiteral(" FW-2001 "));

    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(w->lastResult());
    const Report sheet = w->lineReport();
    const QString sources = sheet.sources.join(QLatin1Char('|'));
    for (const char* file : {".csv", ".CSV", "SOURCES.md"})
        EXPECT_FALSE(sources.contains(QString::fromLatin1(file))) << sources.toStdString();
    // Threads and flow are cited only for a line that has them.
    EXPECT_FALSE(sources.contains(QStringLiteral("B1.20.1")));
    EXPECT_FALSE(sources.contains(QStringLiteral("IAPWS")));
    SetReportDetailsFile(QString());
}

// Help > Contents opens the Line Check topic, and the worked case it shows
// is the one the window computes.
TEST_F(LineCheckWindowTest, HelpTopicShowsTheWorkedCase)
{
    enterWorkedLine();
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(w->lastResult());
    QAction* contents = w->findChild<QAction*>(QStringLiteral("Contents"));
    ASSERT_NE(contents, nullptr);
    contents->trigger();
    HelpViewer* help = HelpViewer::instance();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->loaded());
    EXPECT_EQ(help->currentContext(), 70);
    const QString text = help->browser()->toPlainText();
    for (int row : {frmLineCheck::rowTPressure, frmLineCheck::rowTMin, frmLineCheck::rowMawp})
        EXPECT_TRUE(text.contains(value(row))) << value(row).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("class 300 (740 psig)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Schedule 40 (STD), 0.280 in.")));
    // The editions in the same words as the window and the sheet.
    EXPECT_TRUE(text.contains(QString::fromLatin1(kCurrentRatingsEdition)));
    EXPECT_TRUE(text.contains(QString::fromLatin1(kOldRatingsEdition)));
    // The rules with their sources, and the four statuses.
    for (const char* said : {"B31.3 Table A-1B", "Table 302.3.5", "Table 314.2.1", "ASME B1.20.1", "323.2.2",
                             "Table A-1", "B165-2025-Grp11.csv", "ok: every result", "check: every result",
                             "incomplete: a result", "bad: the row was refused"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(said))) << said;
    // Every column of a line list and of its result is named.
    for (const char* column : kLineListColumns)
        EXPECT_TRUE(text.contains(QString::fromLatin1(column))) << column;
    for (const char* column : kLineResultColumns)
        EXPECT_TRUE(text.contains(QString::fromLatin1(column))) << column;
    HelpViewer::CloseHelp();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A damaged copy of a data file: the window says the damage with its file
// and line when it opens, and a line resting on the damaged record reads
// "check" with the file named, as the batch does.
TEST_F(LineCheckWindowTest, DamagedDataIsSaidAndItsLinesReadCheck)
{
    for (const test_support::DataDamageCase& c : test_support::DataDamageCases()) {
        SCOPED_TRACE(c.what);
        test_support::DataFolder folder;
        test_support::WriteDamagedData(c, folder.path().toStdString());
        w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rec->clear();
        openWith(nullptr, nullptr, false);
        ASSERT_EQ(rec->stops.size(), 1);
        const QString file = QString::fromLatin1(c.file);
        const QString says = QString::fromLatin1(c.says);
        // "FILE is damaged: line N: ..." in the stop box.
        EXPECT_TRUE(rec->stops[0].contains(file + QStringLiteral(" is damaged: ")
                                           + says.mid(file.size() + 2, says.indexOf(QLatin1Char(':')) - file.size() - 2)))
            << rec->stops[0].toStdString();
        EXPECT_EQ(rec->stops[0].count(QStringLiteral("left out")), 1) << rec->stops[0].toStdString();

        choose(w->cboNPS, QString::fromLatin1(c.nps));
        type(w->txtPressure, QString::fromLatin1(c.pressure));
        type(w->txtTemp, QString::fromLatin1(c.temperature));
        choose(w->cboMaterial, QString::fromLatin1(c.material));
        if (*c.group)
            choose(w->cboGroup, QString::fromLatin1(c.group));
        rec->clear();
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        EXPECT_TRUE(rec->stops.isEmpty()) << rec->stops.join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(w->lastResult());
        EXPECT_TRUE(w->lblStatus->text().startsWith(QStringLiteral("check"))) << w->lblStatus->text().toStdString();
        EXPECT_TRUE(w->txtHow->toPlainText().contains(QStringLiteral("the result rests on ") + file))
            << w->txtHow->toPlainText().toStdString();
    }
}

// A picture of the window after the worked line, for checking by eye.
TEST_F(LineCheckWindowTest, Shots)
{
    const char* dir = std::getenv("ZENTROVA_SHOTS_DIR");
    if (!dir)
        GTEST_SKIP() << "ZENTROVA_SHOTS_DIR not set";
    enterWorkedLine();
    type(w->txtFlow, QStringLiteral("500"));
    QTest::mouseClick(w->cmdOK, Qt::LeftButton);
    QDir().mkpath(QString::fromLocal8Bit(dir));
    EXPECT_TRUE(w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/linecheck.png")));
    HelpViewer::ShowTopic(70, w);
    ASSERT_NE(HelpViewer::instance(), nullptr);
    EXPECT_TRUE(HelpViewer::instance()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/linecheck-help.png")));
    HelpViewer::CloseHelp();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
