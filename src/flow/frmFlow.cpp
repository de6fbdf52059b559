#include "flow/frmFlow.h"

#include "common/FieldReading.h"
#include "common/WholeNumber.h"
#include "flow/FlowAdvice.h"
#include "flow/FlowCalc.h"
#include "flow/FlowCountPanel.h"
#include "flow/FlowEntrancePanel.h"
#include "flow/FlowPopUps.h"
#include "flow/FlowReducerPanel.h"
#include "flow/FlowUserPanel.h"
#include "flow/FlowWidgets.h"
#include "flow/Resistance.h"
#include "flow/WaterIF97.h"
#include "flow/WaterProperties.h"
#include "shell/AppContext.h"
#include "widgets/EnterPresses.h"
#include "widgets/FieldInput.h"
#include "widgets/FocusNotifier.h"
#include "widgets/Label.h"
#include "widgets/Messages.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>

namespace zentrova {

namespace {

constexpr const char* kDefaultIDQuestion = "Enter Default Pipe ID?";

// Top of the row under the panels: the water pressure and source [twips].
constexpr int kWaterRowTop = 4065;

// The hottest temperature of the window's water table [F]; above it Water
// Properties turns to IAPWS-IF97.
constexpr double kWaterTableMaxF = 212.0;

// A menu item with its object name, run by a slot of the window.
template <typename Slot>
QAction* addItem(QMenu* menu, const char* caption, const char* name, frmFlow* window, Slot slot)
{
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromUtf8(name));
    QObject::connect(a, &QAction::triggered, window, slot);
    return a;
}

QMenu* addMenu(QMenuBar* bar, const char* caption, const char* name)
{
    QMenu* m = bar->addMenu(QString::fromUtf8(caption));
    m->setObjectName(QString::fromUtf8(name));
    return m;
}

} // namespace

frmFlow::frmFlow(AppContext& context, QWidget* parent)
    : ToolWindow(QStringLiteral("frmFlow"), QStringLiteral("Pressure Drop Calculator"), parent)
    , m_context(context)
{
    buildMenus();
    buildInputPanel();
    buildResultsPanel();
    buildPopUps();
    connectEmptying();
    setOuterSizeTwips(7305, 5160, true);
    move(twipsToPx(1530), twipsToPx(2700));

    // Opening: the water tables are built in; commercial steel is chosen
    // (its check mark first removed); no inlet and no outlet.
    m_roughActions[0]->setChecked(false);
    PipeRough_Click(0);
    txtPipeID->setFocus();
}


void frmFlow::buildMenus()
{
    addCloseItem(addPrintMenu());

    QMenu* edit = addMenu(menuBar(), "&Edit", "Edit");
    addItem(edit, "&Copy", "EditCopy", this, &frmFlow::EditCopy_Click)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    addItem(edit, "&Paste", "EditPaste", this, &frmFlow::EditPaste_Click)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    QAction* water = menuBar()->addAction(QStringLiteral("&Water Properties"));
    water->setObjectName(QStringLiteral("WatProp"));
    connect(water, &QAction::triggered, this, &frmFlow::WatProp_Click);

    QMenu* pipe = addMenu(menuBar(), "P&ipe Properties", "Pipe");
    QMenu* rough = pipe->addMenu(QStringLiteral("Pipe &Roughness..."));
    rough->setObjectName(QStringLiteral("PipeRough"));
    rough->menuAction()->setObjectName(QStringLiteral("PipeRough"));
    for (std::size_t i = 0; i < kRoughness.size(); ++i) {
        QAction* a = addItem(rough, kRoughness[i].caption, kRoughness[i].item, this, [this, i] { PipeRough_Click(int(i)); });
        a->setCheckable(true);
        m_roughActions[i] = a;
    }
    addItem(pipe, "&Friction Factor", "Friction", this, &frmFlow::Friction_Click);

    QMenu* ld = addMenu(menuBar(), "&L/D Values", "LDValues");
    addItem(ld, "&Valves...", "Valves", this, &frmFlow::Valves_Click);
    addItem(ld, "&Fittings...", "Fittings", this, &frmFlow::Fittings_Click);
    addItem(ld, "&User Values...", "LDValuesUser", this, &frmFlow::LDValuesUser_Click);

    QMenu* k = addMenu(menuBar(), "&K Values", "KValue");
    addItem(k, "&Entrance/Exit...", "KValuesEntExit", this, &frmFlow::KValuesEntExit_Click);
    addItem(k, "&Reducer...", "Reducer", this, &frmFlow::Reducer_Click);
    addItem(k, "&User Values...", "KValuesUser", this, &frmFlow::KValuesUser_Click);

    addHelpMenu(65, QStringLiteral("&Tranferring Data"), 20, QStringLiteral("HelpContents"),
                QStringLiteral("Transfer"));
}

