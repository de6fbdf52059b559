#include "linecheck/frmLineCheck.h"

#include "common/PictureFormat.h"
#include "flow/WaterProperties.h"
#include "linecheck/LineList.h"
#include "shell/AppContext.h"
#include "widgets/EnterPresses.h"
#include "widgets/FieldInput.h"
#include "widgets/FocusNotifier.h"
#include "widgets/Grid.h"
#include "widgets/Messages.h"
#include "widgets/WindowServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace zentrova {

namespace {

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

template <typename T>
QString shown(const std::optional<T>& v, const char* picture)
{
    return v ? fromStd(FormatPicture(static_cast<double>(*v), picture)) : QString();
}

// Captions of the results grid, and the picture each value is shown in.
struct ResultCaption {
    const char* caption;
    const char* picture;
};
constexpr ResultCaption kResultCaptions[frmLineCheck::kResultRows] = {
    {"Flange class", "0"},
    {"Rating (psig)", "###0.0"},
    {"Ratings edition", nullptr},
    {"Allowable stress S (psi)", "####0"},
    {"Coefficient Y", "0.0"},
    {"Joint factor E", "0.00"},
    {"Weld strength factor W", "0.00"},
    {"Thread depth (in.)", "0.0000"},
    {"Pressure thickness t (in.)", "0.0000"},
    {"Least nominal wall (in.)", "0.0000"},
    {"Schedule", nullptr},
    {"Wall (in.)", "0.000"},
    {"Inside diameter (in.)", "#0.000"},
    {"MAWP (psig)", "####0"},
    {"Line MAWP (psig)", "####0"},
    {"Line MAWP governed by", nullptr},
    {"Test pressure Pt (psig)", "####0.0"},
    {"Test ratio St/S", "0.0000"},
    {"Test pressure limited to (psig)", "####0.0"},
    {"Flange OD (in.)", "#0.00"},
    {"Flange thickness (in.)", "0.00"},
    {"Bolts", "##"},
    {"Bolt size (in.)", "0.000"},
    {"Stud length, RF (in.)", "#0.00"},
    {"Bolt circle (in.)", "#0.00"},
    {"Weight, estimated (lb)", "##0"},
    {"Velocity (ft/sec)", "##0.00"},
    {"Reynolds number", "0.00e+00"},
    {"Friction factor", "0.00000"},
    {"Pressure drop (psi)", "###0.000"},
};

// A caption on the left of a row and its control on the right, both in a frame.
template <typename Control>
Control* row(QWidget* frame, Control* control, const QString& name, const QString& caption, int top, int width = 2160)
{
    auto* l = makeLabel(frame, QStringLiteral("lbl") + name.mid(3), caption, 120, top, 2040, 285);
    l->setBuddy(control);
    control->setObjectName(name);
    control->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    placeTwips(control, 2160, top, width, 285);
    return control;
}

QLineEdit* fieldRow(QWidget* frame, const QString& name, const QString& caption, int top, std::string_view unit,
                    const char* picture, const QString& text = QString())
{
    auto* f = row(frame, new QLineEdit(frame), name, caption, top);
    DeclareNumericField(f, QString(caption).remove(QLatin1Char('&')), unit, picture);
    f->setText(text);
    return f;
}

QComboBox* comboRow(QWidget* frame, const QString& name, const QString& caption, int top)
{
    auto* c = row(frame, new QComboBox(frame), name, caption, top);
    c->setMaxVisibleItems(20);
    return c;
}

} // namespace

