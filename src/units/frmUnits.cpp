#include "units/frmUnits.h"

#include "common/FileLookup.h"
#include "shell/AppContext.h"
#include "widgets/EnterPresses.h"
#include "widgets/FieldInput.h"
#include "widgets/Messages.h"
#include "widgets/WindowServices.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>


namespace zentrova {

namespace {

// The designed outer size [twips], and the list of every unit beside it:
// its panel starts at the right edge of the designed panel and reaches as
// low as the Parameter frame.
constexpr int kDesignedOuterW = 6150;
constexpr int kDesignedOuterH = 4935;
constexpr int kAllLeft = 6135;
constexpr int kAllWidth = 4095;

QString fromStd(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The row of the list's selected item, or none when nothing is selected
// (a current row without a selection does not count).
std::optional<int> selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    return list->row(items.front());
}

} // namespace

frmUnits::frmUnits(AppContext& context, QWidget* parent)
    : ToolWindow(QStringLiteral("frmUnits"), QStringLiteral("Units Conversion"), parent)
    , m_context(context)
{
    QWidget* c = client();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    c->setAutoFillBackground(true);

    pnlUnits = new QFrame(c);
    pnlUnits->setObjectName(QStringLiteral("pnlUnits"));
    pnlUnits->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlUnits->setLineWidth(1);
    placeTwips(pnlUnits, 0, 0, 6135, 2775);

    lblFromTitle = makeLabel(pnlUnits, QStringLiteral("lblFromTitle"), QStringLiteral("Existing Units:"), 240, 120, 1695, 255);
    lblToTitle = makeLabel(pnlUnits, QStringLiteral("lblToTitle"), QStringLiteral("Convert To:"), 3480, 120, 1695, 255);
    lstFromUnit = makeList(pnlUnits, QStringLiteral("lstFromUnit"), QStringLiteral("Existing Units"), 120, 360, 2055, 1590);
    lstToUnit = makeList(pnlUnits, QStringLiteral("lstToUnit"), QStringLiteral("Convert To"), 3480, 360, 2055, 1590);
    lblFromTitle->setBuddy(lstFromUnit);
    lblToTitle->setBuddy(lstToUnit);
    txtUnit = makeField(pnlUnits, QStringLiteral("txtUnit"), 840, 2040, 975, 285);
    txtUnit->setAccessibleName(QStringLiteral("Value to convert"));
    // A plain number: its unit is the one chosen in the first list.
    DeclareNumericField(txtUnit, QStringLiteral("Value to convert"));
    lblFrom = makeLabel(pnlUnits, QStringLiteral("lblFrom"), QString(), 1800, 2040, 3615, 615);
    lblFrom->setAccessibleName(QStringLiteral("Result"));
    lblFrom->setWordWrap(true);
    lblFrom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblFrom->setIndent(6);
    lblFrom->setTextInteractionFlags(Qt::TextSelectableByMouse);
    txtUnit->installEventFilter(this);
    lstFromUnit->installEventFilter(this);
    lstToUnit->installEventFilter(this);

    pnlPara = makeFrame(c, QStringLiteral("pnlPara"), QStringLiteral("Parameter"), 0, 2760, 5535, 2175);
    pnlPara->setAlignment(Qt::AlignHCenter);
    optLength = makeOption(pnlPara, QStringLiteral("optLength"), QStringLiteral("Length"), 240, 480, 975, 255);
    optArea = makeOption(pnlPara, QStringLiteral("optArea"), QStringLiteral("Area"), 240, 840, 975, 255);
    optVol = makeOption(pnlPara, QStringLiteral("optVol"), QStringLiteral("Volume"), 240, 1200, 975, 255);
    optMass = makeOption(pnlPara, QStringLiteral("optMass"), QStringLiteral("Mass"), 240, 1560, 855, 255);
    optTime = makeOption(pnlPara, QStringLiteral("optTime"), QStringLiteral("Time"), 1440, 480, 855, 255);
    optEnergy = makeOption(pnlPara, QStringLiteral("optEnergy"), QStringLiteral("Energy"), 1440, 840, 1095, 255);
    optPower = makeOption(pnlPara, QStringLiteral("optPower"), QStringLiteral("Power"), 1440, 1200, 975, 255);
    optForce = makeOption(pnlPara, QStringLiteral("optForce"), QStringLiteral("Force"), 2640, 480, 855, 255);
    optPress = makeOption(pnlPara, QStringLiteral("optPress"), QStringLiteral("Pressure"), 2640, 840, 1095, 255);
    optVel = makeOption(pnlPara, QStringLiteral("optVel"), QStringLiteral("Velocity"), 2640, 1200, 1095, 255);
    optFlow = makeOption(pnlPara, QStringLiteral("optFlow"), QStringLiteral("Flow"), 3960, 480, 855, 255);
    optTemp = makeOption(pnlPara, QStringLiteral("optTemp"), QStringLiteral("Temperature"), 3960, 840, 1455, 255);
    optDeg = makeOption(pnlPara, QStringLiteral("optDeg"), QStringLiteral("Angle"), 3960, 1200, 975, 255);

    cmdOK = makeButton(c, QStringLiteral("cmdOK"), QStringLiteral("OK"), 5520, 3240, 615, 495);
    cmdExit = makeButton(c, QStringLiteral("cmdExit"), QStringLiteral("Exit"), 5520, 3960, 615, 495);

    buildAllUnits();
    buildEditMenu();
    addHelpMenu(55);
    // The designed window, grown to the right by the list of every unit.
    setOuterSizeTwips(kDesignedOuterW + kAllWidth, kDesignedOuterH, true);

    // Lists, value, options and buttons in reading order. The options stand
    // together in the chain, so Tab enters the group at its selected option
    // (whichever it is), the arrow keys move within it and the next Tab
    // reaches OK.
    QWidget* order[] = {lstFromUnit, lstToUnit, txtUnit, optLength, optArea, optVol, optMass, optTime,
                        optEnergy, optPower, optForce, optPress, optVel, optFlow, optTemp, optDeg,
                        cmdOK, cmdExit, lstAllUnits};
    for (std::size_t k = 0; k + 1 < std::size(order); ++k)
        setTabOrder(order[k], order[k + 1]);
    // Enter on a focused button presses it, as Space does.
    cmdOK->setAutoDefault(true);
    cmdExit->setAutoDefault(true);

    connect(optLength, &QRadioButton::toggled, this, &frmUnits::optLength_Click);
    connect(optArea, &QRadioButton::toggled, this, &frmUnits::optArea_Click);
    connect(optVol, &QRadioButton::toggled, this, &frmUnits::optVol_Click);
    connect(optMass, &QRadioButton::toggled, this, &frmUnits::optMass_Click);
    connect(optTime, &QRadioButton::toggled, this, &frmUnits::optTime_Click);
    connect(optEnergy, &QRadioButton::toggled, this, &frmUnits::optEnergy_Click);
    connect(optPower, &QRadioButton::toggled, this, &frmUnits::optPower_Click);
    connect(optForce, &QRadioButton::toggled, this, &frmUnits::optForce_Click);
    connect(optPress, &QRadioButton::toggled, this, &frmUnits::optPress_Click);
    connect(optVel, &QRadioButton::toggled, this, &frmUnits::optVel_Click);
    connect(optFlow, &QRadioButton::toggled, this, &frmUnits::optFlow_Click);
    connect(optTemp, &QRadioButton::toggled, this, &frmUnits::optTemp_Click);
    connect(optDeg, &QRadioButton::toggled, this, &frmUnits::optDeg_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmUnits::cmdOK_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmUnits::cmdExit_Click);
    // Enter in the value field converts; Escape leaves the window.
    connect(txtUnit, &QLineEdit::returnPressed, this, &frmUnits::cmdOK_Click);
    // So does Enter in a unit list or on a category.
    for (QWidget* choice : std::initializer_list<QWidget*>{lstFromUnit, lstToUnit})
        RunOnEnter(choice, this, [this] { cmdOK_Click(); });
    for (QRadioButton* category : findChildren<QRadioButton*>())
        RunOnEnter(category, this, [this] { cmdOK_Click(); });
    // The result line and the list belong to the value, the units and the
    // category they were computed from: a change of any of them empties them.
    connect(txtUnit, &QLineEdit::textChanged, this, &frmUnits::clearResult);
    connect(lstFromUnit, &QListWidget::itemSelectionChanged, this, &frmUnits::clearResult);
    connect(lstToUnit, &QListWidget::itemSelectionChanged, this, &frmUnits::clearResult);

    Form_Load();
}

void frmUnits::Form_Load()
{
    CenterForm(this);
    {
        BusyPointer busy;
        m_file = ReadUnitsFile(FindDataFile(kUnitsFileName));
    }
    const std::string problem = UnitsFileProblem(m_file);
    if (!problem.empty())
        StopBox(this, QString::fromStdString(problem));
    optLength->setChecked(true); // fills the lists with the length units
    lstFromUnit->setFocus();
}

void frmUnits::buildAllUnits()
{
    pnlAll = new QFrame(client());
    pnlAll->setObjectName(QStringLiteral("pnlAll"));
    pnlAll->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlAll->setLineWidth(1);
    placeTwips(pnlAll, kAllLeft, 0, kAllWidth, kDesignedOuterH);
    lblAllTitle = makeLabel(pnlAll, QStringLiteral("lblAllTitle"), QStringLiteral("In Every Unit:"), 120, 120,
                            kAllWidth - 240, 255);
    lstAllUnits = new QTreeWidget(pnlAll);
    lstAllUnits->setObjectName(QStringLiteral("lstAllUnits"));
    lstAllUnits->setAccessibleName(QStringLiteral("In every unit"));
    placeTwips(lstAllUnits, 120, 360, kAllWidth - 240, kDesignedOuterH - 360 - 120);
    lblAllTitle->setBuddy(lstAllUnits);
    lstAllUnits->installEventFilter(this);
    lstAllUnits->setColumnCount(2);
    lstAllUnits->setHeaderLabels({QStringLiteral("Value"), QStringLiteral("Unit")});
    lstAllUnits->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    lstAllUnits->setRootIsDecorated(false);
    lstAllUnits->setUniformRowHeights(true);
    lstAllUnits->setSelectionMode(QAbstractItemView::SingleSelection);
    lstAllUnits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstAllUnits->header()->setSectionsMovable(false);
    lstAllUnits->header()->setStretchLastSection(true);
    // The value column holds the widest number a result can show
    // (-8.888888e-308) and its heading.
    const QFontMetrics fm = lstAllUnits->fontMetrics();
    const int numberW = std::max(fm.horizontalAdvance(QStringLiteral("-8.888888e-308")),
                                 lstAllUnits->header()->fontMetrics().horizontalAdvance(QStringLiteral("Value")));
    lstAllUnits->setColumnWidth(0, numberW + 2 * fm.horizontalAdvance(QLatin1Char('0')));
}

void frmUnits::buildEditMenu()
{
    Edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    Edit->setObjectName(QStringLiteral("Edit"));
    Copy = Edit->addAction(QStringLiteral("&Copy"));
    Copy->setObjectName(QStringLiteral("Copy"));
    Copy->setShortcut(QKeySequence::Copy);
    CopyAll = Edit->addAction(QStringLiteral("Copy &All"));
    CopyAll->setObjectName(QStringLiteral("CopyAll"));
    // The window has no Print menu: Close goes with the copy items.
    addCloseItem(Edit);
    connect(Copy, &QAction::triggered, this, &frmUnits::Copy_Click);
    connect(CopyAll, &QAction::triggered, this, &frmUnits::CopyAll_Click);
    Copy->setEnabled(false);
    CopyAll->setEnabled(false);
    // The same two in the context menus of the result line and the list.
    for (QWidget* w : {static_cast<QWidget*>(lblFrom), static_cast<QWidget*>(lstAllUnits)}) {
        w->addAction(Copy);
        w->addAction(CopyAll);
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

void frmUnits::clearLists()
{
    lstFromUnit->clear();
    lstToUnit->clear();
    clearResult();
}

void frmUnits::clearResult()
{
    lblFrom->clear();
    lstAllUnits->clear();
    m_all.clear();
    Copy->setEnabled(false);
    CopyAll->setEnabled(false);
}

void frmUnits::showResult(const QString& fromName, const QString& toName, double r,
                          const std::vector<UnitValue>& all, int toRow)
{
    lblFrom->setText(fromName + QStringLiteral(" = ") + QString::fromStdString(FormatResult(r)) + QStringLiteral(" ") +
                     toName);
    m_all = all;
    lstAllUnits->clear();
    QList<QTreeWidgetItem*> rows;
    for (const UnitValue& u : m_all) {
        auto* item = new QTreeWidgetItem;
        item->setText(1, QString::fromStdString(u.unit));
        if (u.value) {
            item->setText(0, QString::fromStdString(FormatResult(*u.value)));
        } else {
            item->setText(0, QStringLiteral("\u2013"));
            item->setToolTip(0, QString::fromStdString(u.message));
        }
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        rows.push_back(item);
    }
    lstAllUnits->addTopLevelItems(rows);
    if (toRow >= 0 && toRow < lstAllUnits->topLevelItemCount()) {
        QTreeWidgetItem* to = lstAllUnits->topLevelItem(toRow);
        lstAllUnits->setCurrentItem(to);
        lstAllUnits->scrollToItem(to);
    }
    Copy->setEnabled(true);
    CopyAll->setEnabled(true);
}

QString frmUnits::copyText() const
{
    QTreeWidgetItem* item = lstAllUnits->currentItem();
    const int row = item ? lstAllUnits->indexOfTopLevelItem(item) : -1;
    if (row < 0 || row >= int(m_all.size()) || !m_all[std::size_t(row)].value)
        return {};
    return QString::fromStdString(FormatResult(*m_all[std::size_t(row)].value));
}

QString frmUnits::copyAllText() const { return QString::fromStdString(EveryUnitText(m_all)); }

void frmUnits::Copy_Click()
{
    const QString text = copyText();
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
        return;
    }
    // A unit the value cannot be given in: said, and the clipboard kept.
    if (const QTreeWidgetItem* item = lstAllUnits->currentItem())
        showNotice(QStringLiteral("Nothing copied: no value in %1. %2")
                       .arg(item->text(1), item->toolTip(0)));
}

void frmUnits::CopyAll_Click()
{
    if (!m_all.empty())
        QGuiApplication::clipboard()->setText(copyAllText());
}

// Ctrl+C in the value field copies the field's selection; without one it is
// the window's Copy. In the lists it is always the window's: with nothing
// to copy it does nothing, rather than the list copying its current item.
bool frmUnits::eventFilter(QObject* watched, QEvent* event)
{
    const bool copyKey = (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
    if (copyKey && watched == txtUnit && event->type() == QEvent::ShortcutOverride && !txtUnit->hasSelectedText())
        return true; // not accepted: the window's shortcut runs
    if (copyKey && event->type() == QEvent::KeyPress
        && (watched == lstFromUnit || watched == lstToUnit || watched == lstAllUnits))
        return true;
    return ToolWindow::eventFilter(watched, event);
}

void frmUnits::fillFromTable(TableCategory category)
{
    m_unitCategory = CategoryKind::Table;
    m_currentTable.clear();
    clearLists();
    QStringList names;
    for (const UnitEntry& entry : m_file.table(category)) {
        m_currentTable.push_back(entry);
        names.push_back(QString::fromStdString(entry.name));
    }
    // Each list filled in one go: one insertion to lay out, not one per row.
    lstFromUnit->addItems(names);
    lstToUnit->addItems(names);
}

void frmUnits::fillWithNames(const std::string_view* names, int count)
{
    m_currentTable.clear();
    clearLists();
    QStringList texts;
    for (int k = 0; k < count; ++k)
        texts.push_back(fromStd(names[k]));
    lstFromUnit->addItems(texts);
    lstToUnit->addItems(texts);
}

void frmUnits::optLength_Click(bool checked) { if (checked) fillFromTable(TableCategory::Length); }
void frmUnits::optArea_Click(bool checked) { if (checked) fillFromTable(TableCategory::Area); }
void frmUnits::optVol_Click(bool checked) { if (checked) fillFromTable(TableCategory::Volume); }
void frmUnits::optMass_Click(bool checked) { if (checked) fillFromTable(TableCategory::Mass); }
void frmUnits::optTime_Click(bool checked) { if (checked) fillFromTable(TableCategory::Time); }
void frmUnits::optEnergy_Click(bool checked) { if (checked) fillFromTable(TableCategory::Energy); }
void frmUnits::optPower_Click(bool checked) { if (checked) fillFromTable(TableCategory::Power); }
void frmUnits::optForce_Click(bool checked) { if (checked) fillFromTable(TableCategory::Force); }
void frmUnits::optPress_Click(bool checked) { if (checked) fillFromTable(TableCategory::Pressure); }
void frmUnits::optVel_Click(bool checked) { if (checked) fillFromTable(TableCategory::Velocity); }
void frmUnits::optFlow_Click(bool checked) { if (checked) fillFromTable(TableCategory::Flow); }

void frmUnits::optTemp_Click(bool checked)
{
    if (!checked)
        return;
    m_unitCategory = CategoryKind::Temperature;
    fillWithNames(kTemperatureUnits, int(std::size(kTemperatureUnits)));
}

void frmUnits::optDeg_Click(bool checked)
{
    if (!checked)
        return;
    m_unitCategory = CategoryKind::Angle;
    fillWithNames(kAngleUnits, int(std::size(kAngleUnits)));
}

void frmUnits::cmdOK_Click()
{
    // One plain number by the field rule (a comma, trailing text or a unit
    // is refused naming the field), then zero and negative values are
    // refused in every category.
    const std::optional<double> typed = ReadFieldValue(this, txtUnit);
    if (!typed)
        return;
    const double v = *typed;
    if (!(v > 0.0)) {
        StopBox(this, QString::fromStdString(kEnterValue));
        txtUnit->setFocus();
        txtUnit->selectAll();
        return;
    }
    const std::optional<int> from = selectedRow(lstFromUnit);
    const std::optional<int> to = selectedRow(lstToUnit);
    if (!from || !to)
        return;
    const QString fromName = lstFromUnit->item(*from)->text();
    const QString toName = lstToUnit->item(*to)->text();

    ConversionResult result;
    std::vector<UnitValue> all;
    int toRow = *to;
    if (m_unitCategory == CategoryKind::Table) {
        if (m_file.status != DataFileReader::Status::Ok) {
            clearResult();
            StopBox(this, QString::fromStdString(UnitsFileProblem(m_file)));
            return;
        }
        if (*from >= int(m_currentTable.size()) || *to >= int(m_currentTable.size()))
            return;
        const UnitEntry& fromEntry = m_currentTable[std::size_t(*from)];
        result = ConvertTable(v, fromEntry, m_currentTable[std::size_t(*to)]);
        all = ConvertToEveryUnit(v, fromEntry, m_currentTable);
        // The list leaves out the blank lines of units the file did not supply.
        toRow = int(std::count_if(m_currentTable.begin(), m_currentTable.begin() + *to,
                                  [](const UnitEntry& e) { return !e.name.empty(); }));
    } else {
        result = ConvertScale(m_unitCategory, v, fromName.toStdString(), toName.toStdString());
        all = ConvertToEveryUnit(m_unitCategory, v, fromName.toStdString());
    }
    if (!result.ok()) {
        // An unknown unit or no category chosen says nothing; a refused
        // conversion says why.
        if (!result.message.empty()) {
            clearResult();
            StopBox(this, QString::fromStdString(result.message));
        }
        return;
    }
    showResult(fromName, toName, *result.value, all, toRow);
}

void frmUnits::cmdExit_Click() { close(); }

} // namespace zentrova
