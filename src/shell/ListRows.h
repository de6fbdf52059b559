#pragma once

class QListWidget;

namespace zentrova {

// Lets a list lay its rows out as one size while every row is a single line
// of text that fits the list's width: the list then measures one row
// instead of each one (for a list of units or materials, most of what
// showing it costs), and draws the very same pixels. A row of more lines, or
// one too wide for the list, makes the list measure each row again, so that
// its sideways scroll bar still comes when needed. Call once, on a new list.
void UniformRowsWhileTheyFit(QListWidget* list);

} // namespace zentrova
