#include "shell/HouseStyle.h"

#include "shell/CellText.h"
#include "shell/KeptDrawing.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <functional>
#include <array>
#include <optional>
#include <cmath>

namespace zentrova {

namespace {

// An icon whose pictures are read when it is first drawn or measured, from
// the icon `make` gives; until then it costs nothing.
class DeferredIcon : public QIconEngine {
public:
    explicit DeferredIcon(std::function<QIcon()> make)
        : m_make(std::move(make))
    {
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    // `size` is in device pixels already: the icon asked for it that way
    // sets the pixel ratio of what comes back.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("zentrova-deferred"); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon& icon()
    {
        if (!m_made) {
            m_icon = m_make();
            m_made = true;
        }
        return m_icon;
    }
    std::function<QIcon()> m_make;
    QIcon m_icon;
    bool m_made = false;
};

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
// drawing shifted up into an image of fewer rows, and a kept drawing is
// drawn back band by band.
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

    void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        // Option buttons, check boxes and push buttons drawn whole (mark or
        // panel, caption and focus frame) from one kept copy.
        if ((ce == CE_RadioButton || ce == CE_CheckBox || ce == CE_PushButton) && opt && p)
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(opt)) {
                QByteArray what;
                if (button->icon.isNull() && optionKey(what, PE_CustomBase, *button)) {
                    const QFontMetrics& fm = button->fontMetrics;
                    const int fields[] = {int(ce), FontId(p->font()), fm.height(), fm.ascent(), fm.descent(),
                                          fm.averageCharWidth(), button->iconSize.width(), button->iconSize.height()};
                    AppendKey(what, fields);
                    AppendKey(what, p->pen().color().rgba64());
                    AppendText(what, button->text);
                    if (DrawKeptOver(p, opt->rect, 0, std::move(what),
                                     [&](QPainter* to) { QProxyStyle::drawControl(ce, opt, to, w); }))
                        return;
                }
            }
        // A raised or sunken panel (framed labels, panels) is lines one
        // pixel wide along its rows and columns; drawn through the painter's
        // line stroker they cost as much as a whole label. Filled as the same
        // one-pixel rectangles instead.
        if (ce == CE_ShapedFrame && opt && p)
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(opt))
                if (drawShadePanel(*frame, p))
                    return;
        // A menu bar draws each item clipped to the item's rectangle.
        if (ce == CE_MenuBarItem && opt && p && (!p->hasClipping() || p->clipBoundingRect() == QRectF(opt->rect)))
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(opt)) {
                QByteArray what;
                if (item->icon.isNull() && optionKey(what, PE_CustomBase, *item)) {
                    const int fields[] = {int(ce), FontId(item->font), FontId(p->font()), int(item->menuItemType),
                                          int(item->checkType), int(item->checked), item->maxIconWidth,
                                          item->reservedShortcutWidth, item->menuRect.width(), item->menuRect.height()};
                    AppendKey(what, fields);
                    AppendText(what, item->text);
                    const QRect clip = opt->rect;
                    if (DrawKeptOver(p, opt->rect, 0, std::move(what),
                                     [&](QPainter* to) { QProxyStyle::drawControl(ce, opt, to, w); },
                                     p->hasClipping() ? &clip : nullptr))
                        return;
                }
            }
        // List rows drawn from copies kept with the pixels under them: a
        // row's text is laid out twice each time it is drawn (once to see
        // whether it must be cut short), and lists repaint the same rows.
        if (ce == CE_ItemViewItem && opt && p)
            if (const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(opt)) {
                QByteArray what;
                // The row is drawn clipped to its rectangle: no margin.
                if (viewItemKey(what, *row)
                    && DrawKeptOver(p, opt->rect, 0, std::move(what),
                                    [&](QPainter* to) { QProxyStyle::drawControl(ce, opt, to, w); }))
                    return;
            }
        QProxyStyle::drawControl(ce, opt, p, w);
    }

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        if (pe == PE_FrameGroupBox && opt && p)
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(opt)) {
                const QByteArray key = frameKey(*frame);
                auto fusion = [&](QPainter* to) { QProxyStyle::drawPrimitive(pe, opt, to, w); };
                if (!key.isEmpty() && DrawKeptOver(p, opt->rect, kOverMargin, key, [&](QPainter* to) {
                        if (!drawKept(key, opt->rect, to, fusion))
                            fusion(to);
                    }))
                    return;
                if (drawKept(key, opt->rect, p, fusion))
                    return;
            }
        if (pe == PE_Frame && opt && p && drawPlainFrame(*opt, p, w))
            return;
        if (opt && p && keptOver(pe)) {
            QByteArray what;
            if (optionKey(what, pe, *opt)
                && DrawKeptOver(p, opt->rect, kOverMargin, std::move(what),
                                [&](QPainter* to) { QProxyStyle::drawPrimitive(pe, opt, to, w); }))
                return;
        }
        QProxyStyle::drawPrimitive(pe, opt, p, w);
    }

    // Item texts (labels, the captions of buttons, options and group boxes)
    // drawn from layouts kept between paints, as QStyle::drawItemText draws
    // an enabled text; a disabled one keeps Fusion's own drawing.
    void drawItemText(QPainter* p, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        if (!p || text.isEmpty() || !KeptDrawingOn()) {
            QProxyStyle::drawItemText(p, rect, flags, pal, enabled, text, textRole);
            return;
        }
        // What the text's pixels depend on besides what is under it.
        QByteArray what;
        what.reserve(kKeyRoom + text.size() * 2);
        AppendKey(what, int(-1));
        AppendKey(what, flags);
        AppendKey(what, enabled);
        AppendKey(what, int(textRole));
        const QColor pen = textRole == QPalette::NoRole ? p->pen().color() : pal.brush(textRole).color();
        AppendKey(what, pen.rgba64());
        AppendKey(what, p->pen().widthF());
        if (!enabled && !coloursKey(what, pal))
            what.clear();
        if (!what.isEmpty()) {
            AppendKey(what, FontId(p->font()));
            AppendText(what, text);
            // A text's rectangle holds it: no margin (a text that reaches
            // beyond is found so when first drawn, and drawn straight).
            if (DrawKeptOver(p, rect, 0, std::move(what), [&](QPainter* to) {
                    drawItemTextNow(to, rect, flags, pal, enabled, text, textRole);
                }))
                return;
        }
        drawItemTextNow(p, rect, flags, pal, enabled, text, textRole);
    }

    // The menu bar's extension button (the arrow shown when its menus do
    // not fit) asks for its icon with every menu bar made, and Fusion reads
    // it from its pictures each time: half of what a bare window with a menu
    // bar costs to open. Kept once read, for the direction it was read in.
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* opt, const QWidget* w) const override
    {
        if (opt || (sp != SP_ToolBarHorizontalExtensionButton && sp != SP_ToolBarVerticalExtensionButton)
            || !KeptDrawingOn())
            return QProxyStyle::standardIcon(sp, opt, w);
        const int key = int(sp) * 4 + int(QGuiApplication::layoutDirection());
        if (const auto it = m_icons.constFind(key); it != m_icons.constEnd())
            return *it;
        // Read only when first drawn: every menu bar makes a button for
        // the menus it has no room for, hidden unless it is too narrow,
        // and reading the icon's pictures was a good part of start-up.
        QPointer<QStyle> self(const_cast<HouseStyle*>(this));
        const QIcon icon(new DeferredIcon([self, sp] {
            return self ? static_cast<HouseStyle*>(self.data())->QProxyStyle::standardIcon(sp, nullptr, nullptr)
                        : QIcon();
        }));
        m_icons.insert(key, icon);
        return icon;
    }

    // A group box's parts (its frame, title and contents) are worked out from
    // its title's size, which means laying the title out each time the box
    // is painted or laid out. The parts are kept by everything they are
    // worked out from (the box's place included: Fusion's parts do not all
    // move with it).
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override
    {
        const auto* box = cc == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox*>(opt) : nullptr;
        if (!box || !w || !KeptDrawingOn())
            return QProxyStyle::subControlRect(cc, opt, sc, w);
        QByteArray key;
        key.reserve(kKeyRoom + box->text.size() * 2);
        const QFontMetrics& fm = box->fontMetrics;
        const int fields[] = {int(sc), box->rect.x(), box->rect.y(), box->rect.width(), box->rect.height(),
                              int(box->state), int(box->direction),
                              int(box->subControls), int(box->features), int(box->textAlignment), box->lineWidth,
                              box->midLineWidth, FontId(w->font()), fm.height(), fm.ascent(), fm.descent(),
                              fm.leading(), fm.averageCharWidth()};
        AppendKey(key, fields);
        AppendText(key, box->text);
        return kept(m_boxParts, key, 1024, [&] { return QProxyStyle::subControlRect(cc, opt, sc, w); });
    }

    // A row of a list or grid is measured by laying its text out; views
    // measure the same rows again and again (a list that does not lay its
    // rows out as one size measures each row it paints, at each paint).
    // Sizes are kept by everything Fusion measures from.
    QSize sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& contents,
                           const QWidget* w) const override
    {
        const auto* item = ct == CT_ItemViewItem ? qstyleoption_cast<const QStyleOptionViewItem*>(opt) : nullptr;
        if (!item || !KeptDrawingOn())
            return QProxyStyle::sizeFromContents(ct, opt, contents, w);
        QByteArray key;
        key.reserve(kKeyRoom + item->text.size() * 2);
        const QFontMetrics& fm = item->fontMetrics;
        const int fields[] = {item->version, item->rect.x(), item->rect.y(), item->rect.width(), item->rect.height(),
                              contents.width(), contents.height(), int(item->state), int(item->direction),
                              int(item->features), int(item->displayAlignment), int(item->decorationAlignment),
                              int(item->decorationPosition), item->decorationSize.width(),
                              item->decorationSize.height(), int(item->textElideMode), int(item->checkState),
                              int(item->viewItemPosition), int(item->showDecorationSelected), FontId(item->font),
                              fm.height(), fm.ascent(), fm.descent(), fm.leading(), fm.averageCharWidth(),
                              fm.fontDpi() > 0 ? qRound(fm.fontDpi() * 16) : 0};
        AppendKey(key, fields);
        AppendKey(key, item->icon.cacheKey());
        AppendText(key, item->text);
        return kept(m_itemSizes, key, 4096, [&] { return QProxyStyle::sizeFromContents(ct, opt, contents, w); });
    }

    // What `work` gives, kept under `key` in `cache`; a cache grown to
    // `most` entries starts again (parts and sizes of many places and texts).
    template <typename Value, typename Work>
    static Value kept(QHash<QByteArray, Value>& cache, const QByteArray& key, qsizetype most, Work&& work)
    {
        if (const auto it = cache.constFind(key); it != cache.constEnd())
            return *it;
        const Value value = work();
        if (cache.size() >= most)
            cache.clear();
        cache.insert(key, value);
        return value;
    }

    // Fewer rows than the raster engine's threshold of 96.
    static constexpr int kBandRows = 88;
    // Fusion draws a pixel or two beyond an element's rectangle at places;
    // a kept drawing takes in a margin round it so that those come too.
    static constexpr int kMargin = 4;
    // The same for marks, buttons and fields kept with the pixels under
    // them (see KeptDrawing.h).
    static constexpr int kOverMargin = 3;

