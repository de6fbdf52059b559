#include "shell/ListRows.h"
#include "shell/ToolWindow.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QAbstractButton>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <tuple>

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

// A list box handed out from the spares is a new one for its window: its
// parent, its place in the window's Tab order, its looks and its workings
// are those of a list made there and then. Spares are made again when asked,
// never handed out twice, and none are made or kept when switched off.
TEST(ListRows, SpareListsAreNewListsForTheirWindow)
{
    auto build = [](QWidget& window) {
        window.resize(260, 160);
        auto* before = new QPushButton(QStringLiteral("Before"), &window);
        before->setGeometry(5, 5, 70, 25);
        RowsList* list = NewRowsList(&window);
        list->setGeometry(80, 5, 120, 100);
        list->addItems({QStringLiteral("in"), QStringLiteral("ft"), QStringLiteral("mm")});
        auto* after = new QPushButton(QStringLiteral("After"), &window);
        after->setGeometry(5, 110, 70, 25);
        return std::tuple{before, list, after};
    };
    SetSpareLists(false);
    QWidget plainWindow;
    const auto [plainBefore, plainList, plainAfter] = build(plainWindow);
    EXPECT_EQ(SpareListCount(), 0);

    SetSpareLists(true);
    MakeSpareLists();
    ASSERT_EQ(SpareListCount(), 2);
    QWidget window;
    const auto [before, list, after] = build(window);
    EXPECT_EQ(SpareListCount(), 1); // one taken
    EXPECT_EQ(list->parentWidget(), &window);
    EXPECT_EQ(list->window(), &window);
    EXPECT_TRUE(list->objectName().isEmpty());
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->selectionMode(), plainList->selectionMode());
    EXPECT_TRUE(list->selectedItems().isEmpty());

    for (QWidget* w : {&plainWindow, &window}) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(window.grab().toImage(), plainWindow.grab().toImage());
    // The window's focus chain (Tab order) is the same: Before, the list and
    // its parts, After.
    auto chain = [](QWidget& w) {
        QStringList names;
        QWidget* at = &w;
        do {
            names << QString::fromLatin1(at->metaObject()->className()) + QLatin1Char(' ')
                         + (qobject_cast<QAbstractButton*>(at) ? qobject_cast<QAbstractButton*>(at)->text() : QString());
            at = at->nextInFocusChain();
        } while (at && at != &w);
        return names;
    };
    EXPECT_EQ(chain(window), chain(plainWindow));
    EXPECT_EQ(before->nextInFocusChain(), list);
    // It works as a list: keys move the current row and select it, as in the
    // list made there and then.
    for (QListWidget* l : std::initializer_list<QListWidget*>{plainList, list}) {
        l->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(l->window()));
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Down);
        QTest::keyClick(l, Qt::Key_Down);
    }
    EXPECT_EQ(list->currentRow(), plainList->currentRow());
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front()->text(), plainList->selectedItems().front()->text());
    EXPECT_GT(list->currentRow(), 0);

    // The spares are made up again, and a list given away is not among them.
    MakeSpareLists();
    EXPECT_EQ(SpareListCount(), 2);
    QWidget other;
    RowsList* next = NewRowsList(&other);
    EXPECT_NE(next, list);
    EXPECT_EQ(next->count(), 0);
    SetSpareLists(false);
    EXPECT_EQ(SpareListCount(), 0);
    MakeSpareLists();
    EXPECT_EQ(SpareListCount(), 0);
    SetSpareLists(true);
}

// Once a tool window has been painted, the spares it may have taken are made
// up again while the program is idle, not while the window is built.
TEST(ListRows, SparesAreMadeAfterAToolWindowIsPainted)
{
    SetSpareLists(false);
    SetSpareLists(true);
    ASSERT_EQ(SpareListCount(), 0);
    auto* window = new ToolWindow(QStringLiteral("frmTest"), QStringLiteral("Test"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    makeList(window->client(), QStringLiteral("lstTest"), QStringLiteral("Test"), 120, 120, 1500, 1500);
    EXPECT_EQ(SpareListCount(), 0); // none made while the window is built
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int k = 0; k < 200 && SpareListCount() < 2; ++k)
        QTest::qWait(10);
    EXPECT_EQ(SpareListCount(), 2);
    window->close();
}