frmLineCheck::frmLineCheck(AppContext& context, QWidget* parent)
    : ToolWindow(QStringLiteral("frmLineCheck"), QStringLiteral("Line Check"), parent)
    , m_context(context)
{
    QWidget* c = client();
    constexpr int step = 300;

    frmLine = makeFrame(c, QStringLiteral("frmLine"), QStringLiteral("Line"), 120, 60, 4440, 4320);
    int top = 300;
    txtTag = row(frmLine, new QLineEdit(frmLine), QStringLiteral("txtTag"), QStringLiteral("&Tag"), top);
    cboNPS = comboRow(frmLine, QStringLiteral("cboNPS"), QStringLiteral("&NPS"), top += step);
    txtPressure = fieldRow(frmLine, QStringLiteral("txtPressure"), QStringLiteral("Design Pre&ssure (psig)"),
                           top += step, "psi", "###0.##");
    txtTemp = fieldRow(frmLine, QStringLiteral("txtTemp"), QStringLiteral("Design T&emperature (F)"), top += step, "F",
                       "###0.#");
    cboMaterial = comboRow(frmLine, QStringLiteral("cboMaterial"), QStringLiteral("Pipe &Material"), top += step);
    cboProductForm = comboRow(frmLine, QStringLiteral("cboProductForm"), QStringLiteral("Prod&uct Form"), top += step);
    cboGroup = comboRow(frmLine, QStringLiteral("cboGroup"), QStringLiteral("Flange Material &Group"), top += step);
    cboFlangeType = comboRow(frmLine, QStringLiteral("cboFlangeType"), QStringLiteral("&Flange Type"), top += step);
    chkThreaded = new QCheckBox(QStringLiteral("Threaded pipe (NPT)"), frmLine); // Alt+H is the Help menu
    chkThreaded->setObjectName(QStringLiteral("chkThreaded"));
    chkThreaded->setAccessibleName(QStringLiteral("Threaded pipe (NPT)"));
    placeTwips(chkThreaded, 2160, top += step, 2160, 285);
    txtCorrosion = fieldRow(frmLine, QStringLiteral("txtCorrosion"), QStringLiteral("&Corrosion Allowance (in.)"),
                            top += step, "in", "0.000#", QStringLiteral("0"));
    txtMill = fieldRow(frmLine, QStringLiteral("txtMill"), QStringLiteral("Mill T&olerance (%)"), top += step, {},
                       nullptr, QStringLiteral("12.5"));
    txtJoint = fieldRow(frmLine, QStringLiteral("txtJoint"), QStringLiteral("&Joint Factor E"), top += step, {},
                        nullptr);
    txtJoint->setPlaceholderText(QStringLiteral("from the form"));
    txtTestTemp = fieldRow(frmLine, QStringLiteral("txtTestTemp"), QStringLiteral("Test Temperature (F)"), top += step,
                           "F", "###0.#", QStringLiteral("70"));

    frmFlowInput = makeFrame(c, QStringLiteral("frmFlowInput"), QStringLiteral("Flow (optional)"), 120, 4440, 4440, 3420);
    top = 300;
    txtFlow = fieldRow(frmFlowInput, QStringLiteral("txtFlow"), QStringLiteral("Flo&wrate (gpm)"), top, "gpm", "###0.##");
    txtLength = fieldRow(frmFlowInput, QStringLiteral("txtLength"), QStringLiteral("Pipe &Length (ft)"), top += step,
                         "ft", "###0.##", QStringLiteral("100"));
    txtLD = fieldRow(frmFlowInput, QStringLiteral("txtLD"), QStringLiteral("L/&D Total"), top += step, {}, nullptr);
    txtK = fieldRow(frmFlowInput, QStringLiteral("txtK"), QStringLiteral("&K Total"), top += step, {}, nullptr);
    cboRoughness = comboRow(frmFlowInput, QStringLiteral("cboRoughness"), QStringLiteral("Pipe &Roughness"), top += step);
    txtRoughness = fieldRow(frmFlowInput, QStringLiteral("txtRoughness"), QStringLiteral("Roughness (in.)"), top += step,
                            "in", "0.00###");
    optWater = makeOption(frmFlowInput, QStringLiteral("optWater"), QStringLiteral("W&ater at the design temperature"),
                          120, top += step, 4200, 285);
    optTyped = makeOption(frmFlowInput, QStringLiteral("optTyped"), QStringLiteral("T&yped fluid properties"), 120,
                          top += step, 4200, 285);
    txtSpVol = fieldRow(frmFlowInput, QStringLiteral("txtSpVol"), QStringLiteral("Sp. &Vol (cu. ft/lb)"), top += step,
                        "ft3/lb", "0.00000#");
    txtViscosity = fieldRow(frmFlowInput, QStringLiteral("txtViscosity"), QStringLiteral("V&iscosity (cp)"), top += step,
                            "cP", "0.00##");

    cmdOK = makeButton(c, QStringLiteral("cmdOK"), QStringLiteral("OK"), 1080, 8040, 1095, 375);
    cmdExit = makeButton(c, QStringLiteral("cmdExit"), QStringLiteral("Exit"), 2640, 8040, 1095, 375);
    cmdOK->setDefault(true);

    auto* lblStatusCaption = makeLabel(c, QStringLiteral("lblStatusCaption"), QStringLiteral("Status"), 4680, 120, 900, 285);
    lblStatus = makeLabel(c, QStringLiteral("lblStatus"), QString(), 5580, 120, 7260, 285);
    lblStatus->setAccessibleName(lblStatusCaption->text());
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);

    grdResults = new Grid(c);
    grdResults->setObjectName(QStringLiteral("grdResults"));
    grdResults->setAccessibleName(QStringLiteral("Results"));
    // Every result row in view at once, with no scroll bar.
    placeTwips(grdResults, 4680, 480, 4380, (kResultRows + 1) * 210 + 60);
    grdResults->setRows(kResultRows + 1);
    grdResults->setCols(2);
    grdResults->setFixedRows(1);
    grdResults->setFixedCols(1);
    grdResults->setColWidth(0, 2520);
    grdResults->setColWidth(1, 1560);
    grdResults->setDefaultRowHeight(210);
    grdResults->setColAlignment(1, Grid::Align::Right);
    grdResults->setText(0, 0, QStringLiteral("Result"));
    grdResults->setText(0, 1, QStringLiteral("Value"));
    for (int r = 0; r < kResultRows; ++r)
        grdResults->setText(r + 1, 0, QString::fromLatin1(kResultCaptions[r].caption));

    grdWalls = new Grid(c);
    grdWalls->setObjectName(QStringLiteral("grdWalls"));
    grdWalls->setAccessibleName(QStringLiteral("Listed walls of the size"));
    placeTwips(grdWalls, 9180, 480, 3660, (kResultRows + 1) * 210 + 60);
    grdWalls->setCols(5);
    grdWalls->setRows(2);
    grdWalls->setFixedRows(1);
    grdWalls->setFixedCols(0);
    grdWalls->setDefaultRowHeight(210);
    const int wallWidths[] = {810, 480, 660, 720, 660};
    const char* wallHeads[] = {"Schedule", "Class", "Wall", "MAWP", "Holds"};
    for (int k = 0; k < 5; ++k) {
        grdWalls->setColWidth(k, wallWidths[k]);
        grdWalls->setText(0, k, QString::fromLatin1(wallHeads[k]));
        grdWalls->setColAlignment(k, k < 2 ? Grid::Align::Left : Grid::Align::Right);
        grdWalls->setFixedAlignment(k, Grid::Align::Center);
    }

    constexpr int howTop = 480 + (kResultRows + 1) * 210 + 60 + 60;
    auto* lblHow = makeLabel(c, QStringLiteral("lblHow"), QStringLiteral("How each result was found"), 4680, howTop, 8160, 285);
    txtHow = new QPlainTextEdit(c);
    txtHow->setObjectName(QStringLiteral("txtHow"));
    txtHow->setAccessibleName(lblHow->text());
    txtHow->setReadOnly(true);
    placeTwips(txtHow, 4680, howTop + 300, 8160, 1575);

    addCloseItem(addPrintMenu());
    addHelpMenu(70, QStringLiteral("&Transferring Data"), 20);
    setOuterSizeTwips(13080, 8940 + (howTop - 6240) - 45, true);

    QWidget* order[] = {txtTag,  cboNPS,       txtPressure,  txtTemp,  cboMaterial, cboProductForm, cboGroup,
                        cboFlangeType, chkThreaded, txtCorrosion, txtMill, txtJoint, txtTestTemp, txtFlow, txtLength, txtLD,       txtK,     cboRoughness,
                        txtRoughness, optWater, optTyped, txtSpVol, txtViscosity, cmdOK, cmdExit, grdResults,
                        grdWalls, txtHow};
    for (std::size_t k = 0; k + 1 < std::size(order); ++k)
        setTabOrder(order[k], order[k + 1]);

    connect(cmdOK, &QPushButton::clicked, this, &frmLineCheck::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmLineCheck::cmdExit_Click);
    connect(cboMaterial, &QComboBox::currentIndexChanged, this, &frmLineCheck::cboMaterial_Click);
    connect(cboFlangeType, &QComboBox::currentIndexChanged, this, &frmLineCheck::cboFlangeType_Click);
    connect(cboRoughness, &QComboBox::currentIndexChanged, this, &frmLineCheck::cboRoughness_Click);
    connect(optWater, &QRadioButton::toggled, this, &frmLineCheck::optFluid_Click);
    for (QLineEdit* f : {txtTag, txtPressure, txtTemp, txtCorrosion, txtMill, txtJoint, txtTestTemp, txtFlow, txtLength, txtLD, txtK,
                         txtRoughness, txtSpVol, txtViscosity}) {
        connect(f, &QLineEdit::textChanged, this, &frmLineCheck::clearResults);
        connect(f, &QLineEdit::returnPressed, this, &frmLineCheck::cmdOK_Click);
    }
    for (QComboBox* box : {cboNPS, cboMaterial, cboProductForm, cboGroup, cboFlangeType, cboRoughness})
        connect(box, &QComboBox::currentIndexChanged, this, &frmLineCheck::clearResults);
    // Enter on a list, the check box or a fluid choice presses OK too, as in
    // a dialog (an open list's Enter only chooses its item).
    for (QWidget* choice : std::initializer_list<QWidget*>{cboNPS, cboMaterial, cboProductForm, cboGroup, cboFlangeType,
                                                          cboRoughness, chkThreaded, optWater, optTyped})
        RunOnEnter(choice, this, [this] { cmdOK_Click(); });
    connect(chkThreaded, &QCheckBox::toggled, this, &frmLineCheck::clearResults);
    connect(optWater, &QRadioButton::toggled, this, &frmLineCheck::clearResults);
    connectFocusIn(txtPressure, this, &frmLineCheck::txtPressure_GotFocus);
    connectFocusIn(cboNPS, this, &frmLineCheck::cboNPS_GotFocus);

    Form_Load();
}

