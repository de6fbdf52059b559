#pragma once

#include <functional>

class QAbstractButton;
class QObject;
class QWidget;

namespace zentrova {

// Makes Enter (either key) on a focused command or picture button press it,
// as Space does, in every window of the program: push buttons do so by
// themselves only inside dialogs, picture buttons never. Safe to call often.
void PressOnEnterEverywhere();

// The same for one button (it calls the above).
void PressOnEnter(QAbstractButton* button);

// Enter (either key) on `input` itself runs `action`, as Enter in a typed
// field of the window does: for lists, check boxes and options, which
// outside a dialog take no Enter of their own. An open drop-down list keeps
// its Enter for choosing its item. `context` owns the connection.
void RunOnEnter(QWidget* input, QObject* context, std::function<void()> action);

} // namespace zentrova
