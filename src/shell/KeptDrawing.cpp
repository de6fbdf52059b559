#include "shell/KeptDrawing.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace zentrova {

namespace {

// One element's pixels, before and after it was drawn. The pixels under it
// are often one colour (a window's ground, a cell's fill), kept as that
// colour alone.
struct Kept {
    QImage under; // null when the ground was one colour, or does not matter
    QRgb ground = 0;
    bool anyGround = false; // the element covers its area
    QImage result;
    qsizetype bytes() const { return under.sizeInBytes() + result.sizeInBytes(); }
};

// All kept drawings, by what they are; a few per element, for the
// different pixels it is drawn over. The whole is dropped when it grows
// past its size (windows draw the same few hundred elements over and over).
// An element found to draw beyond its area is noted, and drawn straight.
struct Element {
    std::vector<Kept> kept;
    bool reachesOut = false;
};

struct Store {
    QHash<QByteArray, Element> byWhat;
    qsizetype bytes = 0;
    KeptDrawingCounts counts;
    bool on = true;
    // While a kept drawing is made, what it draws inside (a button's
    // caption, an option's mark) goes straight into it: only the whole is
    // ever copied.
    int making = 0;
};

Store& store()
{
    static Store s;
    return s;
}

constexpr qsizetype kMaxBytes = 8 * 1024 * 1024;
constexpr std::size_t kPerElement = 4;
// Larger areas are drawn straight: a copy saves little there.
constexpr int kMaxSide = 1024;
// How far round its area a drawing is watched, when first made, for pixels
// it puts beyond the area.
constexpr int kWatch = 4;

const QRgb* row(const QImage& image, int y, int x)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y)) + x;
}

// The one colour of an area, if it has one.
std::optional<QRgb> oneColour(const QImage& device, const QRect& at)
{
    const QRgb first = *row(device, at.y(), at.x());
    for (int y = at.top(); y <= at.bottom(); ++y) {
        const QRgb* line = row(device, y, at.x());
        for (int x = 0; x < at.width(); ++x)
            if (line[x] != first)
                return std::nullopt;
    }
    return first;
}

bool sameGround(const Kept& k, const QImage& device, const QRect& at)
{
    if (k.anyGround)
        return true;
    const std::size_t bytes = std::size_t(at.width()) * 4;
    if (k.under.isNull()) {
        // Row by row against a row of the one colour.
        QVarLengthArray<QRgb, 256> ground(at.width());
        std::fill(ground.begin(), ground.end(), k.ground);
        for (int y = at.top(); y <= at.bottom(); ++y)
            if (std::memcmp(ground.constData(), row(device, y, at.x()), bytes) != 0)
                return false;
        return true;
    }
    for (int y = 0; y < at.height(); ++y)
        if (std::memcmp(k.under.constScanLine(y), row(device, at.y() + y, at.x()), bytes) != 0)
            return false;
    return true;
}

// The kept pixels written straight into the device's memory, which is
// where the painter's raster engine draws (it does all its drawing before
// it returns): the area lies within the painter's clip, so this is what a
// copy through the painter gives, at a fraction of its cost.
void copyIn(const QImage& device, const QRect& at, const QImage& pixels)
{
    const std::size_t bytes = std::size_t(at.width()) * 4;
    for (int y = 0; y < at.height(); ++y)
        std::memcpy(const_cast<QRgb*>(row(device, at.y() + y, at.x())), pixels.constScanLine(y), bytes);
}

} // namespace