private:
    mutable QHash<int, QIcon> m_icons;
    mutable QHash<QByteArray, QRect> m_boxParts;
    mutable QHash<QByteArray, QSize> m_itemSizes;
    mutable QHash<QByteArray, std::optional<QRgb>> m_frameColours;

    // The elements drawn from copies kept with the pixels under them: the
    // option marks, push buttons and field frames, which Fusion draws anew
    // each time with anti-aliased curves.
    static bool keptOver(PrimitiveElement pe)
    {
        return pe == PE_IndicatorRadioButton || pe == PE_IndicatorCheckBox || pe == PE_PanelButtonCommand
               || pe == PE_FrameLineEdit || pe == PE_PanelLineEdit || pe == PE_FrameFocusRect;
    }

    // The colours of the option's palette in its current group, as raw
    // values; false when a role is not a plain colour.
    // Every element drawn asks for its palette's colours, and most share a
    // palette: the bytes are kept for the last few palettes by their cache
    // key (one key is one palette's data, as the palette says).
    static bool coloursKey(QByteArray& key, const QPalette& palette)
    {
        struct Known {
            bool valid = false;
            qint64 palette = 0;
            int group = 0;
            bool plain = false;
            QByteArray bytes;
        };
        static std::array<Known, 8> known;
        static std::size_t next = 0;
        const qint64 id = palette.cacheKey();
        const int group = int(palette.currentColorGroup());
        for (const Known& k : known)
            if (k.valid && k.palette == id && k.group == group) {
                if (k.plain)
                    AppendKeyBytes(key, k.bytes.constData(), k.bytes.size());
                return k.plain;
            }
        Known& k = known[next];
        next = (next + 1) % known.size();
        k = Known{true, id, group, true, {}};
        k.bytes.reserve(4 + QPalette::NColorRoles * 12);
        AppendKey(k.bytes, group);
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush& b = palette.brush(palette.currentColorGroup(), QPalette::ColorRole(role));
            if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush) {
                k.plain = false;
                k.bytes.clear();
                return false;
            }
            AppendKey(k.bytes, int(b.style()));
            AppendKey(k.bytes, b.color().rgba64());
        }
        AppendKeyBytes(key, k.bytes.constData(), k.bytes.size());
        return true;
    }

    // Everything Fusion reads from the option of one of the elements above
    // besides its rectangle; false when it cannot be told in a key (a
    // palette of gradients or pictures, an option of an unknown kind).
    static bool optionKey(QByteArray& key, PrimitiveElement pe, const QStyleOption& o)
    {
        AppendKey(key, int(pe));
        AppendKey(key, o.type);
        AppendKey(key, o.version);
        AppendKey(key, uint(o.state));
        AppendKey(key, int(o.direction));
        if (!coloursKey(key, o.palette))
            return false;
        switch (o.type) {
        case QStyleOption::SO_Default:
            return true;
        case QStyleOption::SO_Button: {
            // The mark or panel alone: its caption and icon are drawn apart.
            AppendKey(key, uint(static_cast<const QStyleOptionButton&>(o).features));
            return true;
        }
        case QStyleOption::SO_Frame: {
            const auto& f = static_cast<const QStyleOptionFrame&>(o);
            AppendKey(key, f.lineWidth);
            AppendKey(key, f.midLineWidth);
            AppendKey(key, uint(f.features));
            AppendKey(key, int(f.frameShape));
            return true;
        }
        case QStyleOption::SO_MenuItem:
            return true; // the caller adds the item's own fields
        case QStyleOption::SO_FocusRect: {
            const auto& f = static_cast<const QStyleOptionFocusRect&>(o);
            AppendKey(key, f.backgroundColor.rgba64());
            return true;
        }
        default:
            return false;
        }
    }

    // The frame of lists, grids and panels (Fusion's plain frame) is a
    // one-pixel outline in one colour, which the painter strokes as a
    // path: for a grid, 8 % of opening its window. Its colour is learnt
    // once for each palette and state from Fusion's own drawing of a small
    // frame, which must come out as an opaque one-pixel outline round an
    // untouched inside; the outline is then filled as four one-pixel
    // rectangles. False where that cannot be (another kind of frame, a
    // learnt drawing that was not such an outline, a painter that would
    // draw it otherwise).
    bool drawPlainFrame(const QStyleOption& o, QPainter* p, const QWidget* w) const
    {
        if (o.type != QStyleOption::SO_Frame && o.type != QStyleOption::SO_Default)
            return false;
        if ((w && w->inherits("QComboBoxPrivateContainer")) || p->renderHints().testFlag(QPainter::Antialiasing)
            || p->transform().type() > QTransform::TxTranslate || !p->device()
            || p->device()->devicePixelRatioF() != 1.0 || o.rect.width() < 2 || o.rect.height() < 2 || !KeptDrawingOn())
            return false;
        QByteArray key;
        AppendKey(key, uint(o.state));
        AppendKey(key, int(o.type));
        if (!coloursKey(key, o.palette))
            return false;
        auto it = m_frameColours.constFind(key);
        if (it == m_frameColours.constEnd()) {
            QImage probe(6, 5, QImage::Format_ARGB32_Premultiplied);
            probe.fill(Qt::transparent);
            {
                QPainter pp(&probe);
                QStyleOption small(o);
                small.rect = probe.rect();
                QProxyStyle::drawPrimitive(PE_Frame, &small, &pp, w);
            }
            const QRgb c = probe.pixel(0, 0);
            bool outline = qAlpha(c) == 255;
            for (int y = 0; y < probe.height() && outline; ++y)
                for (int x = 0; x < probe.width() && outline; ++x) {
                    const bool edge = x == 0 || y == 0 || x == probe.width() - 1 || y == probe.height() - 1;
                    outline = probe.pixel(x, y) == (edge ? c : qRgba(0, 0, 0, 0));
                }
            if (m_frameColours.size() >= 64)
                m_frameColours.clear();
            it = m_frameColours.insert(key, outline ? std::optional<QRgb>(c) : std::nullopt);
        }
        if (!*it)
            return false;
        const QColor c = QColor::fromRgba(**it);
        const QRect& r = o.rect;
        p->fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
        p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
        p->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), c);
        p->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), c);
        return true;
    }

    // The lines QFrame's raised and sunken panels are drawn with, in the
    // same order and colours: `lineWidth` rows along the top and columns
    // down the left in one colour, then as many along the bottom and down
    // the right in the other. False where the painter could draw the lines
    // otherwise (anti-aliased, turned or scaled, at another pixel ratio).
    static bool drawShadePanel(const QStyleOptionFrame& f, QPainter* p)
    {
        const bool sunken = f.state & State_Sunken;
        const bool raised = f.state & State_Raised;
        const int lw = f.lineWidth;
        const QRect& r = f.rect;
        if (f.frameShape != QFrame::Panel || sunken == raised || lw <= 0 || r.width() <= 2 * lw
            || r.height() <= 2 * lw || p->renderHints().testFlag(QPainter::Antialiasing)
            || p->transform().type() > QTransform::TxTranslate || !p->device()
            || p->device()->devicePixelRatioF() != 1.0)
            return false;
        const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
        const QColor shade = f.palette.dark().color();
        const QColor light = f.palette.light().color();
        auto line = [&](int x1, int y1, int x2, int y2, const QColor& c) {
            p->fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))), c);
        };
        const QColor& first = sunken ? shade : light;
        const QColor& second = sunken ? light : shade;
        for (int i = 0; i < lw; ++i) // top
            line(x, y + i, x + w - 2 - i, y + i, first);
        for (int i = 0; i < lw; ++i) // left
            line(x + i, y + h - 2, x + i, y + lw - i, first);
        for (int i = 0; i < lw; ++i) // bottom
            line(x + i, y + h - 1 - i, x + w - 1, y + h - 1 - i, second);
        for (int i = 0; i < lw; ++i) // right
            line(x + w - 1 - i, y + i, x + w - 1 - i, y + h - lw - 1, second);
        return true;
    }

    // Everything drawing a list row reads from its option besides its
    // rectangle; false for a row with a picture or a check box, or a
    // background that is not a plain colour.
    static bool viewItemKey(QByteArray& key, const QStyleOptionViewItem& o)
    {
        if (!o.icon.isNull() || (o.features & QStyleOptionViewItem::HasCheckIndicator)
            || (o.backgroundBrush.style() != Qt::NoBrush && o.backgroundBrush.style() != Qt::SolidPattern))
            return false;
        AppendKey(key, int(CE_ItemViewItem) + 0x10000);
        AppendKey(key, o.version);
        AppendKey(key, uint(o.state));
        AppendKey(key, int(o.direction));
        if (!coloursKey(key, o.palette))
            return false;
        AppendKey(key, uint(o.displayAlignment));
        AppendKey(key, uint(o.decorationAlignment));
        AppendKey(key, int(o.textElideMode));
        AppendKey(key, int(o.decorationPosition));
        AppendKey(key, o.decorationSize);
        AppendKey(key, o.showDecorationSelected);
        AppendKey(key, uint(o.features));
        AppendKey(key, int(o.viewItemPosition));
        AppendKey(key, int(o.backgroundBrush.style()));
        AppendKey(key, o.backgroundBrush.color().rgba64());
        AppendKey(key, FontId(o.font));
        AppendText(key, o.text);
        return true;
    }

    void drawItemTextNow(QPainter* p, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                         const QString& text, QPalette::ColorRole textRole) const
    {
        if (!enabled) {
            QProxyStyle::drawItemText(p, rect, flags, pal, enabled, text, textRole);
            return;
        }
        QPen savedPen;
        if (textRole != QPalette::NoRole) {
            savedPen = p->pen();
            p->setPen(QPen(pal.brush(textRole), savedPen.widthF()));
        }
        DrawCellText(*p, rect, flags, text);
        if (textRole != QPalette::NoRole)
            p->setPen(savedPen);
    }

    // The key of a drawing kept from its option alone: everything Fusion
    // reads from the option, its palette's colours included (palettes are
    // copied with every widget that sets or inherits one, so the palette's
    // own cache key would differ for equal colours). Empty when a role is
    // not a plain colour.
    static QByteArray commonKey(char what, const QStyleOption& o)
    {
        QByteArray key;
        key.reserve(kKeyRoom + QPalette::NColorRoles * 12);
        key.append(what);
        AppendKey(key, o.rect.size());
        AppendKey(key, uint(o.state));
        AppendKey(key, int(o.direction));
        if (!coloursKey(key, o.palette))
            return QByteArray();
        return key;
    }

    static QByteArray scrollBarKey(const QStyleOptionSlider& o)
    {
        QByteArray key = commonKey('s', o);
        if (key.isEmpty())
            return key;
        const int fields[] = {int(o.orientation), int(o.subControls), int(o.activeSubControls), o.minimum, o.maximum,
                              o.sliderPosition, o.pageStep, int(o.upsideDown), o.singleStep};
        AppendKey(key, fields);
        return key;
    }

    static QByteArray frameKey(const QStyleOptionFrame& o)
    {
        QByteArray key = commonKey('g', o);
        if (key.isEmpty())
            return key;
        const int fields[] = {o.lineWidth, o.midLineWidth, int(o.features), int(o.frameShape)};
        AppendKey(key, fields);
        return key;
    }

    // The pixmap cache's keys of the kept drawings: the pixmaps themselves
    // stay in the cache, which drops the least used when it is full.
    static QHash<QByteArray, QPixmapCache::Key>& pixmapKeys()
    {
        static QHash<QByteArray, QPixmapCache::Key> keys;
        return keys;
    }

    // The rows of a band drawn back through `p` over `area` (the painter's
    // coordinates): under the engine's system clip and the painter's own.
    static int backRows(QPainter* p, const QRect& area)
    {
        const QPaintEngine* engine = p->paintEngine();
        // The system clip is in the device's pixels; the area and the
        // painter's clip are in the painter's, a whole-pixel move away.
        const QTransform& toDevice = p->deviceTransform();
        const QPoint shift(int(toDevice.dx()), int(toDevice.dy()));
        QRegion clip = engine ? engine->systemClip() : QRegion();
        if (p->hasClipping()) {
            const QRegion own = p->clipRegion().translated(shift);
            clip = clip.isEmpty() ? own : clip.intersected(own);
        }
        return RowsPerBlend(clip, area.translated(shift), kBandRows);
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
    static bool drawKept(const QByteArray& key, const QRect& r, QPainter* p, Draw&& draw)
    {
        if (key.isEmpty() || !exact(r, p) || !KeptDrawingOn())
            return false;
        const QRect area = r.adjusted(-kMargin, -kMargin, kMargin, kMargin);
        QPixmap kept;
        QHash<QByteArray, QPixmapCache::Key>& keys = pixmapKeys();
        const auto known = keys.constFind(key);
        if (known == keys.constEnd() || !QPixmapCache::find(*known, &kept)) {
            QImage whole(area.size(), QImage::Format_ARGB32_Premultiplied);
            whole.fill(Qt::transparent);
            QImage band(area.width(), std::min(kBandRows, area.height()), QImage::Format_ARGB32_Premultiplied);
            for (int top = 0; top < area.height(); top += band.height()) {
                band.fill(Qt::transparent);
                {
                    QPainter bp(&band);
                    CopyPainterState(*p, bp);
                    bp.translate(-area.left(), -area.top() - top);
                    draw(&bp);
                }
                QPainter wp(&whole);
                wp.setCompositionMode(QPainter::CompositionMode_Source);
                wp.drawImage(QPoint(0, top), band, QRect(0, 0, band.width(), std::min(band.height(), area.height() - top)));
            }
            kept = QPixmap::fromImage(std::move(whole));
            if (keys.size() >= 4096)
                keys.clear(); // drawings of many sizes and places: start again
            keys.insert(key, QPixmapCache::insert(kept));
        }
        // Drawn back in bands as well: blending a copy of 96 spans or more
        // goes to the thread pool just as drawing it does, and a clip with
        // holes (the children a widget does not paint under) cuts a row into
        // a span for each piece.
        const int rows = backRows(p, area);
        for (int top = 0; top < area.height(); top += rows)
            p->drawPixmap(area.topLeft() + QPoint(0, top), kept,
                          QRect(0, top, area.width(), std::min(rows, area.height() - top)));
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
