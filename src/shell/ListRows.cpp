#include "shell/ListRows.h"

#include "shell/CellText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QPointer>
#include <QStyle>
#include <algorithm>

namespace zentrova {

namespace {

// The width of a row's text in a font, kept by font and text: the same
// lists are filled with the same texts each time a window opens, and
// measuring a text means shaping it. `font` stands for the font and the
// device's resolution.
int textWidth(const QFontMetrics& fm, quint64 font, const QString& text)
{
    static QHash<quint64, QHash<QString, int>> widths;
    static int count = 0;
    QHash<QString, int>& inFont = widths[font];
    if (const auto it = inFont.constFind(text); it != inFont.constEnd())
        return *it;
    if (count >= 4096) {
        widths.clear(); // many lists of many texts: start again
        count = 0;
    }
    const int w = fm.horizontalAdvance(text);
    widths[font].insert(text, w);
    ++count;
    return w;
}

} // namespace

RowsList::RowsList(QWidget* parent)
    : QListWidget(parent)
{
    setUniformItemSizes(true);
}

void RowsList::reset()
{
    QListWidget::reset();
    if (count() == 0) {
        m_widest = 0;
        if (!uniformItemSizes())
            setUniformItemSizes(true); // an emptied list starts again
    }
}

void RowsList::rowsInserted(const QModelIndex& parent, int first, int last)
{
    QListWidget::rowsInserted(parent, first, last);
    check(first, last);
}

void RowsList::dataChanged(const QModelIndex& from, const QModelIndex& to, const QList<int>& roles)
{
    QListWidget::dataChanged(from, to, roles);
    check(from.row(), to.row());
}

void RowsList::resizeEvent(QResizeEvent* e)
{
    QListWidget::resizeEvent(e);
    checkRoom(); // a list made narrower looks at its widest row again
}

void RowsList::changeEvent(QEvent* e)
{
    QListWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        m_widest = 0;
        check(0, count() - 1);
    }
}

int RowsList::room() const
{
    // The list's inside, less a vertical scroll bar that may come, less the
    // margins the style puts round a row's text.
    return contentsRect().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) - 16;
}

void RowsList::checkRoom()
{
    if (uniformItemSizes() && m_widest > room())
        setUniformItemSizes(false);
}

void RowsList::check(int first, int last)
{
    if (!uniformItemSizes() || first < 0)
        return;
    const QFont f = font();
    const QFontMetrics fm(f);
    const quint64 fontKey = (quint64(quint32(FontId(f))) << 32) | quint32(qRound(fm.fontDpi() * 16));
    for (int row = first; row <= last && row < count(); ++row) {
        const QListWidgetItem* it = item(row);
        const QString text = it->text();
        if (it->data(Qt::FontRole).isValid() || it->data(Qt::DecorationRole).isValid()
            || it->data(Qt::SizeHintRole).isValid() || text.contains(QLatin1Char('\n'))
            || text.contains(QChar::LineSeparator)) {
            setUniformItemSizes(false);
            return;
        }
        m_widest = std::max(m_widest, textWidth(fm, fontKey, text));
    }
    checkRoom();
}

namespace {

constexpr int kSpareLists = 2;

struct Spares {
    bool on = true;
    QWidget* holder = nullptr; // never shown; deleted as the application ends
    QList<QPointer<RowsList>> lists;
};

Spares& spares()
{
    static Spares s;
    return s;
}

void dropSpares()
{
    Spares& s = spares();
    delete s.holder; // and the spares with it
    s.holder = nullptr;
    s.lists.clear();
}

} // namespace

RowsList* NewRowsList(QWidget* parent)
{
    Spares& s = spares();
    while (s.on && !s.lists.isEmpty()) {
        const QPointer<RowsList> spare = s.lists.takeFirst();
        if (!spare)
            continue;
        spare->setParent(parent);
        return spare;
    }
    return new RowsList(parent);
}

void MakeSpareLists()
{
    Spares& s = spares();
    if (!s.on || !qApp || QCoreApplication::closingDown())
        return;
    if (!s.holder) {
        s.holder = new QWidget;
        s.holder->setObjectName(QStringLiteral("SpareLists"));
        s.holder->setAttribute(Qt::WA_DontShowOnScreen);
        qAddPostRoutine(dropSpares);
    }
    while (s.lists.size() < kSpareLists)
        s.lists.append(new RowsList(s.holder));
}

void SetSpareLists(bool on)
{
    spares().on = on;
    if (!on)
        dropSpares();
}

int SpareListCount() { return int(spares().lists.size()); }

} // namespace zentrova