KeptPainter::KeptPainter(QPainter* p, const QRect* clip)
    : m_p(p)
{
    QPaintEngine* engine = p ? p->paintEngine() : nullptr;
    if (!store().on || store().making > 0 || !engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() || !p->device()
        || engine->paintDevice()->devType() != QInternal::Image)
        return;
    const QImage& device = *static_cast<const QImage*>(engine->paintDevice());
    const QTransform t = p->deviceTransform();
    if ((device.format() != QImage::Format_RGB32 && device.format() != QImage::Format_ARGB32_Premultiplied)
        || device.devicePixelRatio() != 1.0 || p->device()->devicePixelRatioF() != 1.0
        || t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())
        || p->opacity() != 1.0 || p->compositionMode() != QPainter::CompositionMode_SourceOver
        || (p->hasClipping() && (!clip || p->clipBoundingRect() != QRectF(*clip))))
        return;
    m_shift = QPoint(int(t.dx()), int(t.dy()));
    // What may be drawn on: the device within the painter's clip (outside it
    // nothing is drawn either way).
    m_drawable = device.rect();
    if (p->hasClipping())
        m_drawable &= clip->translated(m_shift);
    const QRegion systemClip = engine->systemClip();
    if (!systemClip.isEmpty()) {
        if (systemClip.rectCount() != 1)
            return;
        m_drawable &= systemClip.boundingRect();
    }
    m_device = &device;
    m_dpiX = p->device()->logicalDpiX();
    m_dpiY = p->device()->logicalDpiY();
    m_brushOrigin = p->brushOrigin();
    m_hints = int(p->renderHints());
    m_direction = int(p->layoutDirection());
}

bool DrawKeptOver(QPainter* p, const QRect& element, int margin, QByteArray what,
                  const std::function<void(QPainter*)>& draw, const QRect* clip, KeptGround ground)
{
    return KeptPainter(p, clip).draw(element, margin, std::move(what), draw, ground);
}

