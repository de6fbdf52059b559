#include "shell/ListRows.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>

namespace zentrova {

namespace {

// Watches the list's rows as they come and change.
class RowWatcher : public QObject {
public:
    explicit RowWatcher(QListWidget* list)
        : QObject(list)
        , m_list(list)
    {
        list->setUniformItemSizes(true);
        QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { check(first, last); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& from, const QModelIndex& to) { check(from.row(), to.row()); });
        // An emptied list starts again.
        connect(model, &QAbstractItemModel::modelReset, this, [this] { restart(); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
            if (m_list->count() == 0)
                restart();
        });
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A list made narrower looks at its rows again.
        if (watched == m_list && event->type() == QEvent::Resize && m_list->uniformItemSizes())
            check(0, m_list->count() - 1);
        return QObject::eventFilter(watched, event);
    }

private:
    void restart()
    {
        if (!m_list->uniformItemSizes())
            m_list->setUniformItemSizes(true);
    }

    // The room a row has: the list's inside, less a vertical scroll bar
    // that may come, less the margins the style puts round a row's text.
    int room() const
    {
        const int bar = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
        return m_list->contentsRect().width() - bar - 16;
    }

    void check(int first, int last)
    {
        if (!m_list->uniformItemSizes() || first < 0)
            return;
        const QFontMetrics fm(m_list->font());
        const int width = room();
        for (int row = first; row <= last && row < m_list->count(); ++row) {
            const QListWidgetItem* item = m_list->item(row);
            const QString text = item->text();
            // A row with a font, a picture or a size of its own is measured on its own.
            if (item->data(Qt::FontRole).isValid() || item->data(Qt::DecorationRole).isValid()
                || item->data(Qt::SizeHintRole).isValid() || text.contains(QLatin1Char('\n'))
                || text.contains(QChar::LineSeparator) || fm.horizontalAdvance(text) > width) {
                m_list->setUniformItemSizes(false);
                return;
            }
        }
    }

    QListWidget* m_list;
};

} // namespace

void UniformRowsWhileTheyFit(QListWidget* list)
{
    if (list)
        new RowWatcher(list);
}

} // namespace zentrova
