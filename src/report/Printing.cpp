#include "report/Printing.h"

#include "widgets/Messages.h"
#include "report/ReportDetails.h"
#include "report/ReportSheet.h"
#include "widgets/NoticeLine.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPagedPaintDevice>

namespace zentrova {

namespace {
PrintTargetScope* g_target = nullptr;
SaveFileChooser g_chooser;

QString& lastSaveFolder()
{
    static QString folder;
    return folder;
}

void notice(QWidget* parent, const QString& text)
{
    if (!parent)
        return;
    ShowNotice(parent->window(), text);
}

void say(QWidget* parent, const PrintOutcome& out)
{
    if (out.ok)
        notice(parent, out.message);
    else
        StopBox(parent, out.message);
}
} // namespace

QString SafeFileName(QString title, const QString& fallback)
{
    static const QString bad = QStringLiteral("\\/:*?\"<>|");
    for (QChar& c : title)
        if (bad.contains(c) || c.unicode() < 32)
            c = QLatin1Char('-');
    title = title.simplified();
    return title.isEmpty() ? fallback : title;
}

QStringList ToolSources(const QString& windowName)
{
    const QString pipes = QStringLiteral("Pipe sizes and walls: ASME B36.10M-2018 and ASME B36.19M-2018, Table 1 "
                                         "(Pipesz.csv)");
    const QString stress = QStringLiteral("Allowable stress: ASME B31.3-2020 Table A-1, basic allowable stresses "
                                          "(Matl.csv)");
    const QString ratings = QStringLiteral("Flange rating: ASME B16.5 (1996 edition ratings), pressure-temperature "
                                           "rating tables, material groups 1.1-2.7 (Presstmp.csv)");
    const QString flow = QStringLiteral("Water properties, pipe roughness (Moody chart), valve and fitting L/D and "
                                        "K values: built-in tables of the classic flow of fluids through valves, "
                                        "fittings and pipe handbook data");
    if (windowName == QLatin1String("frmFlow"))
        return {flow};
    if (windowName == QLatin1String("frmSIF"))
        return {QStringLiteral("Flexibility and stress intensification factors: ASME B31.3 Appendix D, Table D300"),
                QStringLiteral("Default bend radius: ASME B36.10M-2018 outside diameters, long-radius elbows of "
                               "ASME B16.9 (1.5 x NPS)")};
    if (windowName == QLatin1String("frmWallthickness"))
        return {stress};
    if (windowName == QLatin1String("frmFlangeData"))
        return {QStringLiteral("Flange dimensions and drilling: ASME B16.5 U.S. Customary dimension tables, classes "
                               "150-2500 (flng.CSV); weights estimated from the dimensions")};
    if (windowName == QLatin1String("frmLineCheck")) {
        // Standards and editions only: the sheet goes to people who have
        // the code books, not the program's files. Thread and flow sources
        // are added by the window for a line that uses them.
        return {QStringLiteral("Pipe sizes and walls: ASME B36.10M-2018 and ASME B36.19M-2018, Table 1"),
                QStringLiteral("Allowable stresses S and St: ASME B31.3-2020 Table A-1; joint factor E: ASME B31.3 "
                               "Table A-1B; weld strength factor W: Table 302.3.5; leak test: para. 345.4.2"),
                QStringLiteral("Flange ratings: ASME B16.5-2025 for group 1.1, ASME B16.5-1996 for the other groups"),
                QStringLiteral("Flange dimensions, drilling and raised-face stud bolts: ASME B16.5, U.S. Customary "
                               "tables; minimum yield strengths: the ASTM and API 5L pipe standards")};
    }
    if (windowName == QLatin1String("frmPipeData"))
        return {pipes + QStringLiteral("; derived columns computed from them")};
    if (windowName == QLatin1String("frmPressTemp"))
        return {ratings};
    if (windowName == QLatin1String("frmMatlGrp1") || windowName == QLatin1String("frmMatlGrp2"))
        return {QStringLiteral("Material groups: ASME B16.5 (1996 edition), list of material specifications")};
    if (windowName == QLatin1String("frmHardness"))
        return {QStringLiteral("Hardness conversions: ASTM E140 Table 1; approximate tensile strengths of ASTM A370 "
                               "/ SAE J417 (Hard.CSV)")};
    if (windowName == QLatin1String("frmGage"))
        return {QStringLiteral("Wire gages: the classic wire-gage table (Machinery's Handbook style); AWG by ASTM "
                               "B258; music wire gages from the sizes.com wire-gauge table (Gage.CSV)")};
    return {};
}

bool PrintReport(QPagedPaintDevice& printer, const Report& report)
{
    const SheetLayout layout = LayOutReport(report, &printer, SheetPageSize(printer),
                                            MakeSheetHead(report.title, report.sources));
    return PaintSheet(printer, layout);
}

PrintTargetScope::PrintTargetScope(PrintTarget target)
    : m_target(target)
    , m_previous(g_target)
{
    g_target = this;
}

PrintTargetScope::~PrintTargetScope() { g_target = m_previous; }

void PrintSheetOrSay(QWidget* parent, const QString& title, const SheetPainter& paint)
{
    const PrintTarget target = g_target ? g_target->m_target : PrintTarget::Printer;
    switch (target) {
    case PrintTarget::Preview:
        ShowPrintPreview(parent, paint);
        return;
    case PrintTarget::Pdf: {
        const QString path = ChooseSaveFile(parent, QStringLiteral("Export PDF"), SheetFileName(title, SheetLineTag()) + ".pdf",
                                            QStringLiteral("PDF files (*.pdf)"));
        if (path.isEmpty())
            return;
        say(parent, WritePdf(path, paint));
        return;
    }
    case PrintTarget::Printer:
        say(parent, PrintWithSettings(paint));
        return;
    }
}

void PrintReportOrSay(QWidget* parent, const Report& report)
{
    Report r = report;
    if (r.sources.isEmpty() && parent)
        r.sources = ToolSources(parent->window()->objectName());
    PrintSheetOrSay(parent, r.title, [r](QPagedPaintDevice& printer) { return PrintReport(printer, r); });
}

QString SheetFileName(const QString& title, const QString& lineTag)
{
    const QString tag = lineTag.trimmed();
    return SafeFileName(tag.isEmpty() ? title : tag + QLatin1Char(' ') + title, QStringLiteral("Zentrova"));
}

QString SuggestedSavePath(const QString& suggestedName)
{
    // The folder the program runs in (its settings are kept there), until
    // a file is saved elsewhere in this run.
    QString folder = lastSaveFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::currentPath();
    return QDir(folder).filePath(suggestedName);
}

QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filter)
{
    if (g_chooser)
        return g_chooser(parent, caption, suggestedName, filter);
    const QString path = QFileDialog::getSaveFileName(parent, caption, SuggestedSavePath(suggestedName), filter);
    if (!path.isEmpty())
        lastSaveFolder() = QFileInfo(path).absolutePath();
    return path;
}

void SetSaveFileChooser(SaveFileChooser chooser) { g_chooser = std::move(chooser); }

} // namespace zentrova