frmLineCheck::~frmLineCheck() = default;

void frmLineCheck::Form_Load()
{
    CenterForm(this);
    {
        BusyPointer busy;
        m_checker = std::make_unique<LineChecker>(LoadLineCheckData());
    }
    const QSignalBlocker quietNps(cboNPS), quietMatl(cboMaterial), quietGroup(cboGroup), quietRough(cboRoughness);
    for (const std::string& size : m_checker->pipeSizes())
        cboNPS->addItem(fromStd(size));
    cboNPS->setCurrentIndex(-1);
    for (const std::string& name : m_checker->materialNames())
        cboMaterial->addItem(fromStd(name));
    cboGroup->addItem(QString());
    for (const std::string& g : RatingGroups())
        cboGroup->addItem(fromStd(g));
    cboProductForm->addItem(QString());
    for (int f = 0; f < kProductForms; ++f)
        cboProductForm->addItem(QString::fromLatin1(ProductFormCaption(static_cast<ProductForm>(f))));
    cboProductForm->setCurrentIndex(0);
    for (int t = 0; t <= static_cast<int>(FlangeType::Blind); ++t)
        cboFlangeType->addItem(QString::fromLatin1(FlangeTypeCaption(static_cast<FlangeType>(t))));
    for (const RoughnessChoice& r : kRoughness)
        cboRoughness->addItem(QString::fromLatin1(r.caption));
    cboRoughness->setCurrentIndex(0);
    txtRoughness->setText(fromStd(FormatPicture(kRoughness[0].inches(), "0.00###")));
    optWater->setChecked(true);
    txtSpVol->setEnabled(false);
    txtViscosity->setEnabled(false);
    if (cboMaterial->count() > 0) {
        cboMaterial->setCurrentIndex(0);
        cboMaterial_Click();
    }

    const std::vector<std::string> problems = LineCheckDataProblems(m_checker->data());
    if (!problems.empty()) {
        QStringList lines;
        for (const std::string& p : problems)
            lines << fromStd(p);
        StopBox(this, lines.join(QLatin1Char('\n')));
    }
    txtTag->setFocus();
}

