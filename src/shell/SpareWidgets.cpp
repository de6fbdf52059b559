#include "shell/SpareWidgets.h"

#include "shell/ListRows.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace zentrova {

namespace {

// Spares of one kind, as many as the windows that use most take at a time.
template <class W>
struct Kind {
    int wanted;
    QList<QPointer<W>> kept{};
};

struct Spares {
    bool on = true;
    QWidget* holder = nullptr; // never shown; deleted as the application ends
    Kind<RowsList> lists{2};        // units, wall
    Kind<QLineEdit> fields{8};      // pressure drop
    Kind<QRadioButton> options{13}; // units, flange
    Kind<QLabel> labels{16};        // flange, wall; pressure drop takes more
    Kind<QPushButton> buttons{4};   // pressure drop's shown ones
    Kind<QMenu> menus{7};           // pressure drop

    template <class F>
    void forEachKind(F f)
    {
        f(lists);
        f(fields);
        f(options);
        f(labels);
        f(buttons);
        f(menus);
    }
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
    s.forEachKind([](auto& kind) { kind.kept.clear(); });
}

// The first spare still there, given to `parent`, or a new one when there is
// none (none are kept while spares are switched off).
template <class W>
W* take(Kind<W>& kind, QWidget* parent)
{
    while (!kind.kept.isEmpty()) {
        const QPointer<W> spare = kind.kept.takeFirst();
        if (!spare)
            continue;
        spare->setParent(parent, spare->windowFlags()); // a menu stays a pop-up window
        return spare;
    }
    return new W(parent);
}

template <class W>
void makeUp(Kind<W>& kind, QWidget* holder)
{
    kind.kept.removeAll(nullptr);
    while (kind.kept.size() < kind.wanted) {
        W* spare = new W(holder);
        kind.kept.append(spare);
        // Made now rather than at the widget's first change in its window.
        QAccessible::queryAccessibleInterface(spare);
    }
}

} // namespace

RowsList* NewRowsList(QWidget* parent) { return take(spares().lists, parent); }
QLineEdit* NewLineEdit(QWidget* parent) { return take(spares().fields, parent); }
QRadioButton* NewOptionButton(QWidget* parent) { return take(spares().options, parent); }
QLabel* NewLabel(QWidget* parent) { return take(spares().labels, parent); }
QPushButton* NewPushButton(QWidget* parent) { return take(spares().buttons, parent); }

QMenu* NewMenuIn(QWidget* owner, const QString& title)
{
    QMenu* menu = take(spares().menus, owner);
    menu->setTitle(title);
    owner->addAction(menu->menuAction());
    return menu;
}

void MakeSpareWidgets()
{
    Spares& s = spares();
    if (!s.on || !QCoreApplication::instance() || QCoreApplication::closingDown())
        return;
    if (!s.holder) {
        s.holder = new QWidget;
        s.holder->setObjectName(QStringLiteral("SpareWidgets"));
        s.holder->setAttribute(Qt::WA_DontShowOnScreen);
        qAddPostRoutine(dropSpares);
    }
    s.forEachKind([&s](auto& kind) { makeUp(kind, s.holder); });
}

void SetSpareWidgets(bool on)
{
    spares().on = on;
    if (!on)
        dropSpares();
}

SpareCounts SpareWidgetCounts()
{
    Spares& s = spares();
    return {int(s.lists.kept.size()), int(s.fields.kept.size()), int(s.options.kept.size()),
            int(s.labels.kept.size()), int(s.buttons.kept.size()), int(s.menus.kept.size())};
}

} // namespace zentrova
