#include "shell/KeptDrawing.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <cstring>
#include <vector>

namespace zentrova {

namespace {

// One element's pixels, before and after it was drawn.
struct Kept {
    QImage under;
    QImage result;
};

// All kept drawings, by what they are; a few per element, for the
// different pixels it is drawn over. The whole is dropped when it grows
// past its size (windows draw the same few dozen elements over and over).
struct Store {
    QHash<QByteArray, std::vector<Kept>> byWhat;
    qsizetype bytes = 0;
    KeptDrawingCounts counts;
    bool on = true;
};

Store& store()
{
    static Store s;
    return s;
}

constexpr qsizetype kMaxBytes = 4 * 1024 * 1024;
constexpr std::size_t kPerElement = 4;
// Larger areas are drawn straight: a copy saves little there.
constexpr int kMaxSide = 1024;

bool samePixels(const QImage& kept, const QImage& device, const QRect& at)
{
    const std::size_t bytes = std::size_t(at.width()) * 4;
    for (int y = 0; y < at.height(); ++y)
        if (std::memcmp(kept.constScanLine(y), device.constScanLine(at.y() + y) + std::size_t(at.x()) * 4, bytes) != 0)
            return false;
    return true;
}

} // namespace

bool DrawKeptOver(QPainter* p, const QRect& element, int margin, QByteArray what,
                  const std::function<void(QPainter*)>& draw)
{
    Store& s = store();
    QPaintEngine* engine = p ? p->paintEngine() : nullptr;
    if (!s.on || !engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() || !p->device()
        || engine->paintDevice()->devType() != QInternal::Image || element.isEmpty()) {
        ++s.counts.straight;
        return false;
    }
    const QImage& device = *static_cast<const QImage*>(engine->paintDevice());
    const QTransform t = p->deviceTransform();
    if ((device.format() != QImage::Format_RGB32 && device.format() != QImage::Format_ARGB32_Premultiplied)
        || device.devicePixelRatio() != 1.0 || p->device()->devicePixelRatioF() != 1.0
        || t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())
        || p->opacity() != 1.0 || p->compositionMode() != QPainter::CompositionMode_SourceOver
        || p->hasClipping()) {
        ++s.counts.straight;
        return false;
    }
    const QPoint shift(int(t.dx()), int(t.dy()));
    // The area in the device: round the element, within the device and the
    // painter's clip (outside it nothing is drawn either way).
    QRect area = element.adjusted(-margin, -margin, margin, margin).translated(shift) & device.rect();
    const QRegion clip = engine->systemClip();
    if (!clip.isEmpty()) {
        if (clip.rectCount() != 1) {
            ++s.counts.straight;
            return false;
        }
        area &= clip.boundingRect();
    }
    if (area.isEmpty() || area.width() > kMaxSide || area.height() > kMaxSide) {
        ++s.counts.straight;
        return false;
    }

    AppendKey(what, element.size());
    AppendKey(what, area.topLeft() - (element.topLeft() + shift));
    AppendKey(what, area.size());
    AppendKey(what, p->brushOrigin() - QPointF(element.topLeft()));
    AppendKey(what, int(p->renderHints()));
    AppendKey(what, int(p->layoutDirection()));
    AppendKey(what, int(device.format()));
    AppendKey(what, p->device()->logicalDpiX());
    AppendKey(what, p->device()->logicalDpiY());

    const QPoint logicalTopLeft = area.topLeft() - shift;
    std::vector<Kept>& kept = s.byWhat[what];
    for (const Kept& k : kept)
        if (samePixels(k.under, device, area)) {
            p->save();
            p->setCompositionMode(QPainter::CompositionMode_Source);
            p->drawImage(logicalTopLeft, k.result);
            p->restore();
            ++s.counts.copied;
            return true;
        }

    // Drawn into a copy of the area, with the painter's state, then copied
    // in: the very pixels drawing straight onto the device would give.
    Kept made;
    made.under = device.copy(area);
    made.result = made.under.copy();
    const int dpmX = int(std::lround(p->device()->logicalDpiX() / 0.0254));
    const int dpmY = int(std::lround(p->device()->logicalDpiY() / 0.0254));
    made.result.setDotsPerMeterX(dpmX);
    made.result.setDotsPerMeterY(dpmY);
    {
        QPainter to(&made.result);
        to.setRenderHints(p->renderHints());
        to.setFont(p->font());
        to.setPen(p->pen());
        to.setBrush(p->brush());
        to.setBackground(p->background());
        to.setBackgroundMode(p->backgroundMode());
        to.setLayoutDirection(p->layoutDirection());
        to.translate(-logicalTopLeft.x(), -logicalTopLeft.y());
        to.setBrushOrigin(p->brushOrigin());
        draw(&to);
    }
    p->save();
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(logicalTopLeft, made.result);
    p->restore();

    const qsizetype bytes = made.under.sizeInBytes() + made.result.sizeInBytes() + what.size();
    if (s.bytes + bytes > kMaxBytes) {
        s.byWhat.clear();
        s.bytes = 0;
    }
    std::vector<Kept>& into = s.byWhat[what];
    if (into.size() >= kPerElement) {
        s.bytes -= into.front().under.sizeInBytes() + into.front().result.sizeInBytes();
        into.erase(into.begin());
    }
    into.push_back(std::move(made));
    s.bytes += bytes;
    ++s.counts.kept;
    return true;
}

void SetKeptDrawing(bool on) { store().on = on; }

KeptDrawingCounts KeptDrawingCounted() { return store().counts; }

} // namespace zentrova