void frmFlow::buildInputPanel()
{
    pnlInput = new QFrame(client());
    pnlInput->setObjectName(QStringLiteral("pnlInput"));
    pnlInput->setFrameShape(QFrame::Panel);
    pnlInput->setFrameShadow(QFrame::Raised);
    placeTwips(pnlInput, 360, 360, 3375, 3615);

    // Each field with its own unit and the picture a value typed in another
    // unit is shown in (the pictures the window itself writes the field in).
    struct Row {
        QLineEdit** field;
        const char* name;
        const char* label;
        const char* caption;
        const char* unit;
        const char* picture;
    };
    const Row rows[] = {
        {&txtPipeID, "txtPipeID", "lblPipeID", "Pipe ID (in.)", "in", "#0.000"},
        {&txtPipeLength, "txtPipeLength", "lblPipeLength", "Pipe Length (ft)", "ft", "0.0#"},
        {&txtTemp, "txtTemp", "lblTemp", "Temperature (F)", "F", nullptr}, // 4 digits: 68, 99.5
        {&txtSpVol, "txtSpVol", "lblPipeSpVol", "Sp. Vol (cu. ft/lb)", "ft3/lb", "0.00000"},
        {&txtViscosity, "txtViscosity", "lblViscosity", "Viscosity (cp)", "cP", "0.00"},
        {&txtFlowrate, "txtFlowrate", "lblFlowrate", "Flowrate (gpm)", "gpm", "0.0#"},
        {&txtFrictionfactor, "txtFrictionfactor", "lblFrictionfactor", "Friction factor", "", nullptr},
    };
    int top = 360;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        QLabel* caption = makeLabel(pnlInput, QString::fromUtf8(r.label), QString::fromUtf8(r.caption), 360, top, 1680, kFlowRowHeight);
        *r.field = makeField(pnlInput, QString::fromUtf8(r.name), 2040, top, 975, kFlowRowHeight);
        (*r.field)->setAccessibleName(caption->text());
        DeclareNumericField(*r.field, caption->text(), r.unit, r.picture);
        m_inputUnits[i] = r.unit;
        caption->setBuddy(*r.field);
        trackFocus(*r.field);
        connect(*r.field, &QLineEdit::returnPressed, this, &frmFlow::cmdPipeOK_Click);
        m_inputs[i] = *r.field;
        top += 360;
    }
    cmdPipeOK = makeButton(pnlInput, QStringLiteral("cmdPipeOK"), QStringLiteral("OK"), 600, 3000, 735, 375);
    cmdExit = makeButton(pnlInput, QStringLiteral("cmdExit"), QStringLiteral("Exit"), 1920, 3000, 735, 375);
    connect(cmdPipeOK, &QPushButton::clicked, this, &frmFlow::cmdPipeOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmFlow::cmdExit_Click);
    connectFocusIn(txtPipeID, this, [this] { offerDefaultID(txtPipeID); });

    // Under the input panel, in line with its fields: the pressure of the
    // water above the table's 212 F, and beside it, under the results, the
    // source of the specific volume and viscosity shown. In the tab order
    // the pressure follows the temperature.
    QLabel* caption = makeLabel(client(), QStringLiteral("lblPressure"), QStringLiteral("Pressure (psig)"), 720,
                                kWaterRowTop, 1680, kFlowRowHeight);
    txtPressure = makeField(client(), QStringLiteral("txtPressure"), 2400, kWaterRowTop, 975, kFlowRowHeight);
    txtPressure->setAccessibleName(caption->text());
    txtPressure->setPlaceholderText(QStringLiteral("saturation"));
    txtPressure->setToolTip(QStringLiteral("Used by Water Properties above 212 F; empty: the saturation pressure"));
    DeclareNumericField(txtPressure, caption->text(), "psi", "0.0#");
    caption->setBuddy(txtPressure);
    trackFocus(txtPressure);
    connect(txtPressure, &QLineEdit::returnPressed, this, &frmFlow::cmdPipeOK_Click);
    QWidget::setTabOrder(txtTemp, txtPressure);
    QWidget::setTabOrder(txtPressure, txtSpVol);

    // Two lines' room: "IAPWS-IF97 liquid at 2383.2 psig (saturation)" is
    // wider than the results panel above it.
    lblWaterSource = makeLabel(client(), QStringLiteral("lblWaterSource"), QString(), 3720, kWaterRowTop + 30, 3135,
                               2 * kFlowRowHeight - 60);
    lblWaterSource->setWordWrap(true);
    lblWaterSource->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblWaterSource->setAccessibleName(QStringLiteral("Water properties source"));
}

