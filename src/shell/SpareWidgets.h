#pragma once

class QLineEdit;
class QWidget;

namespace zentrova {

class RowsList;

// New list boxes and fields for a window being built. Making one is costly
// in Qt 6.4: a list box has a model, a selection model and some forty
// connections made by signature (half of what a bare window costs), a field
// a line control and a dozen such connections. So a few of each are made
// ahead, while the program is idle after a window has been painted, and
// handed out here when there are some: new and never used, as if made now
// for `parent`. There are none until a window has been painted.
RowsList* NewRowsList(QWidget* parent);
QLineEdit* NewLineEdit(QWidget* parent);

// Makes up the spares NewRowsList and NewLineEdit hand out; called when the
// program is idle. Switched off, none are kept or made (the window bench
// measures windows either way).
void MakeSpareWidgets();
void SetSpareWidgets(bool on);
int SpareListCount();
int SpareFieldCount();

} // namespace zentrova
