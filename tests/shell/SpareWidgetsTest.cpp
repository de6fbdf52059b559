#include "shell/FieldInput.h"
#include "shell/ListRows.h"
#include "shell/SpareWidgets.h"
#include "shell/ToolWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QListWidget>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <tuple>

using namespace zentrova;

namespace {
// The window's pixels, shown and drawn as the active window (the window
// shown last is the active one otherwise, and only it draws its focus).
QImage activeGrab(QWidget& w)
{
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    return w.grab().toImage();
}
} // namespace

// A list box handed out from the spares is a new one for its window: its
// parent, its place in the window's Tab order, its looks and its workings
// are those of a list made there and then. Spares are made again when asked,
// never handed out twice, and none are made or kept when switched off.
TEST(SpareWidgets, SpareListsAreNewListsForTheirWindow)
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
    SetSpareWidgets(false);
    QWidget plainWindow;
    const auto [plainBefore, plainList, plainAfter] = build(plainWindow);
    EXPECT_EQ(SpareWidgetCounts().lists, 0);

    SetSpareWidgets(true);
    MakeSpareWidgets();
    ASSERT_EQ(SpareWidgetCounts().lists, 2);
    QWidget window;
    const auto [before, list, after] = build(window);
    EXPECT_EQ(SpareWidgetCounts().lists, 1); // one taken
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
    MakeSpareWidgets();
    EXPECT_EQ(SpareWidgetCounts().lists, 2);
    QWidget other;
    RowsList* next = NewRowsList(&other);
    EXPECT_NE(next, list);
    EXPECT_EQ(next->count(), 0);
    SetSpareWidgets(false);
    EXPECT_EQ(SpareWidgetCounts().lists, 0);
    MakeSpareWidgets();
    EXPECT_EQ(SpareWidgetCounts().lists, 0);
    SetSpareWidgets(true);
}

// Once a tool window has been painted, the spares it may have taken are made
// up again while the program is idle, not while the window is built.
TEST(SpareWidgets, SparesAreMadeAfterAToolWindowIsPainted)
{
    SetSpareWidgets(false);
    SetSpareWidgets(true);
    ASSERT_EQ(SpareWidgetCounts().lists, 0);
    auto* window = new ToolWindow(QStringLiteral("frmTest"), QStringLiteral("Test"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    makeList(window->client(), QStringLiteral("lstTest"), QStringLiteral("Test"), 120, 120, 1500, 1500);
    makeField(window->client(), QStringLiteral("txtTest"), 120, 1700, 1500, 285);
    EXPECT_EQ(SpareWidgetCounts().lists, 0); // none made while the window is built
    EXPECT_EQ(SpareWidgetCounts().fields, 0);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int k = 0; k < 200 && SpareWidgetCounts().lists < 2; ++k)
        QTest::qWait(10);
    EXPECT_EQ(SpareWidgetCounts().lists, 2);
    EXPECT_EQ(SpareWidgetCounts().fields, 8);
    EXPECT_EQ(SpareWidgetCounts().options, 13);
    EXPECT_EQ(SpareWidgetCounts().labels, 16);
    EXPECT_EQ(SpareWidgetCounts().buttons, 4);
    EXPECT_EQ(SpareWidgetCounts().menus, 7);
    // The next window's list box and field are among them.
    auto* next = new ToolWindow(QStringLiteral("frmNext"), QStringLiteral("Next"));
    next->setAttribute(Qt::WA_DeleteOnClose);
    makeList(next->client(), QStringLiteral("lstNext"), QStringLiteral("Next"), 120, 120, 1500, 1500);
    makeField(next->client(), QStringLiteral("txtNext"), 120, 1700, 1500, 285);
    EXPECT_EQ(SpareWidgetCounts().lists, 1);
    EXPECT_EQ(SpareWidgetCounts().fields, 7);
    next->close();
    window->close();
}

// A field handed out from the spares is a new one too: typed into, read as
// a number with its unit, in its place in the Tab order, drawn the same as
// a field made there and then.
TEST(SpareWidgets, SpareFieldsAreNewFieldsForTheirWindow)
{
    auto build = [](QWidget& window) {
        window.resize(260, 120);
        auto* before = new QPushButton(QStringLiteral("Before"), &window);
        before->setGeometry(5, 5, 70, 25);
        QLineEdit* field = NewLineEdit(&window);
        field->setGeometry(80, 5, 120, 22);
        DeclareNumericField(field, QStringLiteral("Pipe ID"), "in", "0.000");
        auto* after = new QPushButton(QStringLiteral("After"), &window);
        after->setGeometry(5, 60, 70, 25);
        return std::tuple{before, field, after};
    };
    SetSpareWidgets(false);
    QWidget plainWindow;
    const auto [plainBefore, plainField, plainAfter] = build(plainWindow);
    SetSpareWidgets(true);
    MakeSpareWidgets();
    const int spares = SpareWidgetCounts().fields;
    ASSERT_GT(spares, 0);
    QWidget window;
    const auto [before, field, after] = build(window);
    EXPECT_EQ(SpareWidgetCounts().fields, spares - 1);
    EXPECT_EQ(field->parentWidget(), &window);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(field->isEnabled() && !field->isReadOnly());
    for (QWidget* w : {&plainWindow, &window}) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    EXPECT_EQ(window.grab().toImage(), plainWindow.grab().toImage());
    EXPECT_EQ(before->nextInFocusChain(), field);
    EXPECT_EQ(field->nextInFocusChain(), after);
    for (QLineEdit* f : std::initializer_list<QLineEdit*>{plainField, field}) {
        f->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f->window()));
        f->setFocus();
        QTest::keyClicks(f, QStringLiteral("25.4 mm"));
        QTest::keyClick(f, Qt::Key_Tab);
    }
    EXPECT_EQ(field->text(), plainField->text());
    EXPECT_EQ(PeekFieldValue(field, 0), PeekFieldValue(plainField, 0));
    ASSERT_TRUE(PeekFieldValue(field, 0).has_value());
    EXPECT_NEAR(*PeekFieldValue(field, 0), 1.0, 1e-12);
    // Each drawn as the active window, with its focus on After.
    EXPECT_EQ(activeGrab(window), activeGrab(plainWindow));
    EXPECT_EQ(after->hasFocus(), true);
}