void frmLineCheck::cboMaterial_Click()
{
    // The group follows from the material where the group lists make it
    // plain; otherwise none is chosen and the user picks one.
    const int at = cboGroup->findText(fromStd(PlainFlangeGroup(cboMaterial->currentText().toStdString())));
    cboGroup->setCurrentIndex(at < 0 ? 0 : at);
}

void frmLineCheck::cboFlangeType_Click()
{
    // Threaded flanges mean threaded pipe.
    const bool threadedFlanges = cboFlangeType->currentIndex() == static_cast<int>(FlangeType::Threaded);
    if (threadedFlanges)
        chkThreaded->setChecked(true);
    chkThreaded->setEnabled(!threadedFlanges);
}

void frmLineCheck::cboRoughness_Click()
{
    const int i = cboRoughness->currentIndex();
    if (i >= 0 && i < static_cast<int>(kRoughness.size()))
        txtRoughness->setText(fromStd(FormatPicture(kRoughness[static_cast<std::size_t>(i)].inches(), "0.00###")));
}

void frmLineCheck::optFluid_Click()
{
    const bool typed = optTyped->isChecked();
    txtSpVol->setEnabled(typed);
    txtViscosity->setEnabled(typed);
}

void frmLineCheck::txtPressure_GotFocus()
{
    OfferDefault(this, txtPressure, m_context.defaults.pressure, QStringLiteral("Enter Default Pressure?"), "###0");
}

