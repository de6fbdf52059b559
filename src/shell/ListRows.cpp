#include "shell/ListRows.h"

#include "shell/CellText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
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
    // The list's inside, less a vertical scroll bar where one is shown or
    // will be (the rows, one size, taller than the inside), less the margins
    // the style puts round a row's text and a pixel either way for rounding.
    const QRect inside = contentsRect();
    bool bar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn || verticalScrollBar()->isVisible();
    if (!bar && count() > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const int rowHeight = itemDelegate()->sizeHint(option, model()->index(0, 0)).height();
        bar = verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && qint64(rowHeight) * count() > inside.height();
    }
    const int textMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return inside.width() - (bar ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0)
           - 2 * textMargin - 2;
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

} // namespace zentrova
