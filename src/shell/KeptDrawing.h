#pragma once
#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <cstring>
#include <functional>

class QImage;
class QPainter;
class QRegion;
class QString;

namespace zentrova {

// Draws `draw` (which paints an element whose rectangle is `element`, in the
// painter's coordinates) as a copy of the finished pixels when the same
// element was drawn before over the same pixels. An element is kept the
// second time it is drawn: the first time it is only noted (and left to the
// caller), so that what is drawn once costs nothing more.
//
// What is kept is the area round the element (`margin` pixels more each
// way, within the painter's clip) as it was before the element was drawn and
// as it was after; a copy is used only when the pixels there now are
// exactly the pixels it was drawn over, so anti-aliased edges and text that
// blend into what is under them come out as drawing them would. `what`
// must say everything the drawing depends on besides those pixels and the
// element's place (its kind, size, state, colours, font, text); the size,
// the painter's hints and direction, and where the area lies round the
// element are added here.
//
// Anything it cannot copy exactly is drawn straight: a device that is not
// an image in memory (a printer, a PDF, a picture), a device pixel ratio
// other than 1, a transform other than a move by whole pixels, an opacity
// or composition of its own, a clip other than one rectangle, and an
// element seen to draw beyond its area when first drawn. A painter clipped
// by its user is taken only with the clip's rectangle given as `clip`.
// Returns false when it drew nothing, so that the caller draws.
//
// An element that paints every pixel of its area opaquely (`Covered`) does
// not depend on what lay under it: its copy is used over any pixels.
enum class KeptGround { Blended, Covered };
bool DrawKeptOver(QPainter* painter, const QRect& element, int margin, QByteArray what,
                  const std::function<void(QPainter*)>& draw, const QRect* clip = nullptr,
                  KeptGround ground = KeptGround::Blended);

// The same for a run of elements drawn with one painter, its state (device,
// transform, clip, hints) looked at once: a grid's cells under one band's
// clip. The painter's state must not change in between but for its pen,
// brush and font.
class KeptPainter {
public:
    explicit KeptPainter(QPainter* painter, const QRect* clip = nullptr);
    bool draw(const QRect& element, int margin, QByteArray what, const std::function<void(QPainter*)>& draw,
              KeptGround ground = KeptGround::Blended);

private:
    QPainter* m_p = nullptr;
    const QImage* m_device = nullptr; // null when nothing can be kept
    QPoint m_shift;
    QRect m_drawable;
    int m_dpiX = 0;
    int m_dpiY = 0;
    QPoint m_brushOrigin;
    int m_hints = 0;
    int m_direction = 0;
};

// Qt 6.4's raster engine hands a blend of 96 spans or more (a row of an
// image or a gradient, one span for each piece of the row the clip leaves)
// to its thread pool in pieces and waits for them: the hand-off costs
// several times the drawing of a small element. The rows of `area` (device
// pixels) one blend may take, at most `rows`, so that it stays under that
// many spans under `clip` (device pixels; empty for no clip).
int RowsPerBlend(const QRegion& clip, const QRect& area, int rows);

// Room to reserve in a key for what DrawKeptOver adds, and a little more.
inline constexpr int kKeyRoom = 128;

// Appends bytes to a key for DrawKeptOver. (QByteArray::append takes the
// general path of insert, some hundred instructions a call; keys are made
// of many small values, for every element drawn.)
inline void AppendKeyBytes(QByteArray& key, const void* bytes, qsizetype size)
{
    const qsizetype at = key.size();
    key.resize(at + size);
    std::memcpy(key.data() + at, bytes, std::size_t(size));
}

// Appends a value's bytes to a key for DrawKeptOver.
template <typename T>
void AppendKey(QByteArray& key, const T& value)
{
    AppendKeyBytes(key, &value, qsizetype(sizeof(value)));
}

// Gives `to` the state of `from` that drawing reads: render hints, font,
// pen, brush, background and its mode, layout direction (not the
// transform, clip or brush origin).
void CopyPainterState(const QPainter& from, QPainter& to);

// Copies on (the default) or off: off, everything is drawn straight, and
// the house style draws as Fusion does, keeping nothing (to compare the
// two, and to time a window as Qt alone draws it).
void SetKeptDrawing(bool on);
bool KeptDrawingOn();

// Appends a text to a key for DrawKeptOver, with its length.
void AppendText(QByteArray& key, const QString& text);

// How many drawings are kept, and how many copies were used, since the
// start (for tests and the window bench).
struct KeptDrawingCounts {
    long long kept = 0;
    long long copied = 0;
    long long straight = 0;
};
KeptDrawingCounts KeptDrawingCounted();

} // namespace zentrova
