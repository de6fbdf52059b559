#include "shell/CellText.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace zentrova {

namespace {

// A text laid out once as drawText lays it out: line breaks at '\n', each
// line on a whole pixel, the font's leading between lines.
struct LaidOut {
    QTextLayout layout;
    std::vector<qreal> bottoms; // the height down to the end of each line
};

constexpr qsizetype kKeptTexts = 2048;

} // namespace

const QString& FontKey(const QFont& font)
{
    // The last few fonts asked for, the latest first: a window draws its
    // texts in two or three fonts, in turn.
    struct Known {
        QFont font;
        QString key;
    };
    static Known known[4];
    static int count = 0;
    for (int k = 0; k < count; ++k)
        if (known[k].font == font) {
            if (k > 0)
                std::rotate(known, known + k, known + k + 1);
            return known[0].key;
        }
    count = std::min(count + 1, int(std::size(known)));
    std::rotate(known, known + count - 1, known + count);
    known[0] = Known{font, font.key()};
    return known[0].key;
}

int FontId(const QFont& font)
{
    static QHash<QString, int> ids;
    const QString& key = FontKey(font);
    const auto it = ids.constFind(key);
    if (it != ids.constEnd())
        return *it;
    const int id = int(ids.size());
    ids.insert(key, id);
    return id;
}

namespace {

LaidOut& laidOut(const QFont& font, Qt::LayoutDirection direction, const QString& text)
{
    static QHash<QString, std::shared_ptr<LaidOut>> kept;
    const QString key = FontKey(font) + QChar(0) + QChar(int(direction)) + text;
    if (auto it = kept.find(key); it != kept.end())
        return **it;
    if (kept.size() >= kKeptTexts)
        kept.clear(); // a table far larger than a window shows: start again
    auto made = std::make_shared<LaidOut>();
    QString shown = text;
    for (QChar& c : shown) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
        else if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
    }
    made->layout.setText(shown);
    made->layout.setFont(font);
    made->layout.setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    made->layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    made->layout.beginLayout();
    for (;;) {
        QTextLine line = made->layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(0x01000000);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        made->bottoms.push_back(height);
    }
    made->layout.endLayout();
    LaidOut& result = *made;
    kept.insert(key, std::move(made));
    return result;
}

} // namespace

void DrawCellText(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    if (text.isEmpty())
        return;
    // What the kept layouts do as drawText does: one horizontal and one
    // vertical alignment, a mnemonic flag with no '&' to act on, left to
    // right. Anything else (wrapping, an '&' to underline, no clipping,
    // justified or right-to-left lines, which have placing rules of their
    // own, length variants) is left to drawText.
    constexpr int kAlignOnly = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom
                               | Qt::AlignVCenter;
    constexpr int kMnemonic = Qt::TextShowMnemonic | Qt::TextHideMnemonic;
    const bool plain = (flags & ~(kAlignOnly | kMnemonic)) == 0
                       && !((flags & kMnemonic) && text.contains(QLatin1Char('&')))
                       && painter.layoutDirection() != Qt::RightToLeft && !text.contains(QChar(ushort(0x9c)));
    if (!plain) {
        painter.drawText(rect, flags, text);
        return;
    }
    flags &= kAlignOnly;
    const LaidOut& l = laidOut(painter.font(), painter.layoutDirection(), text);
    const QRectF r(rect);
    // drawText lays out lines until one reaches the rectangle's bottom.
    int lines = 0;
    qreal height = 0, width = 0;
    for (std::size_t i = 0; i < l.bottoms.size(); ++i) {
        ++lines;
        height = l.bottoms[i];
        width = std::max(width, l.layout.lineAt(int(i)).naturalTextWidth());
        if (height >= r.height())
            break;
    }
    qreal yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = r.height() - height;
    else if (flags & Qt::AlignVCenter)
        yoff = (r.height() - height) / 2;
    qreal xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = r.width() - width;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - width) / 2;
    const bool clip = !r.contains(QRectF(r.x() + xoff, r.y() + yoff, width, height));
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = l.layout.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        xoff = 0;
        if (flags & Qt::AlignRight)
            xoff = r.width() - advance;
        else if (flags & Qt::AlignHCenter)
            xoff = (r.width() - advance) / 2;
        line.draw(&painter, QPointF(r.x() + xoff, r.y() + yoff));
    }
    if (clip)
        painter.restore();
}

} // namespace zentrova
