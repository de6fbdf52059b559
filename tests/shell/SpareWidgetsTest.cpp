#include "shell/FieldInput.h"
#include "shell/ListRows.h"
#include "shell/SpareWidgets.h"
#include "shell/ToolWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <tuple>

using namespace zentrova;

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
    EXPECT_EQ(SpareListCount(), 0);

    SetSpareWidgets(true);
    MakeSpareWidgets();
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
    MakeSpareWidgets();
    EXPECT_EQ(SpareListCount(), 2);
    QWidget other;
    RowsList* next = NewRowsList(&other);
    EXPECT_NE(next, list);
    EXPECT_EQ(next->count(), 0);
    SetSpareWidgets(false);
    EXPECT_EQ(SpareListCount(), 0);
    MakeSpareWidgets();
    EXPECT_EQ(SpareListCount(), 0);
    SetSpareWidgets(true);
}

// Once a tool window has been painted, the spares it may have taken are made
// up again while the program is idle, not while the window is built.
TEST(SpareWidgets, SparesAreMadeAfterAToolWindowIsPainted)
{
    SetSpareWidgets(false);
    SetSpareWidgets(true);
    ASSERT_EQ(SpareListCount(), 0);
    auto* window = new ToolWindow(QStringLiteral("frmTest"), QStringLiteral("Test"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    makeList(window->client(), QStringLiteral("lstTest"), QStringLiteral("Test"), 120, 120, 1500, 1500);
    makeField(window->client(), QStringLiteral("txtTest"), 120, 1700, 1500, 285);
    EXPECT_EQ(SpareListCount(), 0); // none made while the window is built
    EXPECT_EQ(SpareFieldCount(), 0);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int k = 0; k < 200 && SpareListCount() < 2; ++k)
        QTest::qWait(10);
    EXPECT_EQ(SpareListCount(), 2);
    EXPECT_EQ(SpareFieldCount(), 8);
    // The next window's list box and field are among them.
    auto* next = new ToolWindow(QStringLiteral("frmNext"), QStringLiteral("Next"));
    next->setAttribute(Qt::WA_DeleteOnClose);
    makeList(next->client(), QStringLiteral("lstNext"), QStringLiteral("Next"), 120, 120, 1500, 1500);
    makeField(next->client(), QStringLiteral("txtNext"), 120, 1700, 1500, 285);
    EXPECT_EQ(SpareListCount(), 1);
    EXPECT_EQ(SpareFieldCount(), 7);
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
    const int spares = SpareFieldCount();
    ASSERT_GT(spares, 0);
    QWidget window;
    const auto [before, field, after] = build(window);
    EXPECT_EQ(SpareFieldCount(), spares - 1);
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
    auto activeGrab = [](QWidget& w) {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w.grab().toImage();
    };
    EXPECT_EQ(activeGrab(window), activeGrab(plainWindow));
    EXPECT_EQ(after->hasFocus(), true);
}