void frmLineCheck::cboNPS_GotFocus()
{
    // The default pipe chosen in the pipe database gives its size, when no
    // size is chosen yet and the file has one of that outside diameter.
    const double od = m_context.defaults.pipeOD;
    if (!(od > 0) || cboNPS->currentIndex() >= 0)
        return;
    for (const PipeLine& line : m_checker->data().pipes.lines) {
        if (std::abs(line.PipeOD - od) < 1e-9) {
            if (AskYesNo(this, QStringLiteral("Enter Default Pipe Size?")))
                cboNPS->setCurrentIndex(cboNPS->findText(fromStd(line.PipeSize)));
            return;
        }
    }
}

std::optional<LineInput> frmLineCheck::readLine()
{
    LineInput in;
    in.tag = txtTag->text().toStdString();
    if (cboNPS->currentIndex() < 0) {
        StopBox(this, QStringLiteral("Choose the NPS of the line."));
        cboNPS->setFocus();
        return std::nullopt;
    }
    in.nps = cboNPS->currentText().toStdString();
    for (QLineEdit* required : {txtPressure, txtTemp}) {
        if (required->text().trimmed().isEmpty()) {
            StopBox(this, QStringLiteral("Enter the %1.").arg(required == txtPressure ? QStringLiteral("design pressure")
                                                                                  : QStringLiteral("design temperature")));
            required->setFocus();
            return std::nullopt;
        }
    }
    const double nan = std::nan("");
    struct Read {
        QLineEdit* field;
        double empty;
        double* into;
    };
    double flow = nan, spVol = nan, visc = nan, ld = 0, joint = nan;
    for (const Read& r : {Read{txtPressure, nan, &in.pressure}, Read{txtTemp, nan, &in.temperature},
                          Read{txtCorrosion, 0.0, &in.corrosion}, Read{txtMill, 12.5, &in.millTolerancePct},
                          Read{txtJoint, nan, &joint}, Read{txtTestTemp, 70.0, &in.testTemperature},
                          Read{txtFlow, nan, &flow},
                          Read{txtLength, 100.0, &in.length}, Read{txtLD, 0.0, &ld}, Read{txtK, 0.0, &in.kTotal},
                          Read{txtRoughness, kRoughness[0].inches(), &in.roughness}}) {
        const std::optional<double> v = ReadFieldValue(this, r.field, r.empty);
        if (!v)
            return std::nullopt;
        *r.into = *v;
    }
    if (ld != std::floor(ld) || ld < 0 || ld > 32767) {
        StopBox(this, QStringLiteral("L/D Total: type a whole number of pipe diameters from 0 to 32767."));
        txtLD->setFocus();
        return std::nullopt;
    }
    in.ldTotal = static_cast<std::int16_t>(ld);
    if (!std::isnan(joint))
        in.jointFactor = joint;
    if (!std::isnan(flow))
        in.flow = flow;
    if (optTyped->isChecked()) {
        for (auto [field, into] : {std::pair{txtSpVol, &spVol}, std::pair{txtViscosity, &visc}}) {
            const std::optional<double> v = ReadFieldValue(this, field, nan);
            if (!v)
                return std::nullopt;
            if (std::isnan(*v)) {
                StopBox(this, QStringLiteral("Enter the specific volume and the viscosity of the fluid, "
                                             "or choose water at the design temperature."));
                field->setFocus();
                return std::nullopt;
            }
            *into = *v;
        }
        in.spVol = spVol;
        in.viscosity = visc;
    }
    in.material = cboMaterial->currentText().toStdString();
    in.group = cboGroup->currentText().toStdString();
    in.flangeType = static_cast<FlangeType>(std::max(0, cboFlangeType->currentIndex()));
    if (cboProductForm->currentIndex() > 0)
        in.productForm = static_cast<ProductForm>(cboProductForm->currentIndex() - 1);
    in.threaded = chkThreaded->isChecked();
    return in;
}

