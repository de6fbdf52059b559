#include "shell/HouseStyle.h"

#include "shell/CellText.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace zentrova {

namespace {

// The Fusion look, with two of its costliest drawings kept once drawn, and
// item texts drawn from kept layouts (see CellText.h).
//
// Scroll bars and group box frames are drawn from their option alone (no
// text, no icon), so a drawing can be kept under a key of everything Fusion
// reads from the option and drawn again as a copy: a window opened again,
// or a grid repainted with its scroll bars unchanged, costs a copy instead
// of the gradients and the anti-aliased outline.
//
// A drawing that is made is made in bands. Qt 6.4's raster engine hands
// every fill of 96 rows or more that is not a plain opaque colour (a
// gradient, an anti-aliased edge, a line with some transparency) to its
// thread pool in pieces, whatever the fill's width, and waits for them; for
// a scroll bar 16 pixels wide the hand-off costs several times the drawing
// (270 us against 70 us for one 250 pixels long). Each band is the whole
// drawing shifted up into an image of fewer rows.
//
// Kept and banded drawings are the very pixels Fusion draws straight onto
// the window (a test compares them); that holds on a device of pixel ratio
// 1 with an opaque painter moved by whole pixels only, so anything else is
// drawn straight as before.
class HouseStyle : public QProxyStyle {
public:
    explicit HouseStyle(QStyle* fusion) : QProxyStyle(fusion) {}

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override
    {
        if (cc == CC_ScrollBar && opt && p)
            if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt))
                if (drawKept(scrollBarKey(*bar), opt->rect, p,
                             [&](QPainter* to) { QProxyStyle::drawComplexControl(cc, opt, to, w); }))
                    return;
        QProxyStyle::drawComplexControl(cc, opt, p, w);
    }

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        if (pe == PE_FrameGroupBox && opt && p)
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(opt))
                if (drawKept(frameKey(*frame), opt->rect, p,
                             [&](QPainter* to) { QProxyStyle::drawPrimitive(pe, opt, to, w); }))
                    return;
        QProxyStyle::drawPrimitive(pe, opt, p, w);
    }

    // Item texts (labels, the captions of buttons, options and group boxes)
    // drawn from layouts kept between paints, as QStyle::drawItemText draws
    // an enabled text; a disabled one keeps Fusion's own drawing.
    void drawItemText(QPainter* p, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        if (!p || !enabled) {
            QProxyStyle::drawItemText(p, rect, flags, pal, enabled, text, textRole);
            return;
        }
        if (text.isEmpty())
            return;
        QPen savedPen;
        if (textRole != QPalette::NoRole) {
            savedPen = p->pen();
            p->setPen(QPen(pal.brush(textRole), savedPen.widthF()));
        }
        DrawCellText(*p, rect, flags, text);
        if (textRole != QPalette::NoRole)
            p->setPen(savedPen);
    }

    // Fewer rows than the raster engine's threshold of 96.
    static constexpr int kBandRows = 88;
    // Fusion draws a pixel or two beyond an element's rectangle at places;
    // a kept drawing takes in a margin round it so that those come too.
    static constexpr int kMargin = 4;

private:
    // The colours the option's palette gives in its current group, as
    // Fusion reads them. Palettes are copied with every widget that sets or
    // inherits one, so the palette's own cache key would differ for equal
    // colours. Empty when a role is not a plain colour.
    static QString colours(const QPalette& palette)
    {
        QString text;
        text.reserve(QPalette::NColorRoles * 9 + 2);
        text += QString::number(int(palette.currentColorGroup()));
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush& b = palette.brush(palette.currentColorGroup(), QPalette::ColorRole(role));
            if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush)
                return QString();
            text += QLatin1Char('.') + QString::number(b.color().rgba(), 16);
        }
        return text;
    }

    static QString common(const char* what, const QStyleOption& o)
    {
        const QString palette = colours(o.palette);
        if (palette.isEmpty())
            return QString();
        return QStringLiteral("zentrova-%1-%2x%3-%4-%5-%6")
            .arg(QLatin1String(what))
            .arg(o.rect.width())
            .arg(o.rect.height())
            .arg(uint(o.state))
            .arg(int(o.direction))
            .arg(palette);
    }

    static QString scrollBarKey(const QStyleOptionSlider& o)
    {
        const QString head = common("scrollbar", o);
        return head.isEmpty() ? head
                              : head + QStringLiteral("-%1-%2-%3-%4-%5-%6-%7-%8-%9")
                  .arg(int(o.orientation))
                  .arg(uint(o.subControls))
                  .arg(uint(o.activeSubControls))
                  .arg(o.minimum)
                  .arg(o.maximum)
                  .arg(o.sliderPosition)
                  .arg(o.pageStep)
                  .arg(int(o.upsideDown))
                  .arg(o.singleStep);
    }

    static QString frameKey(const QStyleOptionFrame& o)
    {
        const QString head = common("groupframe", o);
        return head.isEmpty() ? head
                              : head + QStringLiteral("-%1-%2-%3-%4")
                  .arg(o.lineWidth)
                  .arg(o.midLineWidth)
                  .arg(uint(o.features))
                  .arg(int(o.frameShape));
    }

    static bool exact(const QRect& r, const QPainter* p)
    {
        const QTransform& t = p->transform();
        return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy())
               && p->device() && p->device()->devicePixelRatioF() == 1.0 && p->opacity() == 1.0 && !r.isEmpty()
               && r.width() <= 4096 && r.height() <= 4096;
    }

    // Draws the drawing kept under `key`, making and keeping it first when
    // there is none. False when the drawing was left to the caller.
    template <typename Draw>
    static bool drawKept(const QString& key, const QRect& r, QPainter* p, Draw&& draw)
    {
        if (key.isEmpty() || !exact(r, p))
            return false;
        const QRect area = r.adjusted(-kMargin, -kMargin, kMargin, kMargin);
        QPixmap kept;
        if (!QPixmapCache::find(key, &kept)) {
            QImage whole(area.size(), QImage::Format_ARGB32_Premultiplied);
            whole.fill(Qt::transparent);
            QImage band(area.width(), std::min(kBandRows, area.height()), QImage::Format_ARGB32_Premultiplied);
            for (int top = 0; top < area.height(); top += band.height()) {
                band.fill(Qt::transparent);
                {
                    QPainter bp(&band);
                    bp.setRenderHints(p->renderHints());
                    bp.setFont(p->font());
                    bp.setPen(p->pen());
                    bp.setBrush(p->brush());
                    bp.setLayoutDirection(p->layoutDirection());
                    bp.translate(-area.left(), -area.top() - top);
                    draw(&bp);
                }
                QPainter wp(&whole);
                wp.setCompositionMode(QPainter::CompositionMode_Source);
                wp.drawImage(QPoint(0, top), band, QRect(0, 0, band.width(), std::min(band.height(), area.height() - top)));
            }
            kept = QPixmap::fromImage(std::move(whole));
            QPixmapCache::insert(key, kept);
        }
        p->drawPixmap(area.topLeft(), kept);
        return true;
    }
};

} // namespace

void ApplyHouseStyle()
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new HouseStyle(fusion));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    QApplication::setFont(font);
}

} // namespace zentrova
