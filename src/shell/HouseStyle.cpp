#include "shell/HouseStyle.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace zentrova {

namespace {

// The Fusion look, with scroll bars drawn in bands.
//
// Qt 6.4's raster engine hands every fill of 96 rows or more that is not a
// plain opaque colour (a gradient, a line with some transparency) to its
// thread pool in pieces, whatever the fill's width, and waits for them. A
// Fusion scroll bar is such fills from end to end, and for one 16 pixels
// wide the hand-off costs several times the drawing (270 us against 70 us
// for one 250 pixels long). The bar is drawn here band by band into a small
// image of fewer rows, each band the whole drawing shifted up, and the bands
// copied into place: the same pixels, without the hand-off.
class HouseStyle : public QProxyStyle {
public:
    explicit HouseStyle(QStyle* fusion) : QProxyStyle(fusion) {}

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override
    {
        if (cc == CC_ScrollBar && opt && p && drawInBands(opt->rect, p, [&](QPainter* band) {
                QProxyStyle::drawComplexControl(cc, opt, band, w);
            }))
            return;
        QProxyStyle::drawComplexControl(cc, opt, p, w);
    }

    // Fewer rows than the raster engine's threshold of 96.
    static constexpr int kBandRows = 88;
    static constexpr int kMargin = 4;

    // Draws `draw` band by band where that gives the very same pixels: on a
    // device of pixel ratio 1 (at 2 the gradients came out a unit off here
    // and there), with a painter moved by whole pixels only, for a drawing
    // taller than one band. False when the drawing was left to the caller.
    template <typename Draw>
    static bool drawInBands(const QRect& r, QPainter* p, Draw&& draw)
    {
        const QTransform& t = p->transform();
        if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())
            || !p->device() || p->device()->devicePixelRatioF() != 1.0 || r.height() <= kBandRows)
            return false;
        // Fusion draws a pixel or two beyond the bar's rectangle at places;
        // the bands take in a margin round it so that those come through too.
        const QRect area = r.adjusted(-kMargin, -kMargin, kMargin, kMargin);
        QImage band(area.width(), kBandRows, QImage::Format_ARGB32_Premultiplied);
        for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
            band.fill(Qt::transparent);
            {
                QPainter bp(&band);
                bp.setRenderHints(p->renderHints());
                bp.setFont(p->font());
                bp.setPen(p->pen());
                bp.setBrush(p->brush());
                bp.setOpacity(p->opacity());
                bp.setLayoutDirection(p->layoutDirection());
                bp.translate(-area.left(), -top);
                draw(&bp);
            }
            const int rows = std::min(kBandRows, area.bottom() + 1 - top);
            p->drawImage(QPoint(area.left(), top), band, QRect(0, 0, area.width(), rows));
        }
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