void frmLineCheck::cmdOK_Click()
{
    const std::optional<LineInput> in = readLine();
    if (!in)
        return;
    const LineResult r = m_checker->check(*in);
    if (!r.inputError.empty()) {
        clearResults();
        StopBox(this, fromStd(r.inputError));
        return;
    }
    showResult(r);
    m_input = *in;
    m_result = r;
}

void frmLineCheck::showResult(const LineResult& r)
{
    clearResults();
    const WallCheck* w = r.chosen();
    const QString values[kResultRows] = {
        shown(r.flangeClass, "0"),
        shown(r.rating, kResultCaptions[rowRating].picture),
        fromStd(r.ratingsEdition),
        shown(r.stress, kResultCaptions[rowStress].picture),
        shown(r.y, kResultCaptions[rowY].picture),
        shown(r.jointFactor, kResultCaptions[rowE].picture),
        shown(r.weldFactor, kResultCaptions[rowW].picture),
        shown(r.threadDepth, kResultCaptions[rowThread].picture),
        shown(r.tPressure, kResultCaptions[rowTPressure].picture),
        shown(r.tMinNominal, kResultCaptions[rowTMin].picture),
        w ? fromStd(ScheduleName(*w)) : QString(),
        w ? shown(std::optional<double>(w->wall), kResultCaptions[rowWall].picture) : QString(),
        w ? shown(std::optional<double>(w->insideDia), kResultCaptions[rowID].picture) : QString(),
        w ? shown(w->mawp, kResultCaptions[rowMawp].picture) : QString(),
        shown(r.lineMawp, kResultCaptions[rowLineMawp].picture),
        fromStd(r.lineMawpGoverns),
        shown(r.testPressure, kResultCaptions[rowTestPressure].picture),
        shown(r.testRatio, kResultCaptions[rowTestRatio].picture),
        shown(r.testPressureMax, kResultCaptions[rowTestMax].picture),
        shown(r.flangeOD, kResultCaptions[rowFlangeOD].picture),
        shown(r.flangeThickness, kResultCaptions[rowFlangeThickness].picture),
        shown(r.bolts, kResultCaptions[rowBolts].picture),
        shown(r.boltSize, kResultCaptions[rowBoltSize].picture),
        shown(r.studLength, kResultCaptions[rowStudLength].picture),
        shown(r.boltCircle, kResultCaptions[rowBoltCircle].picture),
        shown(r.flangeWeight, kResultCaptions[rowWeight].picture),
        shown(r.velocity, kResultCaptions[rowVelocity].picture),
        shown(r.reynolds, kResultCaptions[rowReynolds].picture),
        shown(r.frictionFactor, kResultCaptions[rowFriction].picture),
        shown(r.pressureDrop, kResultCaptions[rowDP].picture),
    };
    for (int k = 0; k < kResultRows; ++k)
        grdResults->setText(k + 1, 1, values[k]);

    grdWalls->setRows(static_cast<int>(r.walls.size()) + 1);
    for (std::size_t i = 0; i < r.walls.size(); ++i) {
        const WallCheck& each = r.walls[i];
        const int gr = static_cast<int>(i) + 1;
        grdWalls->setText(gr, 0, fromStd(each.schedule));
        grdWalls->setText(gr, 1, fromStd(each.weightClass));
        grdWalls->setText(gr, 2, fromStd(FormatPicture(each.wall, "0.000")));
        grdWalls->setText(gr, 3, shown(each.mawp, "####0"));
        grdWalls->setText(gr, 4, !r.tMinNominal ? QString()
                                 : r.chosenWall && *r.chosenWall == i ? QStringLiteral("chosen")
                                 : each.passes ? QStringLiteral("yes")
                                 : each.stainlessOnly && each.wall >= *r.tMinNominal ? QStringLiteral("SS only")
                                                                                   : QStringLiteral("no"));
    }

    // The status word, and what makes it so, in short; the reasons follow below.
    QString status = fromStd(r.status());
    if (!r.missing.empty())
        status += QStringLiteral(": ") + fromStd(r.missingText());
    else if (!r.checks.empty())
        status += QStringLiteral(": %1 to act on, see below")
                      .arg(r.checks.size() == 1 ? QStringLiteral("1 note") : QStringLiteral("%1 notes").arg(r.checks.size()));
    lblStatus->setText(status);
    QStringList how;
    how << QStringLiteral("Group: %1%2")
               .arg(r.group.empty() ? QStringLiteral("none") : fromStd(r.group),
                    r.groupPreselected ? QStringLiteral(" (pre-selected from the pipe material)") : QString());
    for (const std::string* text : {&r.classHow, &r.wallHow, &r.scheduleHow, &r.flangeHow, &r.testHow, &r.flowHow})
        if (!text->empty())
            how << fromStd(*text);
    if (r.chosen() || !r.walls.empty())
        how << QStringLiteral("MAWP of each listed wall: P = 2 S E W T / (D - 2 Y T), T = nominal wall x (1 - mill "
                              "tolerance) - c.");
    if (r.lineMawp)
        how << QStringLiteral("Line MAWP: %1 psig, the lower of the chosen wall's MAWP and the flange rating (%2 "
                              "governs).")
                   .arg(fromStd(FormatPicture(*r.lineMawp, "####0.0")), fromStd(r.lineMawpGoverns));
    for (const std::string& check : r.checks)
        how << QStringLiteral("Check: ") + fromStd(check);
    txtHow->setPlainText(how.join(QLatin1Char('\n')));
}