void frmFlow::buildResultsPanel()
{
    pnlResults = makeFrame(client(), QStringLiteral("pnlResults"), QStringLiteral("Results"), 3720, 360, 3135, 3615);
    struct Row {
        Label** result;
        const char* name;
        const char* label;
        const char* caption;
        int captionTop;
        int top;
    };
    const Row rows[] = {
        {&lblLDValuesnum, "lblLDValuesnum", "lblLDValues", "L/D Values", 600, 600},
        {&lblKValuesnum, "lblKValuesnum", "lblKValues", "K Values", 960, 960},
        {&lblLeffnum, "lblLeffnum", "lblLeff", "Total Effective Length (ft)", 1320, 1440},
        {&lblRenum, "lblRenum", "lblRe", "Reynolds Number", 1920, 1920},
        {&lblVelocitynum, "lblVelocitynum", "lblVelocity", "Velocity (ft/sec)", 2280, 2280},
        {&lblPipeDPnum, "lblPipeDPnum", "lblPipeDP", "Pipe DP (psid)", 2640, 2640},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        const bool twoLines = r.top != r.captionTop; // the caption starts a line higher
        QLabel* caption = makeLabel(pnlResults, QString::fromUtf8(r.label), QString::fromUtf8(r.caption), 120,
                                    r.captionTop, 1740, twoLines ? 2 * kFlowRowHeight - 30 : kFlowRowHeight);
        caption->setWordWrap(twoLines);
        *r.result = makeResult(pnlResults, QString::fromUtf8(r.name), 1920, r.top, 855);
        (*r.result)->setAccessibleName(caption->text());
        m_results[i] = *r.result;
    }
    // Advice on the velocity and Reynolds number shown, in the room under the
    // last result: up to three lines across the panel.
    lblAdvice = makeLabel(pnlResults, QStringLiteral("lblAdvice"), QString(), 120, 2955, 2895, 615);
    lblAdvice->setWordWrap(true);
    lblAdvice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAdvice->setAccessibleName(QStringLiteral("Advice"));
    connect(lblVelocitynum, &Label::textChanged, this, &frmFlow::showAdvice);
    connect(lblRenum, &Label::textChanged, this, &frmFlow::showAdvice);

    // A change of either shown total empties the effective length and the
    // pressure drop computed from it.
    connect(lblLDValuesnum, &Label::textChanged, this, &frmFlow::lblLDValuesnum_Change);
    connect(lblKValuesnum, &Label::textChanged, this, &frmFlow::lblLDValuesnum_Change);
}

// The pop-up panels, in the order they stack, and what drives them.
void frmFlow::buildPopUps()
{
    m_valves = new FlowCountPanel(client(), kValveKinds, kValvePanelLayout);
    m_fittings = new FlowCountPanel(client(), kFittingKinds, kFittingPanelLayout);
    m_userLDPanel = new FlowUserPanel(client(), kUserLDPanelText);
    m_userKPanel = new FlowUserPanel(client(), kUserKPanelText);
    m_entrance = new FlowEntrancePanel(client(), txtPipeID);
    m_reducer = new FlowReducerPanel(client());

    // Hidden until their menu item opens them.
    for (QWidget* p : popUpPanels())
        p->hide();
    m_popUps = new FlowPopUps(*this, txtPipeID);
    for (FlowCountPanel* p : {m_valves, m_fittings}) {
        m_popUps->add(p->panel(), true);
        for (QLineEdit* f : p->fields())
            connect(f, &QLineEdit::returnPressed, this, [this, p] { cmdCountOK_Click(p); });
        connect(p->okButton(), &QPushButton::clicked, this, [this, p] { cmdCountOK_Click(p); });
        connect(p->closeButton(), &QPushButton::clicked, this, [this, p] { m_popUps->hide(p->panel()); });
    }
    const std::pair<FlowUserPanel*, void (frmFlow::*)()> users[] = {
        {m_userLDPanel, &frmFlow::cmdUserLDOK_Click}, {m_userKPanel, &frmFlow::cmdUserKOK_Click}};
    for (const auto& [p, ok] : users) {
        m_popUps->add(p->panel(), true);
        connect(p->okButton(), &QPushButton::clicked, this, ok);
        connect(p->field(), &QLineEdit::returnPressed, this, ok);
        connect(p->closeButton(), &QPushButton::clicked, this, [this, p = p] { m_popUps->hide(p->panel()); });
    }
    // The entrance/exit panel closes only by its OK, which takes the choices.
    m_popUps->add(m_entrance->panel(), false);
    connect(m_entrance->okButton(), &QPushButton::clicked, this, &frmFlow::cmdPipeEntOK_Click);
    // Enter on an option of a panel presses its OK, as Enter in its fields does.
    for (QRadioButton* option : m_entrance->panel()->findChildren<QRadioButton*>())
        RunOnEnter(option, this, [this] { cmdPipeEntOK_Click(); });
    for (QRadioButton* option : m_reducer->panel()->findChildren<QRadioButton*>())
        RunOnEnter(option, this, [this] { cmdReducerOK_Click(); });

    m_popUps->add(m_reducer->panel(), true);
    for (QLineEdit* d : {m_reducer->smallDiameter(), m_reducer->largeDiameter()}) {
        trackFocus(d);
        connectFocusIn(d, this, [this, d] { offerDefaultID(d); });
    }
    for (QLineEdit* f : m_reducer->fields())
        connect(f, &QLineEdit::returnPressed, this, &frmFlow::cmdReducerOK_Click);
    connect(m_reducer->okButton(), &QPushButton::clicked, this, &frmFlow::cmdReducerOK_Click);
    connect(m_reducer->closeButton(), &QPushButton::clicked, this, [this] { m_popUps->hide(m_reducer->panel()); });
    connect(m_reducer->clearButton(), &QPushButton::clicked, this, &frmFlow::cmdReducerClear_Click);
    // No inlet and no outlet at first.
    m_entrance->chooseNone();
}

