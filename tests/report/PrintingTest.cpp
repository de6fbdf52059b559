// Printing, preview, PDF export and the calculation sheet: the set-up and
// print steps in any order (a failed print among them) each ending with a
// PDF, the sheet's header and footer read back from the PDF, every text
// kept inside its column, and tables over several pages.
#include "support/Driving.h"
#include "support/Modal.h"
#include "support/Sheets.h"
#include "widgets/Grid.h"
#include "widgets/Messages.h"
#include "report/PrinterJobs.h"
#include "report/Printing.h"
#include "report/ReportDetails.h"
#include "report/ReportSheet.h"
#include "report/TablePrinting.h"
#include "shell/ToolWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace zentrova;
using namespace zentrova::test_support;

namespace {

int pdfPages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

bool isPdf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-" && f.size() > 1000;
}

// A window that prints a small report, as the calculators do.
class SheetWindow : public ToolWindow {
public:
    explicit SheetWindow(const QString& name = QStringLiteral("frmTestSheet"))
        : ToolWindow(name, QStringLiteral("Test Sheet"))
    {
        addPrintMenu();
        report.title = QStringLiteral("Test Sheet");
        report.sections.push_back({QStringLiteral("Inputs"),
                                   {{QStringLiteral("Design Pressure (psig)"), QStringLiteral("740")},
                                    {QStringLiteral("Pipe OD (in.)"), QStringLiteral("8.625")}}});
        report.sections.push_back({QStringLiteral("Results"), {{QStringLiteral("Minimum Wall (in.)"), QStringLiteral("0.322")}}});
        report.notes << QStringLiteral("The wall includes a corrosion allowance of 0.0625 in.");
    }
    Report report;

protected:
    void Print_Click() override { PrintReportOrSay(this, report); }
};

// Saved for looking at when asked (ZENTROVA_SHEETS_DIR).
void keepPicture(QWidget* w, const char* name)
{
    if (const QByteArray keep = qgetenv("ZENTROVA_SHEETS_DIR"); !keep.isEmpty())
        w->grab().save(QDir(QString::fromLocal8Bit(keep)).filePath(QString::fromLatin1(name)));
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QPushButton* acceptButton(QWidget* dialog)
{
    for (auto* box : dialog->findChildren<QDialogButtonBox*>()) {
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            return ok;
    }
    return nullptr;
}

class PrintingFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetReportDetailsFile(dir.filePath(QStringLiteral("Report Details.ini")));
        // Settings as on a new machine: the system printer, no file.
        SharedPrinter().setOutputFileName(QString());
        SharedPrinter().setOutputFormat(QPrinter::NativeFormat);
    }
    void TearDown() override
    {
        SetSaveFileChooser({});
        SetPreviewHook({});
        SetReportDetailsFile(QString());
        SharedPrinter().setOutputFileName(QString());
        SharedPrinter().setOutputFormat(QPrinter::NativeFormat);
    }
    QTemporaryDir dir;
};

} // namespace

