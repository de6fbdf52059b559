#pragma once
#include <QListWidget>

namespace zentrova {

// A list box that lays its rows out as one size while every row is a single
// line of text that fits its width: it then measures one row instead of
// each one (for a list of units or materials, most of what showing it
// costs), and draws the very same pixels. A row of more lines, with a font,
// picture or size of its own, or too wide for the list, makes it measure
// each row again, so that its sideways scroll bar still comes when needed;
// an emptied list starts again.
class RowsList : public QListWidget {
    Q_OBJECT
public:
    explicit RowsList(QWidget* parent = nullptr);

    void reset() override;

protected:
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    void dataChanged(const QModelIndex& from, const QModelIndex& to, const QList<int>& roles = QList<int>()) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Measures each row from now on when one of rows first..last does not
    // fit the one-size rule.
    void check(int first, int last);
    // The same when the widest row measured no longer fits.
    void checkRoom();
    int room() const;

    // The widest row text measured since the list was last emptied; rows
    // changed or taken away since are still counted, which can only make
    // the list measure each row sooner.
    int m_widest = 0;
};

} // namespace zentrova