// What a change of each input's text empties, by the user or by the window
// itself; emptying a field is a change of that field in turn. Writing the
// same text again is no change.
void frmFlow::connectEmptying()
{
    struct Row {
        QLineEdit* changed;
        std::vector<QLineEdit*> fields;
        std::vector<Label*> results;
    };
    const Row rows[] = {
        {txtPipeID, {txtFrictionfactor}, {lblLeffnum, lblRenum, lblVelocitynum, lblPipeDPnum}},
        {txtPipeLength, {}, {lblLeffnum, lblPipeDPnum}},
        {txtTemp, {txtFrictionfactor, txtSpVol, txtViscosity}, {lblLeffnum, lblRenum, lblPipeDPnum}},
        {txtSpVol, {txtFrictionfactor}, {lblLeffnum, lblRenum, lblPipeDPnum}},
        {txtViscosity, {txtFrictionfactor}, {lblLeffnum, lblRenum, lblPipeDPnum}},
        {txtFlowrate, {txtFrictionfactor}, {lblRenum, lblVelocitynum, lblPipeDPnum}},
        {txtFrictionfactor, {}, {lblLeffnum, lblRenum, lblPipeDPnum}},
    };
    for (const Row& r : rows) {
        connect(r.changed, &QLineEdit::textChanged, this, [this, fields = r.fields, results = r.results] {
            m_lastRefusal.clear();
            for (QLineEdit* f : fields)
                f->clear();
            for (Label* l : results)
                l->setText(QString());
        });
    }
    // The pressure counts only for properties IAPWS-IF97 gave; the table's
    // are for saturated water whatever the pressure.
    connect(txtPressure, &QLineEdit::textChanged, this, [this] {
        m_lastRefusal.clear();
        if (m_waterSource == WaterIf97) {
            txtSpVol->clear();
            txtViscosity->clear();
        }
    });
    // A specific volume or viscosity typed, or emptied, no longer comes
    // from where the source line says.
    for (QLineEdit* f : {txtSpVol, txtViscosity})
        connect(f, &QLineEdit::textChanged, this, [this] {
            if (!m_fillingWater)
                setWaterSource(NoWaterSource);
        });
    // A flush inlet's K follows the inside diameter it is computed from; the
    // panel closes only by its OK, so while it is closed its choices are the
    // accepted ones and the entrance/exit K is taken again.
    connect(txtPipeID, &QLineEdit::textChanged, this, [this] {
            if (m_entrance->pipeIDChanged() && m_entrance->panel()->isHidden()) {
            m_entExitK = m_entrance->entranceExitK();
            showKTotal(kKTotalPicture);
        }
    });
}

// The nine fields whose focus copy and paste follow. In the field that has
// the name, the window's own Copy and Paste shortcuts win over the field's,
// so they act on its whole text.
void frmFlow::trackFocus(QLineEdit* field)
{
    connectFocusIn(field, this, [this, field] { field_GotFocus(field); });
    field->installEventFilter(this);
}