// Option buttons, labels and push buttons handed out from the spares are new
// ones for their window too: drawn the same, in the same Tab order, and
// working the same from the keyboard (a label's access key moves to its
// field, option buttons take their access keys and arrows, a push button
// its Space), as ones made there and then.
TEST(SpareWidgets, SpareButtonsAndLabelsAreNewOnesForTheirWindow)
{
    struct Built {
        QLabel* label;
        QLineEdit* field;
        QRadioButton* metric;
        QRadioButton* imperial;
        QPushButton* ok;
        int* clicks;
    };
    auto build = [](QWidget& window, int* clicks) {
        window.resize(300, 140);
        QLabel* label = NewLabel(&window);
        label->setText(QStringLiteral("&Size"));
        label->setGeometry(5, 5, 60, 22);
        QLineEdit* field = NewLineEdit(&window);
        field->setGeometry(70, 5, 100, 22);
        label->setBuddy(field);
        QRadioButton* metric = NewOptionButton(&window);
        metric->setText(QStringLiteral("&Metric"));
        metric->setGeometry(5, 35, 100, 22);
        metric->setChecked(true);
        QRadioButton* imperial = NewOptionButton(&window);
        imperial->setText(QStringLiteral("&Imperial"));
        imperial->setGeometry(5, 60, 100, 22);
        QPushButton* ok = NewPushButton(&window);
        ok->setText(QStringLiteral("&OK"));
        ok->setGeometry(200, 100, 80, 28);
        QObject::connect(ok, &QPushButton::clicked, [clicks] { ++*clicks; });
        return Built{label, field, metric, imperial, ok, clicks};
    };
    SetSpareWidgets(false);
    int plainClicks = 0, spareClicks = 0;
    QWidget plainWindow;
    const Built plain = build(plainWindow, &plainClicks);
    SetSpareWidgets(true);
    MakeSpareWidgets();
    const SpareCounts before = SpareWidgetCounts();
    ASSERT_GE(before.options, 2);
    ASSERT_GE(before.labels, 1);
    ASSERT_GE(before.buttons, 1);
    QWidget window;
    const Built spare = build(window, &spareClicks);
    const SpareCounts after = SpareWidgetCounts();
    EXPECT_EQ(after.options, before.options - 2);
    EXPECT_EQ(after.labels, before.labels - 1);
    EXPECT_EQ(after.buttons, before.buttons - 1);
    for (QWidget* w : {static_cast<QWidget*>(spare.label), static_cast<QWidget*>(spare.metric),
                       static_cast<QWidget*>(spare.imperial), static_cast<QWidget*>(spare.ok)}) {
        EXPECT_EQ(w->parentWidget(), &window);
        EXPECT_TRUE(w->objectName().isEmpty());
    }
    for (QWidget* w : {&plainWindow, &window}) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    // Each drawn as the active window.
    EXPECT_EQ(activeGrab(window), activeGrab(plainWindow));
    EXPECT_EQ(spare.field->nextInFocusChain(), spare.metric);
    EXPECT_EQ(spare.metric->nextInFocusChain(), spare.imperial);
    EXPECT_EQ(spare.imperial->nextInFocusChain(), spare.ok);

    // The same keys in each window; after each step both windows agree.
    struct Step {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Step steps[] = {
        {"Alt+S moves to the field", Qt::Key_S, Qt::AltModifier},
        {"Alt+I picks Imperial", Qt::Key_I, Qt::AltModifier},
        {"Up goes back to Metric", Qt::Key_Up, Qt::NoModifier},
        {"Tab goes on to OK", Qt::Key_Tab, Qt::NoModifier},
        {"Space presses OK", Qt::Key_Space, Qt::NoModifier},
    };
    for (const Built* b : {&plain, &spare}) {
        b->label->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(b->label->window()));
        b->metric->setFocus();
    }
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        for (const Built* b : {&plain, &spare}) {
            QWidget* w = b->label->window();
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        }
        auto focusIndex = [](const Built& b) {
            const QWidget* at = b.label->window()->focusWidget();
            const QWidget* parts[] = {b.field, b.metric, b.imperial, b.ok};
            for (int k = 0; k < 4; ++k)
                if (parts[k] == at)
                    return k;
            return -1;
        };
        EXPECT_EQ(focusIndex(spare), focusIndex(plain));
        EXPECT_EQ(spare.metric->isChecked(), plain.metric->isChecked());
        EXPECT_EQ(spare.imperial->isChecked(), plain.imperial->isChecked());
        EXPECT_EQ(spareClicks, plainClicks);
    }
    EXPECT_EQ(plainClicks, 1); // the steps did what they say
    EXPECT_TRUE(plain.metric->isChecked());
    EXPECT_EQ(activeGrab(window), activeGrab(plainWindow));
}

