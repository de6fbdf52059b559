#include "shell/HouseStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A scroll bar as the house style draws it and as plain Fusion draws it,
// into images of the same size and pixel ratio.
QImage drawScrollBar(QStyle* style, const QStyleOptionSlider& opt, QSize size, qreal ratio, QPoint at)
{
    QImage image((size + QSize(at.x(), at.y()) * 2) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(250, 240, 230));
    QPainter p(&image);
    p.translate(at);
    QScrollBar widget(opt.orientation);
    widget.resize(size);
    style->drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, &widget);
    return image;
}

} // namespace

// The house style draws long scroll bars in bands; every pixel must be the
// one Fusion draws (those it puts just outside the bar included), for either
// orientation, any length, slider place and state, on plain and
// double-density screens, and on a painter moved aside.
TEST(HouseStyle, ScrollBarsInBandsAreFusionsPixels)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    QStyle* house = QApplication::style();
    struct Case {
        Qt::Orientation orientation;
        int length;
        int position;
        QStyle::State extra;
        QStyle::SubControls active;
        qreal ratio;
        QPoint at;
    };
    const Case cases[] = {
        {Qt::Vertical, 60, 0, {}, {}, 1, {}},       // one band only
        {Qt::Vertical, 89, 50, {}, {}, 1, {}},      // just over a band
        {Qt::Vertical, 250, 30, {}, {}, 1, {}},
        {Qt::Vertical, 250, 100, {}, {}, 1, {3, 7}}, // slider at the end, painter moved
        {Qt::Vertical, 613, 45, QStyle::State_MouseOver, QStyle::SC_ScrollBarSlider, 1, {}},
        {Qt::Vertical, 300, 10, QStyle::State_Sunken, QStyle::SC_ScrollBarAddLine, 1, {}},
        {Qt::Vertical, 177, 55, {}, {}, 1, {1, 1}},
        {Qt::Vertical, 176, 20, QStyle::State_MouseOver, QStyle::SC_ScrollBarSubLine, 1, {8, 2}},
        {Qt::Vertical, 250, 30, {}, {}, 2, {}}, // drawn whole at other pixel ratios
        {Qt::Vertical, 131, 70, {}, {}, 2, {1, 1}},
        {Qt::Horizontal, 400, 60, {}, {}, 1, {}},
        {Qt::Horizontal, 400, 60, {}, {}, 2, {}},
    };
    for (const Case& c : cases) {
        const QSize size = c.orientation == Qt::Vertical ? QSize(16, c.length) : QSize(c.length, 16);
        QStyleOptionSlider opt;
        opt.rect = QRect(QPoint(0, 0), size);
        opt.palette = QApplication::palette();
        opt.fontMetrics = QFontMetrics(QApplication::font());
        opt.orientation = c.orientation;
        opt.state = QStyle::State_Enabled | c.extra;
        if (c.orientation == Qt::Horizontal)
            opt.state |= QStyle::State_Horizontal;
        opt.subControls = QStyle::SC_All;
        opt.activeSubControls = c.active;
        opt.minimum = 0;
        opt.maximum = 100;
        opt.pageStep = 20;
        opt.singleStep = 1;
        opt.sliderPosition = opt.sliderValue = c.position;
        const QImage banded = drawScrollBar(house, opt, size, c.ratio, c.at);
        const QImage plain = drawScrollBar(fusion.get(), opt, size, c.ratio, c.at);
        EXPECT_EQ(banded, plain) << "length " << c.length << ", position " << c.position << ", ratio " << c.ratio;
        // The bar was drawn at all (not the background left as it was).
        EXPECT_NE(banded.pixelColor(banded.width() / 2, banded.height() / 2), QColor(250, 240, 230));
    }
}