bool frmFlow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && watched == m_focusedField) {
        const QKeySequence seq(static_cast<QKeyEvent*>(event)->keyCombination());
        if (seq == QKeySequence(Qt::CTRL | Qt::Key_C) || seq == QKeySequence(Qt::CTRL | Qt::Key_V))
            return true; // not accepted: the menu's shortcut runs
    }
    return ToolWindow::eventFilter(watched, event);
}

// Tab and Shift+Tab keep to the open panel the focus is in, so the fields
// it covers are never typed into unseen.
bool frmFlow::focusNextPrevChild(bool next)
{
    return m_popUps->focusNextPrev(next) || ToolWindow::focusNextPrevChild(next);
}

QString frmFlow::focusedFieldName() const { return m_focusedField ? m_focusedField->objectName() : QString(); }

std::int16_t frmFlow::valveLDTotal() const
{
    return m_valves->total();
}

std::int16_t frmFlow::fittingLDTotal() const
{
    return m_fittings->total();
}

// ---- Calculation command -------------------------------------------------

// Reads the fields in their order on screen by the field rule: the first
// refused text is said (naming its field) and nothing is read further.
bool frmFlow::readFields(std::initializer_list<std::pair<QLineEdit*, double*>> fields)
{
    for (const auto& [field, into] : fields) {
        if (!PeekFieldValue(field)) {
            m_lastRefusal = fieldRefusal(field);
            // A field behind an open panel is named, not given the focus:
            // nothing is typed into it unseen.
            if (popUpOpen()) {
                RefusalBox(this, m_lastRefusal);
                return false;
            }
        }
        // Also shows a typed unit's value in the field's own unit.
        const std::optional<double> v = ReadFieldValue(this, field);
        if (!v)
            return false;
        *into = *v;
    }
    return true;
}

QString frmFlow::fieldRefusal(const QLineEdit* field) const
{
    const auto at = std::find(m_inputs.begin(), m_inputs.end(), field);
    const std::string_view unit = field == txtPressure ? std::string_view("psi")
                                  : at == m_inputs.end() ? std::string_view()
                                                         : m_inputUnits[std::size_t(at - m_inputs.begin())];
    const std::string text = field->text().toStdString();
    const FieldReading reading = unit.empty() ? ReadPlainField(text) : ReadField(text, unit);
    return QString::fromStdString(FieldReadingMessage(field->accessibleName().toStdString(), text, reading,
                                                      unit.empty() ? nullptr : &FieldUnit(unit)));
}

std::array<QWidget*, 6> frmFlow::popUpPanels() const
{
    return {m_valves->panel(), m_fittings->panel(), m_userLDPanel->panel(),
            m_userKPanel->panel(), m_entrance->panel(), m_reducer->panel()};
}

bool frmFlow::popUpOpen() const
{
    for (const QWidget* p : popUpPanels())
        if (!p->isHidden())
            return true;
    return false;
}

void frmFlow::refuse(const QString& message)
{
    m_lastRefusal = message;
    StopBox(this, message);
}

void frmFlow::cmdPipeOK_Click()
{
    PressureDropInputs in;
    if (!readFields({{txtPipeID, &in.d}, {txtPipeLength, &in.L}, {txtSpVol, &in.spVol}, {txtViscosity, &in.mu},
                     {txtFlowrate, &in.Q}, {txtFrictionfactor, &in.f}}))
        return;
    in.K = TotalK(m_entExitK, m_reducerK, m_userK);
    // The effective length takes the valves and fittings, not the user L/D.
    in.LD = static_cast<std::int16_t>(valveLDTotal() + fittingLDTotal());
    const PressureDropResult r = RunPressureDrop(in);
    if (!r.ok) {
        refuse(QString::fromStdString(r.message));
        return;
    }
    m_lastRefusal.clear();
    showVelocityAndReynolds(r.velocity, r.reynolds);
    lblLeffnum->setText(FittedText(lblLeffnum, r.effectiveLength, kEffectiveLengthPicture));
    lblPipeDPnum->setText(FittedText(lblPipeDPnum, r.pressureDrop, "###0.00"));
    // Empty totals read as none; showing them keeps the pressure drop.
    m_fillingTotals = true;
    if (lblLDValuesnum->text().isEmpty())
        lblLDValuesnum->setText(QStringLiteral("0"));
    if (lblKValuesnum->text().isEmpty())
        lblKValuesnum->setText(QStringLiteral("0.0"));
    m_fillingTotals = false;
}

