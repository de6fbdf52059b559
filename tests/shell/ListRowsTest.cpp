#include "shell/ListRows.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

using namespace zentrova;

namespace {

// A shown list of the given rows, with or without the one-size rule, and
// what it draws.
struct ShownList {
    std::unique_ptr<QListWidget> made;
    QListWidget& list;
    ShownList(const QStringList& rows, bool uniformWhileTheyFit, const std::function<void(QListWidget&)>& then = {})
        : made(uniformWhileTheyFit ? new RowsList : new QListWidget)
        , list(*made)
    {
        list.resize(150, 120);
        list.addItems(rows);
        list.setCurrentRow(int(rows.size()) - 1);
        if (then)
            then(list);
        list.show();
        QApplication::processEvents();
    }
    QImage drawn() { return list.grab().toImage(); }
};

} // namespace

// Rows that all fit are laid out as one size and drawn exactly as a list
// that measures every row; a row that does not fit (too wide, two lines,
// changed to a long text) makes the list measure each row again, with the
// same sideways scroll bar as a plain list; an emptied list starts again.
TEST(ListRows, OneSizeWhileEveryRowFits)
{
    const QStringList units = {QStringLiteral("in"), QStringLiteral("Inches"), QStringLiteral("Millimeters"),
                               QStringLiteral("Miles (statute)"), QStringLiteral("m"), QStringLiteral("Nautical miles"),
                               QStringLiteral("Feet"), QStringLiteral("Yards"), QStringLiteral("Microns")};
    const QString wide = QStringLiteral("A very long unit name that cannot fit the list at all");
    struct Case {
        const char* name;
        QStringList rows;
        std::function<void(QListWidget&)> then;
        bool uniform;
    };
    const Case cases[] = {
        {"rows that fit", units, {}, true},
        {"a wide row first", QStringList{wide} + units, {}, false},
        {"a wide row last", units + QStringList{wide}, {}, false},
        {"a row of two lines", units + QStringList{QStringLiteral("two\nlines")}, {}, false},
        {"a row changed to a long text", units, [&](QListWidget& l) { l.item(2)->setText(wide); }, false},
        {"a wide row, then the list emptied and filled again", units + QStringList{wide},
         [&](QListWidget& l) {
             l.clear();
             l.addItems(units);
             l.setCurrentRow(3);
         },
         true},
    };
    for (const Case& c : cases) {
        ShownList kept(c.rows, true, c.then);
        ShownList plain(c.rows, false, c.then);
        EXPECT_EQ(kept.list.uniformItemSizes(), c.uniform) << c.name;
        EXPECT_EQ(kept.drawn(), plain.drawn()) << c.name;
        EXPECT_EQ(kept.list.horizontalScrollBar()->maximum(), plain.list.horizontalScrollBar()->maximum()) << c.name;
    }
    // A list made narrower than its rows measures each row again.
    ShownList narrowed(units, true);
    narrowed.list.resize(40, 120);
    QApplication::processEvents();
    EXPECT_FALSE(narrowed.list.uniformItemSizes());
}

// At the edge of the rule: narrow lists of short rows (a size list), one
// pixel at a time across the width where the widest row stops fitting, with
// all rows in view and with a vertical scroll bar, tall and short. Each is
// drawn as a list that measures every row, with the same scroll bars.
TEST(ListRows, NarrowListsAtTheEdgeOfTheRule)
{
    const QStringList sizes = {QStringLiteral("1/2"),   QStringLiteral("3/4"), QStringLiteral("1"),
                               QStringLiteral("1-1/4"), QStringLiteral("1-1/2"), QStringLiteral("2"),
                               QStringLiteral("2-1/2"), QStringLiteral("3"), QStringLiteral("3-1/2"),
                               QStringLiteral("4"),     QStringLiteral("5"), QStringLiteral("24")};
    int uniform = 0, measured = 0;
    for (const int height : {300, 120, 60})
        for (int width = 20; width <= 64; ++width) {
            auto sized = [&](QListWidget& l) { l.resize(width, height); };
            ShownList kept(sizes, true, sized);
            ShownList plain(sizes, false, sized);
            const std::string what = std::to_string(width) + " x " + std::to_string(height);
            EXPECT_EQ(kept.drawn(), plain.drawn()) << what;
            EXPECT_EQ(kept.list.horizontalScrollBar()->maximum(), plain.list.horizontalScrollBar()->maximum())
                << what;
            EXPECT_EQ(kept.list.verticalScrollBar()->isVisible(), plain.list.verticalScrollBar()->isVisible()) << what;
            (kept.list.uniformItemSizes() ? uniform : measured) += 1;
            // The same with the lists sized before they are filled, as
            // windows place their lists.
            RowsList keptFirst;
            QListWidget plainFirst;
            for (QListWidget* l : std::initializer_list<QListWidget*>{&keptFirst, &plainFirst}) {
                l->resize(width, height);
                l->addItems(sizes);
                l->setCurrentRow(int(sizes.size()) - 1);
                l->show();
            }
            QApplication::processEvents();
            EXPECT_EQ(keptFirst.grab().toImage(), plainFirst.grab().toImage()) << what << ", sized first";
            EXPECT_EQ(keptFirst.horizontalScrollBar()->maximum(), plainFirst.horizontalScrollBar()->maximum())
                << what << ", sized first";
            (keptFirst.uniformItemSizes() ? uniform : measured) += 1;
        }
    // Both sides of the edge were seen.
    EXPECT_GT(uniform, 10);
    EXPECT_GT(measured, 10);
}
