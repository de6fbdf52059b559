#include "widgets/EnterPresses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace zentrova {

namespace {
// Sees every key press of the program: Enter on a focused push or tool
// button clicks it once (a held key does not repeat the click). Option
// buttons and check boxes keep Enter for the window.
class EnterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)))
            return false;
        if (!button->isEnabled())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

QPointer<EnterFilter> g_filter;
} // namespace

void PressOnEnterEverywhere()
{
    if (g_filter || !QCoreApplication::instance())
        return;
    g_filter = new EnterFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(g_filter);
}

void PressOnEnter(QAbstractButton*)
{
    PressOnEnterEverywhere();
}

void RunOnEnter(QWidget* input, QObject* context, std::function<void()> action)
{
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* enter = new QShortcut(key, input);
        enter->setContext(Qt::WidgetShortcut);
        QObject::connect(enter, &QShortcut::activated, context, action);
    }
}

} // namespace zentrova