void frmFlow::cmdExit_Click() { close(); }

void frmFlow::showVelocityAndReynolds(double velocity, double reynolds)
{
    m_shownVelocity = velocity;
    m_shownReynolds = reynolds;
    lblVelocitynum->setText(FittedText(lblVelocitynum, velocity, "##0.0"));
    lblRenum->setText(FittedText(lblRenum, reynolds, "0.00e+00"));
    showAdvice();
}

// Advice on what is shown, judged as shown (a velocity of 2.96 ft/s reads
// 3.0 and is not advised on): an emptied velocity or Reynolds number is not
// judged. Advice only; nothing is refused.
QString frmFlow::adviceText() const
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const std::string advice =
        FlowAdvice(lblVelocitynum->text().isEmpty() ? none : AsShown(m_shownVelocity, "##0.0"),
                   lblRenum->text().isEmpty() ? none : AsShown(m_shownReynolds, "0.00e+00"));
    return advice.empty() ? QString() : QStringLiteral("Advice: ") + QString::fromStdString(advice) + QLatin1Char('.');
}

void frmFlow::showAdvice() { lblAdvice->setText(adviceText()); }

void frmFlow::lblLDValuesnum_Change()
{
    if (m_fillingTotals)
        return;
    m_lastRefusal.clear();
    lblLeffnum->setText(QString());
    lblPipeDPnum->setText(QString());
}

// ---- Focus, copy, paste, default offer -----------------------------------

void frmFlow::field_GotFocus(QLineEdit* field) { m_focusedField = field; }

void frmFlow::offerDefaultID(QLineEdit* field)
{
    OfferDefault(this, field, m_context.defaults.pipeID, QString::fromUtf8(kDefaultIDQuestion), "#0.000");
}

void frmFlow::EditCopy_Click()
{
    QGuiApplication::clipboard()->setText(m_focusedField ? m_focusedField->text() : QString());
}

void frmFlow::EditPaste_Click()
{
    if (m_focusedField)
        m_focusedField->setText(QGuiApplication::clipboard()->text());
}

// ---- Roughness, water properties, friction factor ------------------------

void frmFlow::PipeRough_Click(int index)
{
    if (index < 0 || index >= int(kRoughness.size()))
        return;
    for (QAction* a : m_roughActions)
        a->setChecked(false);
    m_roughActions[index]->setChecked(true);
    m_roughnessIndex = index;
    m_roughness = kRoughness[index].inches();
    txtFrictionfactor->clear();
}

// From 32 to 212 F the built-in table; above it liquid water by
// IAPWS-IF97 at the pressure typed, or at the saturation pressure when none
// is. Below 32 F the table's refusal stands.
void frmFlow::WatProp_Click()
{
    double T = 0.0;
    if (!readFields({{txtTemp, &T}}))
        return;
    if (T > kWaterTableMaxF) {
        fillIf97Water(T);
        return;
    }
    const auto water = WaterProperties(T);
    if (!water) {
        refuse(QStringLiteral("Temperature outside database range (32-212)"));
        return;
    }
    m_fillingWater = true;
    txtViscosity->setText(PictureText(water->viscosity, "0.00"));
    txtSpVol->setText(PictureText(water->specificVolume, "0.00000"));
    m_fillingWater = false;
    m_waterTemperature = txtTemp->text().trimmed();
    setWaterSource(WaterTable);
}

void frmFlow::fillIf97Water(double T)
{
    const bool saturated = txtPressure->text().trimmed().isEmpty();
    double psig = 0.0;
    if (!saturated && !readFields({{txtPressure, &psig}}))
        return;
    const LiquidWaterResult water = saturated ? SaturatedLiquidWaterProperties(T) : LiquidWaterProperties(psig, T);
    if (!water.ok()) {
        refuse(QString::fromStdString(water.message));
        return;
    }
    // Three decimals of viscosity: hot water's is small (0.132 cP at
    // 400 F), and two would be several per cent off.
    m_fillingWater = true;
    txtViscosity->setText(PictureText(water.viscosity, "0.000"));
    txtSpVol->setText(PictureText(water.specificVolume, "0.00000"));
    m_fillingWater = false;
    m_waterTemperature = txtTemp->text().trimmed();
    m_waterPressure = water.pressure;
    m_waterSaturated = saturated;
    setWaterSource(WaterIf97);
}