// Print and Printer Setup in several orders, with failures among them: every
// order ends with a PDF written, every failure says what went wrong, and
// the set-up dialog's accept button says what it does.
TEST_F(PrintingFixture, PrintAndSetupInAnyOrderEachEndWithAPdf)
{
    enum Kind { Print, Setup, SetupCancel, LoseFolder, ExportPdf };
    struct Step {
        Kind kind;
        bool ok = true;        // for Print and ExportPdf: expected to work
        const char* said = ""; // words the failure or notice must contain
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"print first, then set up twice",
         {{Print, false, "No printer is available"}, {Setup}, {Print, true, "Printed to the file"}, {Setup},
          {Print, true, "Printed to the file"}}},
        {"set up, print twice, cancel a set-up, print",
         {{Setup}, {Print}, {Print}, {SetupCancel}, {Print}}},
        {"the file's folder goes away, then a new set-up",
         {{Setup}, {LoseFolder}, {Print, false, "does not exist"}, {Print, false, "does not exist"}, {Setup},
          {Print}}},
        {"failed prints, export, then set-up",
         {{Print, false, "No printer"}, {Print, false, "No printer"}, {ExportPdf, true, "Saved the PDF file"},
          {Setup}, {Print}}},
    };
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer; the no-printer steps need none";
    int fileNo = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedPrinter().setOutputFileName(QString());
        SharedPrinter().setOutputFormat(QPrinter::NativeFormat);
        SheetWindow w;
        w.show();
        MessageRecorder messages;
        QString target; // the file the settings print to
        QString lastWritten;
        for (const Step& s : c.steps) {
            messages.clear();
            switch (s.kind) {
            case Setup: {
                const QString folder = dir.filePath(QStringLiteral("f%1").arg(++fileNo));
                ASSERT_TRUE(QDir().mkpath(folder));
                const QString path = QDir(folder).filePath(QStringLiteral("sheet.pdf"));
                QString caption;
                const bool seen = test_support::WithModal<QPrintDialog>([&] { w.menuAction(QStringLiteral("PrintSetup"))->trigger(); },
                                                          [&](QPrintDialog* d) {
                                                              if (QPushButton* ok = acceptButton(d))
                                                                  caption = ok->text();
                                                              keepPicture(d, "printer-setup.png");
                                                              auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
                                                              auto* file = d->findChild<QLineEdit*>(QStringLiteral("filename"));
                                                              if (printers)
                                                                  printers->setCurrentIndex(printers->count() - 1);
                                                              if (file)
                                                                  file->setText(path);
                                                              if (QPushButton* ok = acceptButton(d))
                                                                  ok->click();
                                                              else
                                                                  d->reject();
                                                          });
                ASSERT_TRUE(seen);
                EXPECT_EQ(caption, PrinterSetupAcceptCaption());
                EXPECT_EQ(SharedPrinter().outputFormat(), QPrinter::PdfFormat);
                EXPECT_EQ(QFileInfo(SharedPrinter().outputFileName()).absoluteFilePath(), QFileInfo(path).absoluteFilePath());
                target = path;
                break;
            }
            case SetupCancel: {
                const QString before = SharedPrinter().outputFileName();
                ASSERT_TRUE(test_support::WithModal<QPrintDialog>([&] { w.menuAction(QStringLiteral("PrintSetup"))->trigger(); },
                                                    [](QPrintDialog* d) { d->reject(); }));
                EXPECT_EQ(SharedPrinter().outputFileName(), before);
                break;
            }
            case LoseFolder:
                ASSERT_TRUE(QDir(QFileInfo(target).absolutePath()).removeRecursively());
                break;
            case Print:
            case ExportPdf: {
                QString expectFile = target;
                if (s.kind == ExportPdf) {
                    expectFile = dir.filePath(QStringLiteral("export%1.pdf").arg(++fileNo));
                    SetSaveFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return expectFile; });
                    w.menuAction(QStringLiteral("ExportPdf"))->trigger();
                } else {
                    QFile::remove(target);
                    w.menuAction(QStringLiteral("Print"))->trigger();
                }
                settle();
                if (s.ok) {
                    EXPECT_TRUE(messages.stops.isEmpty()) << messages.stops.join('|').toStdString();
                    ASSERT_TRUE(isPdf(expectFile)) << expectFile.toStdString();
                    EXPECT_TRUE(pdfText(expectFile).contains(QStringLiteral("Minimum Wall (in.)")));
                    // Where it went is said in the window, not in a box.
                    EXPECT_TRUE(w.noticeShown());
                    EXPECT_TRUE(w.noticeText().contains(QDir::toNativeSeparators(expectFile))) << w.noticeText().toStdString();
                    EXPECT_TRUE(w.noticeText().contains(QString::fromLatin1(s.said)));
                    lastWritten = expectFile;
                } else {
                    ASSERT_EQ(messages.stops.size(), 1);
                    EXPECT_TRUE(messages.stops[0].contains(QString::fromLatin1(s.said))) << messages.stops[0].toStdString();
                    if (!target.isEmpty()) {
                        EXPECT_FALSE(QFileInfo::exists(target));
                    }
                }
                break;
            }
            }
        }
        EXPECT_TRUE(isPdf(lastWritten)) << "the order ends with a PDF written";
    }
}