void frmLineCheck::clearResults()
{
    m_result.reset();
    m_input.reset();
    for (int k = 0; k < kResultRows; ++k)
        grdResults->setText(k + 1, 1, QString());
    grdWalls->setRows(2);
    for (int k = 0; k < 5; ++k)
        grdWalls->setText(1, k, QString());
    lblStatus->clear();
    txtHow->clear();
}

void frmLineCheck::cmdExit_Click()
{
    close();
}

Report frmLineCheck::lineReport() const
{
    Report report;
    report.title = QStringLiteral("Line Check");
    if (!m_result || !m_input) {
        report.notes << QStringLiteral("No line has been checked yet: fill in the line and press OK.");
        return report;
    }
    const LineInput& in = *m_input;
    const LineResult& r = *m_result;
    auto number = [](double v) { return fromStd(FullPrecision(v)); };
    // The tag heads the sheet ("Line or tag"), so it is not repeated here.
    Report::Section inputs{QStringLiteral("Line"),
                           {{QStringLiteral("NPS"), fromStd(in.nps)},
                            {QStringLiteral("Design Pressure (psig)"), number(in.pressure)},
                            {QStringLiteral("Design Temperature (F)"), number(in.temperature)},
                            {QStringLiteral("Pipe Material"), fromStd(in.material)},
                            {QStringLiteral("Product Form"),
                             in.productForm ? QString::fromLatin1(ProductFormCaption(*in.productForm))
                                            : QStringLiteral("not given")},
                            {QStringLiteral("Flange Material Group"), fromStd(r.group)},
                            {QStringLiteral("Flange Type"), QString::fromLatin1(FlangeTypeCaption(in.flangeType))},
                            {QStringLiteral("Threaded pipe"), r.threaded ? QStringLiteral("yes") : QStringLiteral("no")},
                            {QStringLiteral("Corrosion Allowance (in.)"), number(in.corrosion)},
                            {QStringLiteral("Mill Tolerance (%)"), number(in.millTolerancePct)},
                            {QStringLiteral("Joint Factor E"),
                             in.jointFactor ? number(*in.jointFactor) : QStringLiteral("from the form")},
                            {QStringLiteral("Test Temperature (F)"), number(in.testTemperature)}}};
    if (in.flow)
        inputs.rows.insert(inputs.rows.end(), {{QStringLiteral("Flowrate (gpm)"), number(*in.flow)},
                                               {QStringLiteral("Pipe Length (ft)"), number(in.length)},
                                               {QStringLiteral("L/D Total"), QString::number(in.ldTotal)},
                                               {QStringLiteral("K Total"), number(in.kTotal)},
                                               {QStringLiteral("Roughness (in.)"), number(in.roughness)}});
    report.sections.push_back(inputs);
    // The results as the grid shows them; a result that does not apply to
    // this line (no thread, no flow asked for, no test limit) is left out.
    Report::Section results{QStringLiteral("Results"), {{QStringLiteral("Status"), lblStatus->text()}}};
    for (int k = 0; k < kResultRows; ++k)
        if (const QString v = grdResults->text(k + 1, 1); !v.isEmpty())
            results.rows.emplace_back(QString::fromLatin1(kResultCaptions[k].caption), v);
    report.sections.push_back(results);
    Report::Section walls{QStringLiteral("Listed walls of NPS ") + fromStd(in.nps), {}};
    for (int row = 1; row < grdWalls->rows(); ++row) {
        QStringList wall{grdWalls->text(row, 0), grdWalls->text(row, 1), grdWalls->text(row, 2) + QStringLiteral(" in.")};
        wall.removeAll(QString());
        walls.rows.emplace_back(wall.join(QLatin1Char(' ')), QStringLiteral("MAWP ") + grdWalls->text(row, 3)
                                                                 + QStringLiteral(" psig, ") + grdWalls->text(row, 4));
    }
    report.sections.push_back(walls);
    report.notes = txtHow->toPlainText().split(QLatin1Char('\n'));

    // The standards and editions this line was checked by, once, at the
    // foot of the sheet.
    report.sources = ToolSources(objectName());
    if (r.threaded)
        report.sources << QStringLiteral("NPT thread depth: ASME B1.20.1; least wall of threaded pipe: ASME B31.3 "
                                         "Table 314.2.1");
    if (in.flow)
        report.sources << (in.spVol ? QStringLiteral("Pipe roughness: Moody chart values; Darcy-Weisbach with the "
                                                     "Colebrook friction factor")
                                    : QStringLiteral("Water: steam-table values to 212 F, IAPWS R7-97(2012) and "
                                                     "R12-08 above; pipe roughness: Moody chart values"));
    return report;
}

QString frmLineCheck::lineTag() const { return txtTag->text().trimmed(); }

QString frmLineCheck::lineTagField() const { return QStringLiteral("Tag"); }

void frmLineCheck::Print_Click()
{
    PrintReportOrSay(this, lineReport());
}

} // namespace zentrova
