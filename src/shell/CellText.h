#pragma once
#include <QString>

class QPainter;
class QRect;

namespace zentrova {

// Draws a text as QPainter::drawText(rect, flags, text) does for the flags a
// grid cell uses (one horizontal and one vertical alignment, no wrapping,
// no mnemonics, clipped to the rectangle when it does not fit), with the
// text's layout kept from one paint to the next: laying out a text is most
// of what drawing it costs, and a table repaints the same texts over and
// over. The pixels are drawText's.
void DrawCellText(QPainter& painter, const QRect& rect, int flags, const QString& text);

} // namespace zentrova