// The source line beside the values, with the formulations in its tip.
void frmFlow::setWaterSource(WaterSource source)
{
    m_waterSource = source;
    QString text, tip;
    switch (source) {
    case NoWaterSource:
        break;
    case WaterTable:
        text = QStringLiteral("Water table, 32-212 F");
        tip = QStringLiteral("Specific volume and viscosity interpolated in the built-in water table");
        break;
    case WaterIf97:
        text = QStringLiteral("IAPWS-IF97 liquid at %1 psig%2")
                   .arg(PictureText(m_waterPressure, "0.0"), m_waterSaturated ? QStringLiteral(" (saturation)") : QString());
        tip = QStringLiteral("Specific volume: IAPWS-IF97 region 1; viscosity: IAPWS 2008");
        break;
    }
    lblWaterSource->setText(text);
    lblWaterSource->setToolTip(tip);
}

// The source for the printed sheet; empty when the values were typed.
QString frmFlow::waterSourceReport() const
{
    switch (m_waterSource) {
    case NoWaterSource:
        return {};
    case WaterTable:
        return QStringLiteral("built-in table (32-212 F) at %1 F").arg(m_waterTemperature);
    case WaterIf97:
        return QStringLiteral("liquid water at %1 F and %2 psig%3: specific volume by IAPWS-IF97 region 1, "
                              "viscosity by IAPWS 2008")
            .arg(m_waterTemperature, PictureText(m_waterPressure, "0.0"),
                 m_waterSaturated ? QStringLiteral(" (the saturation pressure)") : QString());
    }
    return {};
}

void frmFlow::Friction_Click()
{
    double d = 0.0, spVol = 0.0, Q = 0.0, mu = 0.0;
    if (!readFields({{txtPipeID, &d}, {txtSpVol, &spVol}, {txtViscosity, &mu}, {txtFlowrate, &Q}}))
        return;
    const FrictionResult r = FrictionFactor(d, spVol, Q, mu, m_roughness);
    if (!r.ok()) {
        refuse(QString::fromStdString(r.message));
        // A failed check empties the factor; when the iteration gave up or
        // the numbers are out of reach nothing changes.
        if (r.status == FrictionResult::Status::BadInput)
            txtFrictionfactor->clear();
        return;
    }
    showVelocityAndReynolds(r.velocity, r.reynolds);
    txtFrictionfactor->setText(PictureText(r.factor, "0.00##"));
}

// ---- L/D totals ------------------------------------------------------------

void frmFlow::Valves_Click()
{
    m_valves->showAccepted();
    m_popUps->show(m_valves->panel(), m_valves->firstField());
}

void frmFlow::Fittings_Click()
{
    m_fittings->showAccepted();
    m_popUps->show(m_fittings->panel(), m_fittings->firstField());
}

void frmFlow::LDValuesUser_Click()
{
    m_userLDPanel->field()->setText(PictureText(m_userLDTotal, "##0"));
    m_popUps->show(m_userLDPanel->panel(), m_userLDPanel->field());
}

void frmFlow::cmdCountOK_Click(FlowCountPanel* panel)
{
    const FlowCountPanel* other = panel == m_valves ? m_fittings : m_valves;
    if (panel->accept(other->total(), m_userLDTotal))
        showLDTotal();
}

void frmFlow::cmdUserLDOK_Click()
{
    QLineEdit* field = m_userLDPanel->field();
    const std::optional<double> typed = ReadFieldValue(this, field);
    if (!typed)
        return;
    const auto value = ToInt16(*typed);
    if (!value) {
        StopBox(this, QStringLiteral("User L/D Total: the value must be a whole number from -32768 to 32767"));
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        return;
    }
    if (!SumLD(valveLDTotal(), fittingLDTotal(), *value)) {
        StopBox(this, QString::fromUtf8(kLDTotalRangeMessage));
        return;
    }
    m_userLDTotal = *value;
    field->setText(PictureText(m_userLDTotal, "##0"));
    showLDTotal();
}

void frmFlow::showLDTotal()
{
    const auto total = SumLD(valveLDTotal(), fittingLDTotal(), m_userLDTotal);
    lblLDValuesnum->setText(FittedText(lblLDValuesnum, total.value_or(0), "###0"));
}

// ---- K totals --------------------------------------------------------------

void frmFlow::showKTotal(const char* picture)
{
    lblKValuesnum->setText(FittedText(lblKValuesnum, TotalK(m_entExitK, m_reducerK, m_userK), picture));
}

void frmFlow::KValuesEntExit_Click()
{
    QWidget* inlet = m_entrance->redraw();
    m_popUps->show(m_entrance->panel(), inlet);
}

