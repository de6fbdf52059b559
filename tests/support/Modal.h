#pragma once
// A modal dialog driven from a test: while `trigger` is blocked in the
// dialog it opens, `act` is run on it once it is up and its own set-up has
// run (a few turns of its event loop later).
#include <QApplication>
#include <QTimer>
#include <functional>

namespace zentrova::test_support {

// Whether a modal dialog of type T was seen (and `act` run on it).
template <typename T>
bool WithModal(const std::function<void()>& trigger, const std::function<void(T*)>& act)
{
    bool seen = false;
    QTimer poll;
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || seen)
            return;
        if (++ticks < 3) // one more turn of the event loop after it showed
            return;
        poll.stop();
        seen = true;
        act(d);
    });
    poll.start(20);
    trigger();
    poll.stop();
    return seen;
}

} // namespace zentrova::test_support
