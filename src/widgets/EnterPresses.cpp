#include "widgets/EnterPresses.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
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

namespace {
// Enter on the one widget it watches runs its action: a filter of its own
// (cheaper to make than a shortcut for each key). Enter with a modifier, a
// held key's repeats, and Enter in a drop-down list's open list (another
// widget) are left alone.
class EnterAction : public QObject {
public:
    EnterAction(QWidget* input, QObject* context, std::function<void()> action)
        : QObject(input)
        , m_context(context)
        , m_action(std::move(action))
    {
        input->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat() && m_context)
            m_action();
        return true;
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_action;
};
} // namespace

void RunOnEnter(QWidget* input, QObject* context, std::function<void()> action)
{
    new EnterAction(input, context, std::move(action));
}

} // namespace zentrova
