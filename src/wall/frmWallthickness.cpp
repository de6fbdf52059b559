#include "wall/frmWallthickness.h"

#include "common/FieldReading.h"
#include "common/FileLookup.h"
#include "common/NumericInput.h"
#include "common/PictureFormat.h"
#include "shell/AppContext.h"
#include "widgets/EnterPresses.h"
#include "widgets/FieldInput.h"
#include "widgets/FocusNotifier.h"
#include "widgets/Messages.h"
#include "widgets/WindowServices.h"
#include "wall/WallCalc.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace zentrova {

namespace {
const char* const kMaterialFile = "Matl.csv";

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// Each numeric field's own unit and the picture a value typed with a unit
// is shown in once converted.
struct FieldRule {
    const char* control;
    const char* name; // as messages name the field
    const char* unit;
    const char* picture;
};
constexpr FieldRule kFieldRules[] = {
    {"txtTemp", "Operating Temperature (deg. F)", "F", "0"},
    {"txtSE", "Allowable Stress (psi)", "psi", "#0000"},
    {"txtPress", "Operating Pressure (psi)", "psi", "###0"},
    {"txtCorrosion", "Corrosion Allowance (in.)", "in", "0.000#"},
    {"txtPipeOD", "Pipe Outside Diameter (in.)", "in", "#0.000"},
};
const FieldRule& ruleOf(const QLineEdit* field)
{
    for (const FieldRule& r : kFieldRules)
        if (field->objectName() == QLatin1String(r.control))
            return r;
    return kFieldRules[std::size(kFieldRules) - 1];
}

// A value in its picture when that loses nothing, otherwise in full.
QString unroundedText(double v, const char* picture)
{
    const QString pictured = PictureText(v, picture);
    return pictured.toDouble() == v ? pictured : QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// Sets a text in a label, in a smaller font (down to a readable bound) when
// it is wider than the label; true when it then fits.
bool fitText(QLabel* label, const QString& value)
{
    label->setFont(QFont());
    label->setText(value);
    QFont f = label->font();
    int px = QFontInfo(f).pixelSize();
    while (px > 7 && label->fontMetrics().horizontalAdvance(value) > label->contentsRect().width()) {
        f.setPixelSize(--px);
        label->setFont(f);
    }
    return label->fontMetrics().horizontalAdvance(value) <= label->contentsRect().width();
}

// Materials whose stresses above a temperature are left out of Matl.csv
// because the published listings disagree there and none could be
// confirmed, not because the code gives no stress (see data/SOURCES.md).
struct UnconfirmedStresses {
    const char* material;
    int lastConfirmed; // deg F, the material's last listed column
};
constexpr UnconfirmedStresses kUnconfirmedStresses[] = {{"A312 TP304L", 850}, {"A312 TP347", 950}};

// What a temperature above the material's last listed column is told: that
// no stress could be confirmed there, where that is why the column is empty.
QString aboveMaximumMessage(const Material* material, int T)
{
    if (material) {
        const std::vector<int> listed = ListedColumns(*material);
        const int last = listed.empty() ? 0 : ColumnTemperatures()[std::size_t(listed.back() - 1)];
        for (const UnconfirmedStresses& u : kUnconfirmedStresses)
            if (material->name == u.material && last == u.lastConfirmed && T > last && T <= 1200)
                return QStringLiteral("Matl.csv gives no allowable stress for %1 above %2 F: the published values "
                                      "could not be confirmed, so they were left out. Type the allowable stress "
                                      "of the code edition you work to.")
                    .arg(fromStd(material->name))
                    .arg(last);
    }
    return fromStd(kTempExceedsMaximum);
}

// Where a temperature fell in the stress table, for the sheet: its band
// (up to 100 F, below -20 F as well, the "-20-100" column's; above it
// Tc(k-1)+1 .. Tc(k)) and the column or the two columns S comes from, with
// the whole degrees the lookup took where it interpolates or the text was
// not a whole number. Nothing when the text gives no temperature or one
// above the last column.
struct TemperatureBand {
    QString band;    // "101-200"
    QString columns; // "-20-100 and 200, interpolated at 150"
};
std::optional<TemperatureBand> temperatureBand(const QString& text)
{
    const std::string typed = text.toStdString();
    const std::optional<int> T = TemperatureFromText(typed);
    if (!T)
        return std::nullopt;
    const auto& temps = ColumnTemperatures();
    const auto& texts = ColumnTexts();
    auto columnText = [&texts](std::size_t k) { return fromStd(std::string(texts[k])); };
    const bool rounded = typed != texts[0] && ReadNumber(typed) != double(*T);
    if (*T <= temps[0])
        return TemperatureBand{columnText(0), columnText(0)};
    for (std::size_t k = 1; k < temps.size(); ++k) {
        if (*T > temps[k])
            continue;
        TemperatureBand b{QStringLiteral("%1-%2").arg(temps[k - 1] + 1).arg(temps[k]), columnText(k)};
        if (*T < temps[k])
            b.columns = QStringLiteral("%1 and %2, interpolated at %3").arg(columnText(k - 1), columnText(k)).arg(*T);
        else if (rounded)
            b.columns += QStringLiteral(" (taken as %1)").arg(*T);
        return b;
    }
    return std::nullopt;
}
} // namespace

frmWallthickness::frmWallthickness(AppContext& context, QWidget* parent)
    : ToolWindow(QStringLiteral("frmWallthickness"), QStringLiteral("Wall Thickness"), parent)
    , m_context(context)
{
    QWidget* c = client();
    lblMatlTitle = makeLabel(c, QStringLiteral("lblMatlTitle"), QStringLiteral("Material Spec"), 120, 120, 1935, 255);
    lblMatlSelect = makeLabel(c, QStringLiteral("lblMatlSelect"), QString(), 120, 480, 1935, 240);
    lblMatlSelect->setAccessibleName(QStringLiteral("Chosen material"));
    lstMatl = makeList(c, QStringLiteral("lstMatl"), QStringLiteral("Material Spec"), 120, 720, 1935, 1980);
    lstMatl->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // A two-line caption: its lines joined by a carriage return.
    lblTemp = makeLabel(c, QStringLiteral("lblTemp"), QStringLiteral("Operating Temperature\r(deg. F)"),
                        2280, 0, 1935, 480);
    lblTemp->setAccessibleName(QStringLiteral("Operating Temperature (deg. F)"));
    lblTemp->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // The temperature list starts 240 twips below the field, so the field is
    // that high; at the usual 285 the list would hide its lower edge.
    txtTemp = makeField(c, QStringLiteral("txtTemp"), 2280, 480, 1095, 240);
    txtTemp->setAccessibleName(QStringLiteral("Operating Temperature (deg. F)"));
    lstTemp = makeList(c, QStringLiteral("lstTemp"), QStringLiteral("Listed temperatures (deg. F)"), 2280, 720, 1095, 1980);
    lstTemp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstTemp->setUniformItemSizes(true); // temperatures: one short line each

    lblStress = makeLabel(c, QStringLiteral("lblStress"), QStringLiteral("Allowable Stress (psi)"), 4320, 120, 2295, 255);
    txtSE = makeField(c, QStringLiteral("txtSE"), 4320, 480, 855, 285);
    txtSE->setAccessibleName(lblStress->text());
    lblOpPress = makeLabel(c, QStringLiteral("lblOpPress"), QStringLiteral("Operating Pressure (psi)"), 4320, 840, 2295, 255);
    txtPress = makeField(c, QStringLiteral("txtPress"), 4320, 1200, 855, 285);
    txtPress->setAccessibleName(lblOpPress->text());
    lblCorrosion = makeLabel(c, QStringLiteral("lblCorrosion"), QStringLiteral("Corrosion Allowance (in.)"), 4320, 1560, 2295, 255);
    txtCorrosion = makeField(c, QStringLiteral("txtCorrosion"), 4320, 1920, 855, 285);
    txtCorrosion->setAccessibleName(lblCorrosion->text());
    lblPipeOD = makeLabel(c, QStringLiteral("lblPipeOD"), QStringLiteral("Pipe Outside Diameter (in)."), 4320, 2280, 2295, 255);
    txtPipeOD = makeField(c, QStringLiteral("txtPipeOD"), 4320, 2640, 855, 285);
    txtPipeOD->setAccessibleName(lblPipeOD->text());

    lblMinwall = makeLabel(c, QStringLiteral("lblMinwall"), QStringLiteral("Required Minimum Wall (in.)"), 120, 3000, 2535, 285);
    lblMinwall->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblMinWallVal = makeLabel(c, QStringLiteral("lblMinWallVal"), QString(), 2880, 3000, 855, 285);
    lblMinWallVal->setAccessibleName(lblMinwall->text());
    lblMinWallVal->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblMinWallVal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblMinWallVal->setTextInteractionFlags(Qt::TextSelectableByMouse);

    cmdOK = makeButton(c, QStringLiteral("cmdOK"), QStringLiteral("OK"), 1800, 3480, 1215, 375);
    cmdCancel = makeButton(c, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 3600, 3480, 1095, 375);
    cmdOK->setDefault(true);

    addCloseItem(addPrintMenu());
    addHelpMenu(50, QStringLiteral("&Transferring Data"), 20);
    setOuterSizeTwips(6825, 4455, true);

    // The numeric fields read by the one field rule, under the names their
    // captions give; a unit typed is converted on leaving the field.
    for (QLineEdit* field : {txtTemp, txtSE, txtPress, txtCorrosion, txtPipeOD}) {
        const FieldRule& rule = ruleOf(field);
        DeclareNumericField(field, QString::fromLatin1(rule.name), rule.unit, rule.picture);
    }

    QWidget* order[] = {lstMatl, txtTemp, lstTemp, txtSE, txtPress, txtCorrosion, txtPipeOD, cmdOK, cmdCancel};
    for (std::size_t k = 0; k + 1 < std::size(order); ++k)
        setTabOrder(order[k], order[k + 1]);

    connect(lstMatl, &QListWidget::currentRowChanged, this, &frmWallthickness::lstMatl_Click);
    connect(lstTemp, &QListWidget::currentRowChanged, this, &frmWallthickness::lstTemp_Click);
    connect(lstTemp, &QListWidget::itemClicked, this, &frmWallthickness::lstTemp_Click);
    connect(txtTemp, &QLineEdit::textChanged, this, &frmWallthickness::txtTemp_Change);
    connect(txtTemp, &QLineEdit::editingFinished, this, &frmWallthickness::txtTemp_Leave);
    connect(FocusNotifier::of(txtTemp), &FocusNotifier::focusOut, this, &frmWallthickness::txtTemp_Leave);
    for (QLineEdit* field : {txtSE, txtPress, txtCorrosion, txtPipeOD})
        connect(field, &QLineEdit::textChanged, this, &frmWallthickness::inputChanged);
    connect(cmdOK, &QPushButton::clicked, this, &frmWallthickness::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWallthickness::cmdCancel_Click);
    // Enter in a field computes, as the default button would in a dialog; Escape cancels.
    for (QLineEdit* field : {txtTemp, txtSE, txtPress, txtCorrosion, txtPipeOD})
        connect(field, &QLineEdit::returnPressed, this, &frmWallthickness::cmdOK_Click);
    // So does Enter in the material or the temperature list.
    for (QWidget* list : std::initializer_list<QWidget*>{lstMatl, lstTemp})
        RunOnEnter(list, this, [this] { cmdOK_Click(); });
    connectFocusIn(txtPipeOD, this, &frmWallthickness::txtPipeOD_GotFocus);
    connectFocusIn(txtPress, this, &frmWallthickness::txtPress_GotFocus);

    Form_Load();
}

void frmWallthickness::Form_Load()
{
    CenterForm(this);
    {
        BusyPointer busy;
        m_table = LoadMaterialTable(FindDataFile(kMaterialFile));
    }
    const std::string problem = MaterialFileProblem(m_table, kMaterialFile);
    if (!problem.empty())
        StopBox(this, fromStd(problem));

    lstMatl->clear();
    QStringList names;
    for (const Material& m : m_table.materials)
        names.push_back(fromStd(m.name));
    lstMatl->addItems(names);
    if (lstMatl->count() > 0) {
        lstMatl->setCurrentRow(0); // chooses the first material
        lstMatl->setFocus();
    } else {
        txtSE->setFocus();
    }
}

const Material* frmWallthickness::chosenMaterial() const
{
    const int row = lstMatl->currentRow();
    if (row < 0 || row >= int(m_table.materials.size()))
        return nullptr;
    return &m_table.materials[std::size_t(row)];
}

void frmWallthickness::lstMatl_Click()
{
    inputChanged();
    chooseMaterial(lstMatl->currentRow());
}

void frmWallthickness::chooseMaterial(int position)
{
    const Material* material = chosenMaterial();
    {
        const QSignalBlocker quiet(lstTemp);
        lstTemp->clear();
    }
    if (!material) {
        lblMatlSelect->clear();
        return;
    }
    lblMatlSelect->setText(fromStd(material->name));
    const auto& texts = ColumnTexts();
    QStringList temperatures;
    for (int k : ListedColumns(*material))
        temperatures.push_back(fromStd(std::string(texts[std::size_t(k - 1)])));
    lstTemp->addItems(temperatures);
    if (lstTemp->count() > 0) {
        lstTemp->setCurrentRow(0); // writes the first temperature and looks the stress up
        return;
    }
    // No stress at any temperature: the shown stress belonged to the
    // previous material and must not stay.
    txtSE->clear();
    m_S = 0.0;
    if (const std::optional<int> T = TemperatureFromText(txtTemp->text().toStdString()))
        m_Y = CoefficientY(position, *T);
    StopBox(this, QStringLiteral("Matl.csv gives no allowable stress for %1 at any temperature. "
                                 "Type its allowable stress to compute a wall.")
                      .arg(lblMatlSelect->text()));
}

void frmWallthickness::lstTemp_Click()
{
    QListWidgetItem* item = lstTemp->currentItem();
    if (!item)
        return;
    inputChanged();
    txtTemp->setText(item->text());
    // A listed text needs no rules but the lookup, and the same text raises
    // no change, yet the stress must be looked up again.
    lookUpStress();
}

// Typing in the field only marks the temperature for its rules; the wall
// shown belonged to the temperature before.
void frmWallthickness::txtTemp_Change()
{
    m_tempPending = true;
    inputChanged();
}

void frmWallthickness::txtTemp_Leave()
{
    // A window that is closing says nothing more.
    if (m_tempPending && isVisible())
        applyTemperature();
}

frmWallthickness::TemperatureRead frmWallthickness::applyTemperature()
{
    m_tempPending = false;
    // "-20-100", the first listed text, stands for 100 F.
    if (txtTemp->text() != fromStd(std::string(ColumnTexts()[0]))) {
        if (!PeekFieldValue(txtTemp))
            return TemperatureRead::Refused; // said when OK reads the field
        ConvertTypedUnit(txtTemp);            // "20 C" shows as 68
    }
    return lookUpStress() ? TemperatureRead::Looked : TemperatureRead::AboveMaximum;
}

bool frmWallthickness::lookUpStress()
{
    m_tempPending = false;
    const TemperatureOutcome out =
        TemperatureChange(chosenMaterial(), lstMatl->currentRow(), txtTemp->text().toStdString());
    switch (out.kind) {
    case TemperatureOutcome::Kind::ReplaceWithZero:
        txtTemp->setText(QStringLiteral("0")); // an empty field stands for 0 F
        return lookUpStress();
    case TemperatureOutcome::Kind::AboveMaximum: {
        const QString message = aboveMaximumMessage(chosenMaterial(), out.T);
        StopBox(this, message);
        txtSE->clear();
        failed(message); // what the report then says
        return false;
    }
    case TemperatureOutcome::Kind::NoStress:
        // No table stress: a typed stress stays; Y follows the temperature
        // when the material is known.
        if (chosenMaterial())
            m_Y = out.lookup.Y;
        return true;
    case TemperatureOutcome::Kind::Stress:
        m_S = out.lookup.S;
        m_Y = out.lookup.Y;
        txtSE->setText(PictureText(m_S, "#0000"));
        return true;
    }
    return true;
}

std::optional<double> frmWallthickness::readField(QLineEdit* field)
{
    if (!PeekFieldValue(field)) {
        const FieldRule& rule = ruleOf(field);
        const std::string text = field->text().toStdString();
        failed(fromStd(FieldReadingMessage(rule.name, text, ReadField(text, rule.unit), &FieldUnit(rule.unit))));
    }
    return ReadFieldValue(this, field, 0.0);
}

void frmWallthickness::inputChanged()
{
    lblMinWallVal->clear();
    lblMinWallVal->setFont(QFont());
    m_last.reset();
    m_failure.clear();
}

void frmWallthickness::failed(const QString& message)
{
    inputChanged();
    m_failure = message;
}

// The wall in its picture; one too wide for its box even in a smaller font
// is shown in the scientific picture rather than cut.
void frmWallthickness::showWall(double t)
{
    if (!fitText(lblMinWallVal, PictureText(t, "0.000")))
        fitText(lblMinWallVal, fromStd(FormatPicture(t, "0.000e+00")));
}

void frmWallthickness::cmdOK_Click()
{
    // A temperature still being typed gets its rules first.
    if (m_tempPending && applyTemperature() == TemperatureRead::AboveMaximum)
        return;
    if (txtTemp->text() != fromStd(std::string(ColumnTexts()[0])) && !readField(txtTemp))
        return;
    const std::optional<double> S = readField(txtSE);
    if (!S)
        return;
    const std::optional<double> P = readField(txtPress);
    if (!P)
        return;
    const std::optional<double> c = readField(txtCorrosion);
    if (!c)
        return;
    const std::optional<double> D = readField(txtPipeOD);
    if (!D)
        return;
    m_S = *S;
    const WallResult r = ComputeMinimumWall(*P, *D, m_S, m_Y, *c);
    if (!r.ok()) {
        failed(fromStd(r.error));
        StopBox(this, m_failure);
        switch (r.field) {
        case WallResult::Field::Stress: txtSE->setFocus(); break;
        case WallResult::Field::PipeOD: txtPipeOD->setFocus(); break;
        case WallResult::Field::Pressure: txtPress->setFocus(); break;
        case WallResult::Field::None: break;
        }
        return;
    }
    showWall(*r.wall);
    m_last = Calculation{lblMatlSelect->text(), txtTemp->text(), m_S, m_Y, *P, *c, *D, *r.wall, {}, {}};
    // The band of the chosen material's table the temperature fell in, and
    // whether the stress used is the table's there or one typed over it.
    if (const Material* m = chosenMaterial()) {
        const std::optional<TemperatureBand> band = temperatureBand(txtTemp->text());
        const std::optional<int> T = TemperatureFromText(txtTemp->text().toStdString());
        if (band && T) {
            const std::optional<StressLookup> table = StressAtTemperature(*m, lstMatl->currentRow(), *T);
            m_last->band = band->band;
            m_last->stressFrom = table && table->S == m_S ? band->columns
                                                          : QStringLiteral("none: the allowable stress was typed");
        }
    }
}

void frmWallthickness::cmdCancel_Click()
{
    close();
}

void frmWallthickness::txtPipeOD_GotFocus()
{
    OfferDefault(this, txtPipeOD, m_context.defaults.pipeOD, QStringLiteral("Enter Default Pipe OD?"), "#0.000");
}

void frmWallthickness::txtPress_GotFocus()
{
    OfferDefault(this, txtPress, m_context.defaults.pressure, QStringLiteral("Enter Default Pressure?"), "###0");
}

Report frmWallthickness::wallReport() const
{
    Report report;
    report.title = QStringLiteral("Wall Thickness");
    // The report describes the screen: without a wall that belongs to the
    // inputs shown, it prints those inputs and says why there is none.
    if (!m_last) {
        report.sections.push_back({QStringLiteral("Inputs"),
                                   {{QStringLiteral("Material Spec"), lblMatlSelect->text()},
                                    {QStringLiteral("Operating Temperature (deg. F)"), txtTemp->text()},
                                    {QStringLiteral("Allowable Stress (psi)"), txtSE->text()},
                                    {QStringLiteral("Operating Pressure (psi)"), txtPress->text()},
                                    {QStringLiteral("Corrosion Allowance (in.)"), txtCorrosion->text()},
                                    {QStringLiteral("Pipe Outside Diameter (in.)"), txtPipeOD->text()}}});
        report.notes << (m_failure.isEmpty()
                             ? QStringLiteral("No wall is shown for these inputs: press OK to compute the required wall.")
                             : QStringLiteral("No wall: these inputs were refused. ") + m_failure);
        return report;
    }
    const Calculation& k = *m_last;
    // The temperature as typed, and the band of the stress table it fell in.
    Report::Section material{QStringLiteral("Material"),
                             {{QStringLiteral("Material Spec"), k.material.isEmpty() ? QStringLiteral("(none chosen)") : k.material},
                              {QStringLiteral("Operating Temperature (deg. F)"), k.temperature}}};
    if (!k.band.isEmpty()) {
        material.rows.push_back({QStringLiteral("Temperature band (deg. F)"), k.band});
        material.rows.push_back({QStringLiteral("Stress from column (deg. F)"), k.stressFrom});
    }
    report.sections.push_back(material);
    report.sections.push_back({QStringLiteral("Design values"),
                               {{QStringLiteral("Allowable Stress S (psi)"), PictureText(k.S, "#0")},
                                {QStringLiteral("Coefficient Y"), PictureText(k.Y, "0.0")},
                                // As computed with, unrounded: a converted unit keeps its digits.
                                {QStringLiteral("Operating Pressure P (psi)"), QString::number(k.P, 'g', QLocale::FloatingPointShortest)},
                                {QStringLiteral("Corrosion Allowance c (in.)"), unroundedText(k.c, "0.000#")},
                                {QStringLiteral("Pipe Outside Diameter D (in.)"), unroundedText(k.D, "0.000")}}});
    report.sections.push_back({QStringLiteral("Result"),
                               {{QStringLiteral("Required Minimum Wall t (in.)"), lblMinWallVal->text()}}});
    report.notes << QStringLiteral("t = P D / (2 (S + Y P)) + c, the pressure design thickness for internal pressure "
                                   "(ASME B31.3 eq. 3a) plus the corrosion allowance.")
                 << QStringLiteral("S is the allowable stress as entered; where a longitudinal weld joint factor E "
                                   "applies, S is to include it (S E).");
    return report;
}

void frmWallthickness::Print_Click()
{
    PrintReportOrSay(this, wallReport());
}

} // namespace zentrova