void frmFlow::cmdPipeEntOK_Click()
{
    if (!m_entrance->confirm())
        return;
    m_entExitK = m_entrance->entranceExitK();
    showKTotal(kKTotalPicture);
    m_popUps->hide(m_entrance->panel());
}

void frmFlow::Reducer_Click()
{
    m_reducer->open();
    m_popUps->show(m_reducer->panel(), m_reducer->firstOption());
}

void frmFlow::cmdReducerOK_Click()
{
    if (const auto k = m_reducer->computeK()) {
        m_reducerK = *k;
        showKTotal(kKTotalPicture);
    }
}

void frmFlow::cmdReducerClear_Click()
{
    m_reducer->clear();
    m_reducerK = 0.0;
    m_popUps->hide(m_reducer->panel());
    showKTotal("#0.00");
}

void frmFlow::KValuesUser_Click()
{
    m_userKPanel->field()->setText(PictureText(m_userK, "0.0##"));
    m_popUps->show(m_userKPanel->panel(), m_userKPanel->field());
}

void frmFlow::cmdUserKOK_Click()
{
    QLineEdit* field = m_userKPanel->field();
    const std::optional<double> typed = ReadFieldValue(this, field);
    if (!typed)
        return;
    const double k = *typed;
    if (!UserKFits(m_entExitK, m_reducerK, k)) {
        StopBox(this, QStringLiteral("User K: the value is too large"));
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        return;
    }
    m_userK = k;
    showKTotal(kKTotalPicture);
}

// ---- Print ----------------------------------------------------------------

Report frmFlow::buildReport() const
{
    Report r;
    r.title = QStringLiteral("Pressure Drop Calculator");
    Report::Section inputs{QStringLiteral("Inputs"), {}};
    for (const QLineEdit* f : m_inputs)
        inputs.rows.push_back({f->accessibleName(), f->text()});
    if (const QString water = waterSourceReport(); !water.isEmpty())
        inputs.rows.push_back({QStringLiteral("Water properties"), water});
    inputs.rows.push_back({QStringLiteral("Pipe roughness"), QString::fromUtf8(kRoughness[m_roughnessIndex].caption)
                                                                 + QStringLiteral(", e = ") + PictureText(m_roughness, "0.0####")
                                                                 + QStringLiteral(" in.")});
    r.sections.push_back(inputs);
    r.sections.push_back(m_valves->reportSection(QStringLiteral("Valves (count, L/D each)"), QStringLiteral("Valve L/D total")));
    Report::Section fittings =
        m_fittings->reportSection(QStringLiteral("Fittings (count, L/D each)"), QStringLiteral("Fitting L/D total"));
    fittings.rows.push_back({QStringLiteral("User L/D total (shown in the L/D total only)"), PictureText(m_userLDTotal, "##0")});
    r.sections.push_back(fittings);

    Report::Section k{QStringLiteral("Resistance coefficients (K)"), m_entrance->reportRows()};
    k.rows.push_back({QStringLiteral("Entrance/exit K (last OK)"), PictureText(m_entExitK, "0.00")});
    k.rows.push_back(m_reducer->reportRow(m_reducerK));
    k.rows.push_back({QStringLiteral("User K"), PictureText(m_userK, "0.00")});
    r.sections.push_back(k);

    Report::Section results{QStringLiteral("Results"), {}};
    for (const Label* l : m_results)
        results.rows.push_back({l->accessibleName(), l->text()});
    r.sections.push_back(results);
    if (m_waterSource == WaterIf97)
        r.sources = ToolSources(objectName())
                    << QStringLiteral("Water above 212 F: IAPWS R7-97(2012), industrial formulation IAPWS-IF97, "
                                      "regions 1 and 4; viscosity IAPWS R12-08 (IAPWS 2008), industrial form");
    r.notes << QStringLiteral("Darcy method; Colebrook friction factor. Effective length = (K / f + L/D of valves "
                              "and fittings) x d / 12 + L.");
    // A refused case prints its inputs (above, as they stand) and what
    // refused it; the results shown are only those that belong to them.
    if (const QString advice = adviceText(); !advice.isEmpty())
        r.notes << advice;
    if (!m_lastRefusal.isEmpty())
        r.notes << QStringLiteral("The last command was refused: ") + m_lastRefusal;
    if (lblPipeDPnum->text().isEmpty())
        r.notes << (m_lastRefusal.isEmpty()
                        ? QStringLiteral("No pressure drop shown: press OK after the last change of the inputs.")
                        : QStringLiteral("No pressure drop is shown for these inputs."));
    return r;
}

void frmFlow::Print_Click() { PrintReportOrSay(this, buildReport()); }

} // namespace zentrova