// A menu handed out from the spares is a new pop-up menu of its menu bar or
// menu: a window of its own, titled, opened from the keyboard and working as
// one made by the menu bar there and then, submenus as well.
TEST(SpareWidgets, SpareMenusAreNewMenusOfTheirMenuBar)
{
    struct Built {
        QMenu* file;
        QMenu* sub;
        int* picked;
    };
    auto build = [](QMainWindow& window, bool spare, int* picked) {
        window.resize(300, 160);
        QMenu* file = spare ? NewMenuIn(window.menuBar(), QStringLiteral("&File"))
                            : window.menuBar()->addMenu(QStringLiteral("&File"));
        QMenu* sub = spare ? NewMenuIn(file, QStringLiteral("&More")) : file->addMenu(QStringLiteral("&More"));
        QAction* open = sub->addAction(QStringLiteral("&Open"));
        QObject::connect(open, &QAction::triggered, [picked] { ++*picked; });
        window.setCentralWidget(new QWidget);
        return Built{file, sub, picked};
    };
    int plainPicked = 0, sparePicked = 0;
    QMainWindow plainWindow;
    const Built plain = build(plainWindow, false, &plainPicked);
    MakeSpareWidgets();
    const int spares = SpareWidgetCounts().menus;
    ASSERT_GE(spares, 2);
    QMainWindow window;
    const Built spare = build(window, true, &sparePicked);
    EXPECT_EQ(SpareWidgetCounts().menus, spares - 2);
    for (const Built* b : {&plain, &spare}) {
        SCOPED_TRACE(b == &plain ? "made there and then" : "spare");
        EXPECT_EQ(b->file->parentWidget(), b == &plain ? plainWindow.menuBar() : window.menuBar());
        EXPECT_EQ(b->sub->parentWidget(), b->file);
        EXPECT_TRUE(b->file->isWindow());
        EXPECT_TRUE(b->sub->isWindow());
        EXPECT_EQ(b->file->windowType(), Qt::Popup);
        EXPECT_EQ(b->file->title(), QStringLiteral("&File"));
        EXPECT_EQ(b->sub->menuAction()->menu(), b->sub);
    }
    EXPECT_EQ(window.menuBar()->actions(), QList<QAction*>{spare.file->menuAction()});
    EXPECT_EQ(spare.file->actions(), QList<QAction*>{spare.sub->menuAction()});
    EXPECT_EQ(activeGrab(window), activeGrab(plainWindow));
    // Alt+F opens File, Right opens More, Enter picks Open.
    for (const Built* b : {&plain, &spare}) {
        QWidget* w = b->file->parentWidget()->window();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_F, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return b->file->isVisible(); }));
        QTest::keyClick(b->file, Qt::Key_Right);
        ASSERT_TRUE(QTest::qWaitFor([&] { return b->sub->isVisible(); }));
        QTest::keyClick(b->sub, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !b->file->isVisible(); }));
    }
    EXPECT_EQ(plainPicked, 1);
    EXPECT_EQ(sparePicked, 1);
}
