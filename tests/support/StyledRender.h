#pragma once
// A widget and all its children drawn with one style into an image over a
// black ground: the same widgets drawn with Fusion and with the house style
// compare pixel for pixel.
#include <QImage>
#include <QStyle>
#include <QWidget>

namespace zentrova::test_support {

inline QImage RenderedWith(QWidget& widget, QStyle* style)
{
    for (QWidget* w : widget.findChildren<QWidget*>())
        w->setStyle(style);
    widget.setStyle(style);
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

} // namespace zentrova::test_support
