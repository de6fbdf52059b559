#pragma once
#include <QString>

class QFont;
class QPainter;
class QRect;

namespace zentrova {

// Draws a text as QPainter::drawText(rect, flags, text) does, with the
// text's layout kept from one paint to the next where the flags allow
// (one horizontal and one vertical alignment, no wrapping, no mnemonic to
// underline, left to right; otherwise it calls drawText): laying out a
// text is most of what drawing it costs, and grids and windows repaint the
// same texts over and over. The pixels are drawText's.
void DrawCellText(QPainter& painter, const QRect& rect, int flags, const QString& text);

// The font's key (QFont::key), worked out again only when the font changes:
// a grid draws all its cells in one font, and the key is a long text to
// build.
const QString& FontKey(const QFont& font);
// A small number that stands for the font's key for the rest of the run.
int FontId(const QFont& font);

} // namespace zentrova
