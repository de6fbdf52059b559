#include "shell/ListRows.h"

#include <QFontMetrics>
#include <QStyle>

namespace zentrova {

RowsList::RowsList(QWidget* parent)
    : QListWidget(parent)
{
    setUniformItemSizes(true);
}

void RowsList::reset()
{
    QListWidget::reset();
    if (count() == 0 && !uniformItemSizes())
        setUniformItemSizes(true); // an emptied list starts again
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
    check(0, count() - 1); // a list made narrower looks at its rows again
}

void RowsList::check(int first, int last)
{
    if (!uniformItemSizes() || first < 0)
        return;
    const QFontMetrics fm(font());
    // The room a row has: the list's inside, less a vertical scroll bar
    // that may come, less the margins the style puts round a row's text.
    const int room = contentsRect().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) - 16;
    for (int row = first; row <= last && row < count(); ++row) {
        const QListWidgetItem* it = item(row);
        const QString text = it->text();
        if (it->data(Qt::FontRole).isValid() || it->data(Qt::DecorationRole).isValid()
            || it->data(Qt::SizeHintRole).isValid() || text.contains(QLatin1Char('\n'))
            || text.contains(QChar::LineSeparator) || fm.horizontalAdvance(text) > room) {
            setUniformItemSizes(false);
            return;
        }
    }
}

} // namespace zentrova
