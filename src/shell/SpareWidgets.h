#pragma once

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QString;
class QWidget;

namespace zentrova {

class RowsList;

// New controls for a window being built. Making a widget is costly in Qt
// 6.4: a list box has a model, a selection model and some forty connections
// made by signature (half of what a bare window costs), a field a line
// control and a dozen such connections, and every widget an accessibility
// interface, made at its first change; a menu is a window of its own. A
// window of thirteen option buttons and ten labels spends a sixth of its
// opening making them, one of seven menus a seventh on its menus. So a few
// of each kind are made ahead, with their accessibility interfaces, while the
// program is idle after a window has been painted, and handed out here when
// there are some: new and never used, as if made now for `parent`. There are
// none until a window has been painted.
RowsList* NewRowsList(QWidget* parent);
QLineEdit* NewLineEdit(QWidget* parent);
QRadioButton* NewOptionButton(QWidget* parent);
QLabel* NewLabel(QWidget* parent);
QPushButton* NewPushButton(QWidget* parent);
// A new menu of `title` added to `owner` (a menu bar, or a menu for a
// submenu), as QMenuBar::addMenu and QMenu::addMenu add one.
QMenu* NewMenuIn(QWidget* owner, const QString& title);

// Makes up the spares the functions above hand out; called when the program
// is idle. Switched off, none are kept or made (the window bench measures
// windows either way).
void MakeSpareWidgets();
void SetSpareWidgets(bool on);

// How many of each kind are kept now.
struct SpareCounts {
    int lists = 0;
    int fields = 0;
    int options = 0;
    int labels = 0;
    int buttons = 0;
    int menus = 0;
};
SpareCounts SpareWidgetCounts();

} // namespace zentrova