// A job printer carries the settings; a file chosen before does not
// outlive a choice without one.
TEST_F(PrintingFixture, SettingsCopyWholeAndDropAStaleFile)
{
    QPrinter from(QPrinter::HighResolution);
    from.setOutputFormat(QPrinter::PdfFormat);
    from.setOutputFileName(dir.filePath(QStringLiteral("a.pdf")));
    from.setPageSize(QPageSize(QPageSize::A5));
    from.setPageOrientation(QPageLayout::Landscape);
    from.setCopyCount(3);
    QPrinter to(QPrinter::HighResolution);
    CopyPrinterSettings(from, to);
    EXPECT_EQ(to.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(to.outputFileName(), from.outputFileName());
    EXPECT_EQ(to.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(to.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(to.copyCount(), 3);

    QPrinter plain(QPrinter::HighResolution);
    plain.setOutputFileName(QString());
    CopyPrinterSettings(plain, to);
    EXPECT_TRUE(to.outputFileName().isEmpty());
}

// Preview shows the same sheet on as many pages as it prints, with no
// printer and no file.
TEST_F(PrintingFixture, PreviewShowsTheSheetWithoutAPrinter)
{
    SheetWindow w;
    // More rows than one page holds even two pairs to a line.
    for (int k = 0; k < 200; ++k)
        w.report.sections.back().rows.push_back({QStringLiteral("Row %1").arg(k), QStringLiteral("%1").arg(k)});
    int laidOut = 0;
    SetSheetObserver([&](const SheetLayout& l) { laidOut = l.pages; });
    int pages = 0;
    SetPreviewHook([&](QPrintPreviewDialog& d) {
        auto* view = d.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(view, nullptr);
        view->updatePreview();
        pages = view->pageCount();
    });
    MessageRecorder messages;
    w.menuAction(QStringLiteral("PrintPreview"))->trigger();
    SetSheetObserver({});
    EXPECT_TRUE(messages.all.isEmpty()) << messages.all.join('|').toStdString();
    EXPECT_GE(pages, 2);
    EXPECT_EQ(pages, laidOut);
}

// Print Preview and Printer Setup open their dialogs, modal over the
// window, under the titles the menu items give them.
TEST_F(PrintingFixture, PreviewAndSetupDialogsOpenOverTheWindow)
{
    SheetWindow w;
    w.show();
    MessageRecorder messages;
    QString preview, setup;
    EXPECT_TRUE(test_support::WithModal<QPrintPreviewDialog>([&] { w.menuAction(QStringLiteral("PrintPreview"))->trigger(); },
                                               [&](QPrintPreviewDialog* d) {
                                                   preview = d->windowTitle();
                                                   EXPECT_EQ(d->parentWidget(), &w);
                                                   d->reject();
                                               }));
    EXPECT_TRUE(test_support::WithModal<QPrintDialog>([&] { w.menuAction(QStringLiteral("PrintSetup"))->trigger(); },
                                        [&](QPrintDialog* d) {
                                            setup = d->windowTitle();
                                            EXPECT_EQ(d->parentWidget(), &w);
                                            d->reject();
                                        }));
    EXPECT_EQ(preview, QStringLiteral("Print Preview"));
    EXPECT_EQ(setup, QStringLiteral("Printer Setup"));
    EXPECT_TRUE(messages.all.isEmpty()) << messages.all.join('|').toStdString();
}

// The header names the program, the title, the date, the job details
// (kept in a file of their own) and the line of the window that prints; the
// footer the data used and the page. A tag typed in Report Details stays
// with that window: another window's sheet names no line, and Export PDF
// offers the current folder and a name from the tag.
TEST_F(PrintingFixture, SheetHeaderAndFooterReadBackFromThePdf)
{
    // A window that does not name its data gets its tool's tables.
    SheetWindow w(QStringLiteral("frmWallthickness"));
    w.show();
    ASSERT_TRUE(test_support::WithModal<ReportDetailsDialog>([&] { w.menuAction(QStringLiteral("ReportDetails"))->trigger(); },
                                               [](ReportDetailsDialog* d) {
                                                   EXPECT_TRUE(d->txtLineTag->text().isEmpty());
                                                   EXPECT_FALSE(d->txtLineTag->isReadOnly());
                                                   d->txtProject->setText(QStringLiteral("P-1024 Crude Unit Revamp"));
                                                   d->txtLineTag->setText(QStringLiteral(" 8\"-P-1301-A1A "));
                                                   d->txtPreparedBy->setText(QStringLiteral("A. Engineer"));
                                                   d->txtCheckedBy->setText(QStringLiteral("B. Checker"));
                                                   d->adjustSize();
                                                   keepPicture(d, "report-details.png");
                                                   d->accept();
                                               }));
    EXPECT_EQ(w.lineTag(), QStringLiteral("8\"-P-1301-A1A"));
    EXPECT_EQ(LoadReportDetails(), (ReportDetails{QStringLiteral("P-1024 Crude Unit Revamp"),
                                                  QStringLiteral("A. Engineer"), QStringLiteral("B. Checker")}));
    EXPECT_EQ(QFileInfo(ReportDetailsFile()).fileName(), QStringLiteral("Report Details.ini"));
    QFile saved(ReportDetailsFile());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_FALSE(saved.readAll().contains("1301")) << "the tag is the window's, not the file's";

    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QString suggested;
    SetSaveFileChooser([&](QWidget*, const QString&, const QString& name, const QString&) {
        suggested = name;
        return pdf;
    });
    MessageRecorder messages;
    w.menuAction(QStringLiteral("ExportPdf"))->trigger();
    ASSERT_TRUE(isPdf(pdf));
    // The quote a file system may refuse becomes '-'; the dialog opens in the current folder.
    EXPECT_EQ(suggested, QStringLiteral("8--P-1301-A1A Test Sheet.pdf"));
    EXPECT_EQ(SuggestedSavePath(suggested), QDir::current().absoluteFilePath(suggested));
    const QString text = pdfText(pdf).simplified();
    for (const QString& expected :
         {ProgramNameAndVersion(), QStringLiteral("Test Sheet"), QDate::currentDate().toString(Qt::ISODate),
          QStringLiteral("Project: P-1024 Crude Unit Revamp"), QStringLiteral("Line or tag: 8\"-P-1301-A1A"),
          QStringLiteral("Prepared by: A. Engineer"), QStringLiteral("Checked by: B. Checker"),
          QStringLiteral("Design Pressure (psig) 740"), QStringLiteral("Minimum Wall (in.) 0.322"),
          QStringLiteral("corrosion allowance of 0.0625 in."), QStringLiteral("ASME B31.3-2020 Table A-1"),
          QStringLiteral("Page 1 of 1")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(ProgramNameAndVersion().endsWith(QLatin1Char(' ')));

    // Sources a window gives stand in place of its tool's.
    w.report.sources = {QStringLiteral("Flange rating: ASME B16.5 (1996 edition ratings)")};
    w.menuAction(QStringLiteral("ExportPdf"))->trigger();
    const QString given = pdfText(pdf).simplified();
    EXPECT_TRUE(given.contains(QStringLiteral("ASME B16.5 (1996 edition ratings)")));
    EXPECT_FALSE(given.contains(QStringLiteral("B31.3")));

    // Another window: the same project and people, no line; its Report
    // Details show its own blank tag, and cancelling changes nothing.
    SheetWindow other;
    other.show();
    ASSERT_TRUE(test_support::WithModal<ReportDetailsDialog>([&] { other.menuAction(QStringLiteral("ReportDetails"))->trigger(); },
                                               [](ReportDetailsDialog* d) {
                                                   EXPECT_EQ(d->txtProject->text(), QStringLiteral("P-1024 Crude Unit Revamp"));
                                                   EXPECT_TRUE(d->txtLineTag->text().isEmpty());
                                                   d->txtLineTag->setText(QStringLiteral("typed, then cancelled"));
                                                   d->reject();
                                               }));
    EXPECT_TRUE(other.lineTag().isEmpty());
    other.menuAction(QStringLiteral("ExportPdf"))->trigger();
    EXPECT_EQ(suggested, QStringLiteral("Test Sheet.pdf"));
    const QString untagged = pdfText(pdf).simplified();
    EXPECT_TRUE(untagged.contains(QStringLiteral("Project: P-1024 Crude Unit Revamp")));
    EXPECT_TRUE(untagged.contains(QStringLiteral("Line or tag: \u2014"))) << untagged.toStdString();
    EXPECT_FALSE(untagged.contains(QStringLiteral("1301")));
    // Outside a window's print the sheet names no line either.
    EXPECT_TRUE(MakeSheetHead(QStringLiteral("Any"), {}).lineTag.isEmpty());
    EXPECT_TRUE(messages.stops.isEmpty()) << messages.stops.join('|').toStdString();
}

// Cancel keeps the saved details; a file that cannot be written is said
// and the dialog stays.
TEST_F(PrintingFixture, ReportDetailsCancelAndUnwritableFile)
{
    ASSERT_TRUE(SaveReportDetails({QStringLiteral("Kept"), {}, {}}));
    {
        ReportDetailsDialog d;
        EXPECT_EQ(d.txtProject->text(), QStringLiteral("Kept"));
        d.txtProject->setText(QStringLiteral("Typed"));
        d.reject();
    }
    EXPECT_EQ(LoadReportDetails().project, QStringLiteral("Kept"));
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SetReportDetailsFile(dir.filePath(QStringLiteral("blocker/Report Details.ini")));
    MessageRecorder messages;
    ReportDetailsDialog d;
    d.txtProject->setText(QStringLiteral("New"));
    d.accept();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(messages.stops.size(), 1);
    EXPECT_TRUE(messages.stops[0].contains(QStringLiteral("could not be saved")));
}

namespace {

QPrinter& pdfPrinter(QPageSize::PageSizeId size, QPageLayout::Orientation o = QPageLayout::Portrait)
{
    static QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(size));
    printer.setPageOrientation(o);
    return printer;
}
} // namespace

// Long labels, values, notes and an unbroken word wrap inside their columns
// on every page size; a label never reaches the value column.
TEST_F(PrintingFixture, NoTextRunsOutOfItsColumn)
{
    Report r;
    r.title = QStringLiteral("Pressure Drop");
    r.sections.push_back({QStringLiteral("K Values"),
                          {{QStringLiteral("Reducer (flow from D1 to D2), contraction, included angle 30 degrees, "
                                           "K based on the small end"),
                            QStringLiteral("0.10 D2")},
                           {QStringLiteral("Pipe roughness"), QStringLiteral("Commercial Steel, e = 0.0018 in., the "
                                                                             "value of the Moody chart for new pipe")},
                           {QStringLiteral("Inlet: None"), QString()}}});
    r.notes << QStringLiteral("Supercalifragilisticexpialidocious-without-any-space-at-all-"
                              "ThisWordIsLongerThanAnyColumnOnAnyPageSizeThatThisProgramPrintsOnAtAll");
    r.notes << QStringLiteral("A message that is long enough to need wrapping on the page when it is printed in "
                              "full, and then some more words so that it takes two or three lines.");
    r.sources = {QStringLiteral("Water properties, pipe roughness (Moody chart), valve and fitting L/D and K values: "
                                "built-in tables of the classic flow of fluids through valves, fittings and pipe "
                                "data (see data/SOURCES.md)")};
    for (auto [size, orientation] : {std::pair{QPageSize::A4, QPageLayout::Portrait},
                                     std::pair{QPageSize::Letter, QPageLayout::Portrait},
                                     std::pair{QPageSize::A5, QPageLayout::Landscape}}) {
        QPrinter& printer = pdfPrinter(size, orientation);
        const SheetLayout layout =
            LayOutReport(r, &printer, SheetPageSize(printer), MakeSheetHead(r.title, r.sources));
        SCOPED_TRACE(QPageSize(size).name().toStdString());
        test_support::ExpectTextsInColumns(layout);
        // The reducer label wraps in the label column, left of its value.
        double valueLeft = -1;
        int labelLines = 0;
        double labelRight = 0;
        for (const SheetText& t : layout.texts) {
            if (t.text == QLatin1String("0.10 D2"))
                valueLeft = t.column.left();
            if (t.text.startsWith(QLatin1String("Reducer")) || t.text.contains(QLatin1String("small end"))) {
                ++labelLines;
                labelRight = std::max(labelRight, t.column.right());
            }
        }
        EXPECT_GE(labelLines, 2);
        EXPECT_GT(valueLeft, labelRight);
    }
}

// A sheet that would run onto a second page stands the rows of its
// sections two pairs to a line, the first half down the left, and fits one
// page; a section with a row of a label alone keeps the full width, and a
// sheet that fits as it is stays one pair to a line.
TEST_F(PrintingFixture, OverfullSheetPairsItsRowsOntoOnePage)
{
    QPrinter& printer = pdfPrinter(QPageSize::Letter);
    Report r;
    r.title = QStringLiteral("Line Check");
    r.sections.push_back({QStringLiteral("Line"), {}});
    for (int k = 0; k < 50; ++k)
        r.sections.back().rows.push_back({QStringLiteral("Input %1 (psig)").arg(k), QStringLiteral("%1.5").arg(k)});
    r.sections.push_back({QStringLiteral("Choices"),
                          {{QStringLiteral("Inlet: None"), QString()}, {QStringLiteral("Outlet"), QStringLiteral("1.0")}}});
    for (int k = 0; k < 10; ++k)
        r.sections.back().rows.push_back({QStringLiteral("Choice %1").arg(k), QStringLiteral("yes")});
    const SheetLayout layout = LayOutReport(r, &printer, SheetPageSize(printer), MakeSheetHead(r.title, {}));
    test_support::ExpectTextsInColumns(layout);
    EXPECT_EQ(layout.pages, 1);
    auto at = [&](const QString& text) {
        for (const SheetText& t : layout.texts)
            if (t.text == text)
                return t;
        ADD_FAILURE() << text.toStdString();
        return SheetText{};
    };
    const double half = layout.page.width() / 2;
    // Input 25 heads the right half, level with Input 0; Input 1 is under Input 0.
    EXPECT_DOUBLE_EQ(at(QStringLiteral("Input 25 (psig)")).baseline.y(), at(QStringLiteral("Input 0 (psig)")).baseline.y());
    EXPECT_GT(at(QStringLiteral("Input 25 (psig)")).baseline.x(), half);
    EXPECT_LT(at(QStringLiteral("Input 0 (psig)")).baseline.x(), half);
    EXPECT_GT(at(QStringLiteral("Input 1 (psig)")).baseline.y(), at(QStringLiteral("Input 0 (psig)")).baseline.y());
    // Each value beside its own label, in its own half.
    EXPECT_DOUBLE_EQ(at(QStringLiteral("25.5")).baseline.y(), at(QStringLiteral("Input 25 (psig)")).baseline.y());
    EXPECT_GT(at(QStringLiteral("25.5")).baseline.x(), at(QStringLiteral("Input 25 (psig)")).column.right());
    EXPECT_LT(at(QStringLiteral("0.5")).column.right(), half);
    // The section with a label alone: one pair to a line, full width.
    EXPECT_LT(at(QStringLiteral("Choice 9")).baseline.x(), half);
    EXPECT_GT(at(QStringLiteral("Inlet: None")).column.width(), half);

    // Short enough as it is: one pair to a line.
    r.sections.pop_back();
    r.sections.back().rows.resize(10);
    const SheetLayout plain = LayOutReport(r, &printer, SheetPageSize(printer), MakeSheetHead(r.title, {}));
    EXPECT_EQ(plain.pages, 1);
    for (const SheetText& t : plain.texts)
        if (t.text.startsWith(QLatin1String("Input "))) {
            EXPECT_LT(t.baseline.x(), half) << t.text.toStdString();
        }
}

// The drawing takes the page width (a tall one the page height), on a page
// of its own when the rest of the page cannot hold it.
TEST_F(PrintingFixture, DrawingIsScaledToThePage)
{
    QPrinter& printer = pdfPrinter(QPageSize::Letter);
    const QSizeF page = SheetPageSize(printer);
    DisplayList sketch;
    sketch.line(0, 0, 1440, 1440);
    struct Case {
        double w, h;
        int rows;
        double leastWidthShare;  // of the page width
        double leastHeightShare; // of the page height
    };
    // Full width under a few rows; at least two thirds of it where it
    // stays under many; a tall drawing takes most of a page's height.
    for (const Case& c : {Case{6000, 4000, 3, 0.999, 0}, Case{6000, 4000, 25, 2.0 / 3.0, 0},
                          Case{2000, 9000, 25, 0, 0.6}}) {
        Report r;
        r.title = QStringLiteral("Flange Data");
        r.sections.push_back({QStringLiteral("Selection"), {}});
        for (int k = 0; k < c.rows; ++k)
            r.sections.back().rows.push_back({QStringLiteral("Dimension %1").arg(k), QStringLiteral("1.000")});
        r.picture = sketch;
        r.pictureWidthTwips = c.w;
        r.pictureHeightTwips = c.h;
        const SheetLayout layout = LayOutReport(r, &printer, page, MakeSheetHead(r.title, {}));
        ASSERT_EQ(layout.drawings.size(), 1u);
        const QRectF d = layout.drawings[0].rect;
        SCOPED_TRACE(c.rows);
        EXPECT_NEAR(d.width() / d.height(), c.w / c.h, 1e-6);
        EXPECT_GE(d.width(), page.width() * c.leastWidthShare - 1.0);
        EXPECT_GE(d.height(), page.height() * c.leastHeightShare);
        EXPECT_LE(d.width(), page.width() + 1.0);
        EXPECT_LE(d.bottom(), page.height());
        for (const SheetText& t : layout.texts) // nothing printed over it
            if (t.page == layout.drawings[0].page) {
                EXPECT_FALSE(t.column.intersects(d)) << t.text.toStdString();
            }
    }
}

namespace {
// A grid of `rows` body rows under two heading rows, one with a two-line text.
void fillGrid(Grid& g, int rows)
{
    g.setCols(4);
    g.setRows(rows + 2);
    g.setFixedRows(2);
    g.setFixedCols(1);
    for (int c = 0; c < 4; ++c)
        g.setColWidth(c, 1400);
    g.setColWidth(3, 0); // a column the window hides
    g.setText(0, 0, QStringLiteral("Size"));
    g.setText(0, 1, QStringLiteral("Outside") + QChar(13) + QStringLiteral("Diameter"));
    g.setText(0, 2, QStringLiteral("Wall"));
    g.setText(1, 1, QStringLiteral("in."));
    g.setText(1, 2, QStringLiteral("in."));
    g.setText(0, 3, QStringLiteral("Hidden"));
    for (int r = 2; r < rows + 2; ++r) {
        g.setText(r, 0, QStringLiteral("NPS %1").arg(r));
        g.setText(r, 1, QStringLiteral("%1.000").arg(r));
        g.setText(r, 2, r == 5 ? QStringLiteral("0.154, \"STD\"") : QStringLiteral("0.%1").arg(r));
    }
}

} // namespace

// A long table prints over several pages with its headings on each; Copy
// Table gives the grid's texts.
TEST_F(PrintingFixture, LongTablePrintsWithHeadingsOnEveryPage)
{
    Grid g;
    fillGrid(g, 150);
    const SheetTable t = TableFromGrid(g, QStringLiteral("Pipe Data"), {QStringLiteral("ASME B36.10M-2018")});
    ASSERT_EQ(t.columns(), 3);

    const QString pdf = dir.filePath(QStringLiteral("table.pdf"));
    const SheetLayout seen = test_support::PrintTableToPdf(t, pdf);
    ASSERT_GT(seen.pages, 0);
    test_support::ExpectTextsInColumns(seen);
    const int pages = pdfPages(pdf);
    ASSERT_GE(pages, 3);
    EXPECT_EQ(pages, seen.pages);
    for (int p = 1; p <= pages; ++p) {
        const QString text = pdfText(pdf, p);
        SCOPED_TRACE(p);
        EXPECT_TRUE(text.contains(QStringLiteral("Outside"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Diameter")));
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(p).arg(pages)));
        EXPECT_TRUE(text.contains(QStringLiteral("ASME B36.10M-2018")));
        EXPECT_FALSE(text.contains(QStringLiteral("Hidden")));
    }
    // Every row printed once.
    const QString all = pdfText(pdf);
    for (int r = 2; r < 152; ++r) {
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("NPS %1\\b").arg(r))), 1) << r;
    }

    // Copy Table: the texts as shown, a line per row.
    EXPECT_EQ(TableTabText(t).count(QLatin1Char('\n')), g.rows());
}

// The default question keeps its words and shows the value it offers.
TEST(OfferDefault, ShowsTheValueUnderTheQuestion)
{
    QLineEdit field;
    MessageRecorder messages(true);
    EXPECT_TRUE(OfferDefault(nullptr, &field, 740, QStringLiteral("Enter Default Pressure?"), "###0"));
    EXPECT_EQ(messages.questions, QStringList{QStringLiteral("Enter Default Pressure?")});
    EXPECT_EQ(messages.details, QStringList{QStringLiteral("Default value: 740")});
    EXPECT_EQ(field.text().trimmed(), QStringLiteral("740"));
}
