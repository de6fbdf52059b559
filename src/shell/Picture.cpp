#include "shell/Picture.h"

#include "shell/KeptDrawing.h"
#include "shell/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <type_traits>
#include <variant>

namespace zentrova {

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

Picture::Picture(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture::setDisplayList(DisplayList list)
{
    m_list = std::move(list);
    update();
}

DisplayList& Picture::edit()
{
    update();
    return m_list;
}

void Picture::clear()
{
    m_list.clear();
    update();
}

void Picture::setBackground(Rgb c)
{
    m_list.background = c;
    update();
}

void Picture::paintList(QPainter& p, const DisplayList& list, const QRectF& target,
                        const QSizeF& logical, bool fillBackground)
{
    if (logical.width() <= 0 || logical.height() <= 0 || target.isEmpty())
        return;
    const double scale = std::min(target.width() / logical.width(), target.height() / logical.height());
    // Device units per pixel on the screen: a 1-pixel pen stays 1 pixel there.
    const double pxScale = scale * kTwipsPerPixel;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (fillBackground)
        p.fillRect(QRectF(target.topLeft(), logical * scale), toQColor(list.background));
    p.setClipRect(QRectF(target.topLeft(), logical * scale));
    p.translate(target.topLeft());
    auto pt = [scale](double x, double y) { return QPointF(x * scale, y * scale); };

    for (const auto& item : list.items) {
        if (const auto* l = std::get_if<DrawLine>(&item)) {
            QPen pen(toQColor(l->color));
            pen.setWidthF(std::max(1.0, l->widthPx * pxScale));
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(pt(l->x1, l->y1), pt(l->x2, l->y2));
        } else if (const auto* a = std::get_if<DrawArc>(&item)) {
            QPen pen(toQColor(a->color));
            pen.setWidthF(std::max(1.0, a->widthPx * pxScale));
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            const QRectF box(pt(a->cx - a->radius, a->cy - a->radius),
                             QSizeF(2 * a->radius * scale, 2 * a->radius * scale));
            double span = a->endRad - a->startRad;
            if (span <= 0)
                span += 2 * M_PI;
            p.drawArc(box, int(std::lround(a->startRad * 180.0 / M_PI * 16)),
                      int(std::lround(span * 180.0 / M_PI * 16)));
        } else if (const auto* r = std::get_if<DrawRect>(&item)) {
            p.fillRect(QRectF(pt(r->x, r->y), QSizeF(r->w * scale, r->h * scale)), toQColor(r->fill));
        } else if (const auto* t = std::get_if<DrawText>(&item)) {
            QFont f(QString::fromStdString(t->font));
            // Point sizes are for the screen: 1 pt = 20 twips.
            f.setPixelSize(std::max(1, int(std::lround(t->pointSize * 20.0 * scale))));
            f.setBold(t->bold);
            f.setItalic(t->italic);
            p.setFont(f);
            p.setPen(toQColor(t->color));
            const QFontMetricsF fm(f);
            p.drawText(pt(t->x, t->y) + QPointF(0, fm.ascent()), QString::fromStdString(t->text));
        }
    }
    p.restore();
}

namespace {

// Everything a display list draws, as bytes: the key of its kept drawing.
QByteArray listKey(const DisplayList& list)
{
    QByteArray key;
    key.reserve(kKeyRoom + qsizetype(list.items.size()) * 48);
    key.append("picture");
    AppendKey(key, list.background);
    auto text = [&](const std::string& t) {
        AppendKey(key, t.size());
        key.append(t.data(), qsizetype(t.size()));
    };
    for (const DrawItem& item : list.items) {
        AppendKey(key, char(item.index()));
        std::visit(
            [&](const auto& d) {
                using T = std::decay_t<decltype(d)>;
                if constexpr (std::is_same_v<T, DrawLine>) {
                    const double at[] = {d.x1, d.y1, d.x2, d.y2};
                    AppendKey(key, at);
                    AppendKey(key, d.color);
                    AppendKey(key, d.widthPx);
                } else if constexpr (std::is_same_v<T, DrawArc>) {
                    const double at[] = {d.cx, d.cy, d.radius, d.startRad, d.endRad};
                    AppendKey(key, at);
                    AppendKey(key, d.color);
                    AppendKey(key, d.widthPx);
                } else if constexpr (std::is_same_v<T, DrawRect>) {
                    const double at[] = {d.x, d.y, d.w, d.h};
                    AppendKey(key, at);
                    AppendKey(key, d.fill);
                } else {
                    const double at[] = {d.x, d.y, d.pointSize};
                    AppendKey(key, at);
                    AppendKey(key, d.bold);
                    AppendKey(key, d.italic);
                    AppendKey(key, d.color);
                    text(d.text);
                    text(d.font);
                }
            },
            item);
    }
    return key;
}

} // namespace

void Picture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The drawing is kept (see KeptDrawing.h): a window opened again shows
    // the same drawing. It covers the whole area, so whatever lay under it
    // does not matter.
    auto draw = [&](QPainter* to) {
        to->fillRect(rect(), toQColor(m_list.background));
        paintList(*to, m_list, QRectF(rect()), QSizeF(pxToTwips(width()), pxToTwips(height())), false);
    };
    if (!DrawKeptOver(&p, rect(), 0, listKey(m_list), draw, nullptr, KeptGround::Covered))
        draw(&p);
}

} // namespace zentrova