bool KeptPainter::draw(const QRect& element, int margin, QByteArray what, const std::function<void(QPainter*)>& draw,
                       KeptGround ground)
{
    Store& s = store();
    if (!m_device || element.isEmpty() || !s.on) {
        ++s.counts.straight;
        return false;
    }
    QPainter* const p = m_p;
    const QImage& device = *m_device;
    const QPoint shift = m_shift;
    const QRect& drawable = m_drawable;
    const int dpiX = m_dpiX;
    const int dpiY = m_dpiY;
    // The area in the device: round the element, within what may be drawn.
    const QRect area = element.adjusted(-margin, -margin, margin, margin).translated(shift) & drawable;
    if (area.isEmpty() || area.width() > kMaxSide || area.height() > kMaxSide) {
        ++s.counts.straight;
        return false;
    }

    const QPoint brushOrigin = m_brushOrigin;
    const struct {
        int size[2];
        int offset[2];
        int area[2];
        int brushOrigin[2];
        int hints;
        int direction;
        int format;
        int dpi[2];
    } place = {{element.width(), element.height()},
               {area.left() - element.left() - shift.x(), area.top() - element.top() - shift.y()},
               {area.width(), area.height()},
               {brushOrigin.x() - element.left(), brushOrigin.y() - element.top()},
               m_hints,
               m_direction,
               int(device.format()),
               {dpiX, dpiY}};
    AppendKey(what, place);
    AppendKey(what, char(ground));

    const auto it = s.byWhat.constFind(what);
    if (it == s.byWhat.constEnd()) {
        // Seen for the first time: drawn straight, and kept when it comes
        // again. What is drawn once only (a window's first paint at start)
        // costs no copy.
        if (s.bytes + what.size() > kMaxBytes) {
            s.byWhat.clear();
            s.bytes = 0;
        }
        s.byWhat.insert(what, Element());
        s.bytes += what.size();
        ++s.counts.straight;
        return false;
    }
    if (it->reachesOut) {
        ++s.counts.straight;
        return false;
    }
    for (const Kept& k : it->kept)
        if (sameGround(k, device, area)) {
            copyIn(device, area, k.result);
            ++s.counts.copied;
            return true;
        }

    // Drawn into a copy of the area and a ring round it, with the painter's
    // state; the area is copied in when nothing was drawn on the ring: the
    // very pixels drawing straight onto the device would give.
    const QRect watched = area.adjusted(-kWatch, -kWatch, kWatch, kWatch) & drawable;
    const QPoint watchedTopLeft = watched.topLeft() - shift;
    auto drawOnto = [&](QImage& onto) {
        struct Making {
            int& n;
            explicit Making(int& count) : n(count) { ++n; }
            ~Making() { --n; }
        } making(s.making);
        onto.setDotsPerMeterX(int(std::lround(dpiX / 0.0254)));
        onto.setDotsPerMeterY(int(std::lround(dpiY / 0.0254)));
        QPainter to(&onto);
        CopyPainterState(*p, to);
        to.translate(-watchedTopLeft.x(), -watchedTopLeft.y());
        to.setBrushOrigin(p->brushOrigin());
        draw(&to);
    };
    QImage drawn = device.copy(watched);
    drawOnto(drawn);
    const QRect inside = area.translated(-watched.topLeft());
    for (int y = 0; y < watched.height(); ++y) {
        const QRgb* was = row(device, watched.y() + y, watched.x());
        const QRgb* now = row(drawn, y, 0);
        const bool inRows = y >= inside.top() && y <= inside.bottom();
        for (int x = 0; x < watched.width(); ++x)
            if (!(inRows && x >= inside.left() && x <= inside.right()) && now[x] != was[x]) {
                // It draws beyond its area: never kept, and drawn straight.
                s.byWhat[what].reachesOut = true;
                ++s.counts.straight;
                return false;
            }
    }

    Kept made;
    if (ground == KeptGround::Covered) {
        // Drawn over other pixels too, to see that it does cover its area.
        QImage over(watched.size(), device.format());
        over.fill(qRgba(1, 2, 3, 255));
        drawOnto(over);
        made.anyGround = over.copy(inside) == drawn.copy(inside);
    }
    if (!made.anyGround) {
        if (const std::optional<QRgb> one = oneColour(device, area))
            made.ground = *one;
        else
            made.under = device.copy(area);
    }
    made.result = drawn.copy(inside);
    copyIn(device, area, made.result);

    const qsizetype bytes = made.bytes();
    if (s.bytes + bytes + what.size() > kMaxBytes) {
        s.byWhat.clear();
        s.bytes = what.size();
    }
    std::vector<Kept>& into = s.byWhat[what].kept;
    if (into.size() >= kPerElement) {
        s.bytes -= into.front().bytes();
        into.erase(into.begin());
    }
    into.push_back(std::move(made));
    s.bytes += bytes;
    ++s.counts.kept;
    return true;
}

void CopyPainterState(const QPainter& from, QPainter& to)
{
    to.setRenderHints(from.renderHints());
    to.setFont(from.font());
    to.setPen(from.pen());
    to.setBrush(from.brush());
    to.setBackground(from.background());
    to.setBackgroundMode(from.backgroundMode());
    to.setLayoutDirection(from.layoutDirection());
}

void AppendText(QByteArray& key, const QString& text)
{
    AppendKey(key, text.size());
    AppendKeyBytes(key, text.constData(), text.size() * qsizetype(sizeof(QChar)));
}

void SetKeptDrawing(bool on) { store().on = on; }

bool KeptDrawingOn() { return store().on; }

KeptDrawingCounts KeptDrawingCounted() { return store().counts; }

int RowsPerBlend(const QRegion& clip, const QRect& area, int rows)
{
    if (clip.isEmpty())
        return rows;
    // A region is kept in bands of rows, each a run of rectangles side by
    // side from left to right: the longest run is the most pieces any row of
    // the area has.
    int most = 1, run = 0, runTop = 0;
    for (const QRect& r : clip.intersected(area)) {
        run = run > 0 && r.top() == runTop ? run + 1 : 1;
        runTop = r.top();
        most = std::max(most, run);
    }
    return std::max(1, rows / most);
}

} // namespace zentrova
