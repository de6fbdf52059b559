/*
 * Draws the same content through a Fusion style and through the application's style, or through a
 * plain fill and DrawKeptOver, and compares the resulting images pixel by pixel. The catalogue
 * from elements() feeds the two style comparisons, and ground() gives equal starting images for
 * equal arguments. Kept copies outlive a single draw, so the order of repeated draws matters: the
 * first is noted, the second makes the copy and later ones use it. The counters from
 * KeptDrawingCounted() run on across draws, so tests compare readings taken before and after. The
 * application must already run with the house style when these tests start.
 */
#include "shell/CellText.h"
#include "shell/KeptDrawing.h"
#include "support/StyledRender.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOption>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace zentrova;

namespace {

using Draw = std::function<void(QStyle*, QPainter&)>;

// The grounds an element is drawn over: a plain colour, a gradient and a
// fine pattern, so that edges blending into the ground would show.
enum class Ground { Plain, Gradient, Pattern };

// Takes the size in logical units and scales the pixel buffer by the ratio: 138 x 38 at ratio 2
// gives 276 x 76 pixels. The result depends on the arguments alone, so a second call yields an
// untouched image to compare with.
QImage ground(Ground g, QSize size, qreal ratio = 1)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    // Must be set before a painter opens on the image, so that the painter works in logical units
    // and the fills below cover the whole buffer.
    image.setDevicePixelRatio(ratio);
    // This grey is the whole of the plain ground, and it also shows through the gaps that the
    // dense pattern leaves.
    image.fill(QColor(239, 239, 239));
    QPainter p(&image);
    if (g == Ground::Gradient) {
        // Running from corner to corner, the colour changes both across and down, so pixels taken
        // from another position would stand out.
        QLinearGradient grad(0, 0, size.width(), size.height());
        grad.setColorAt(0, QColor(250, 240, 200));
        grad.setColorAt(1, QColor(40, 90, 160));
        p.fillRect(QRect(QPoint(), size), grad);
    } else if (g == Ground::Pattern) {
        p.fillRect(QRect(QPoint(), size), QBrush(QColor(90, 30, 30), Qt::Dense4Pattern));
    }
    return image;
}

// One drawing, which gets the style as an argument so that the same closure runs under both
// styles. The name serves failure messages only and need not be unique: each indicator state
// appears once as a radio button and once as a check box.
struct Element {
    const char* name;
    Draw draw;
};

// The extra flags are added to State_Enabled, so a caller wanting a disabled button has to clear
// that flag afterwards. The font metrics stay at their default here; whole controls with a label
// set them when they draw.
QStyleOptionButton buttonOption(QRect r, QStyle::State extra, QStyleOptionButton::ButtonFeatures features = {})
{
    QStyleOptionButton o;
    o.rect = r;
    o.palette = QApplication::palette();
    o.state = QStyle::State_Enabled | extra;
    o.features = features;
    o.text = QStringLiteral("OK");
    return o;
}

// Describes a list row in an active window, where a selected row takes the active highlight
// colours rather than the inactive ones.
QStyleOptionViewItem rowOption(QRect r, QStyle::State extra, const QString& text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    QStyleOptionViewItem o;
    o.rect = r;
    o.palette = QApplication::palette();
    o.state = QStyle::State_Enabled | QStyle::State_Active | extra;
    o.font = QApplication::font();
    // The style measures and elides with these metrics but draws with the font, so the two must
    // belong together.
    o.fontMetrics = QFontMetrics(o.font);
    o.text = text;
    // Setting the text does not mark the item as having any; this feature flag tells the style to
    // give the text room.
    o.features = QStyleOptionViewItem::HasDisplay;
    o.displayAlignment = align;
    o.textElideMode = Qt::ElideRight;
    return o;
}

// A line width of 0 asks the style for the field's panel without a frame, and 1 for the panel with
// its frame.
QStyleOptionFrame frameOption(QRect r, QStyle::State extra, int lineWidth)
{
    QStyleOptionFrame o;
    o.rect = r;
    o.palette = QApplication::palette();
    o.state = QStyle::State_Enabled | QStyle::State_Sunken | extra;
    o.lineWidth = lineWidth;
    return o;
}

// Builds the 38 drawings shared by the style comparisons. The tables are local and gone once the
// list is returned, so the closures capture their entries by value. The rectangles end by x = 121
// and y = 27, which leaves them inside a 138 x 38 image even when moved by (3, 7).
std::vector<Element> elements()
{
    using S = QStyle;
    std::vector<Element> all;
    // Covers x 6 to 18 and y 5 to 17, leaving ground on all sides where a stray or missing edge
    // pixel would show.
    const QRect mark(6, 5, 13, 13);
    const struct {
        const char* name;
        S::State state;
    } marks[] = {{"off", S::State_Off},
                 {"on", S::State_On},
                 {"pressed", S::State_On | S::State_Sunken},
                 {"under the pointer", S::State_Off | S::State_MouseOver},
                 {"with focus", S::State_On | S::State_HasFocus}};
    // Each state is used for both indicator kinds, so five entries give ten elements.
    for (const auto& m : marks) {
        all.push_back({m.name, [=](S* s, QPainter& p) {
                           auto o = buttonOption(mark, m.state);
                           s->drawPrimitive(S::PE_IndicatorRadioButton, &o, &p);
                       }});
        all.push_back({m.name, [=](S* s, QPainter& p) {
                           auto o = buttonOption(mark, m.state);
                           s->drawPrimitive(S::PE_IndicatorCheckBox, &o, &p);
                       }});
    }
    all.push_back({"disabled option mark", [=](S* s, QPainter& p) {
                       auto o = buttonOption(mark, S::State_On);
                       o.state &= ~S::State_Enabled;
                       // Clearing the state flag does not change which colours the palette hands
                       // out; its current group has to be switched as well.
                       o.palette.setCurrentColorGroup(QPalette::Disabled);
                       s->drawPrimitive(S::PE_IndicatorRadioButton, &o, &p);
                   }});
    // Complete controls, where the style lays out an indicator or a bevel together with its label,
    // in contrast to the bare primitives above.
    const struct {
        const char* name;
        S::ControlElement control;
        S::State state;
        QString text;
    } wholeButtons[] = {{"option", S::CE_RadioButton, S::State_On, QStringLiteral("&Length")},
                        {"option with focus", S::CE_RadioButton, S::State_Off | S::State_HasFocus | S::State_KeyboardFocusChange,
                         QStringLiteral("Weld Neck")},
                        {"check box", S::CE_CheckBox, S::State_On, QStringLiteral("Bolts")},
                        {"push button", S::CE_PushButton, S::State_Raised, QStringLiteral("OK")},
                        {"pressed push button with focus", S::CE_PushButton,
                         S::State_Sunken | S::State_HasFocus | S::State_KeyboardFocusChange, QStringLiteral("E&xit")}};
    for (const auto& b : wholeButtons)
        all.push_back({b.name, [=](S* s, QPainter& p) {
                           auto o = buttonOption(QRect(3, 3, 110, 24), b.state);
                           o.text = b.text;
                           // Taken from the painter at draw time, so the label is laid out with
                           // the metrics of the font it is drawn in, whether the target is an
                           // image or a recording.
                           o.fontMetrics = QFontMetrics(p.font());
                           s->drawControl(b.control, &o, &p);
                       }});
    // A menu bar draws each item clipped to it.
    const struct {
        const char* name;
        S::State state;
        QString text;
    } menuItems[] = {{"menu bar item", S::State_None, QStringLiteral("&Help")},
                     {"open menu bar item", S::State_Selected | S::State_Sunken, QStringLiteral("&Print")},
                     {"menu bar item under the pointer", S::State_Selected, QStringLiteral("O&ptions")}};
    for (const auto& m : menuItems)
        all.push_back({m.name, [=](S* s, QPainter& p) {
                           QStyleOptionMenuItem o;
                           o.rect = QRect(2, 2, 50, 21);
                           o.palette = QApplication::palette();
                           o.state = S::State_Enabled | m.state;
                           o.menuItemType = QStyleOptionMenuItem::Normal;
                           o.text = m.text;
                           o.font = p.font();
                           o.fontMetrics = QFontMetrics(p.font());
                           p.save();
                           // Intersecting keeps a clip that the caller has already set. Under the
                           // clip of 40 x 40 used further down, this item, which spans x 2 to 51,
                           // is left with x 2 to 39; replacing the clip would let it paint past
                           // that limit. The save and restore around it keep the narrower clip
                           // from reaching later drawing.
                           p.setClipRect(o.rect, Qt::IntersectClip);
                           s->drawControl(S::CE_MenuBarItem, &o, &p);
                           p.restore();
                       }});
    // The bevel alone, without a label, so the button's text in the option plays no part.
    const QRect button(4, 3, 75, 25);
    const struct {
        const char* name;
        S::State state;
        QStyleOptionButton::ButtonFeatures features;
    } buttons[] = {{"button", S::State_Raised, {}},
                   {"default button", S::State_Raised, QStyleOptionButton::DefaultButton},
                   {"pressed button", S::State_Sunken, {}},
                   {"pressed flat button", S::State_Sunken, QStyleOptionButton::Flat},
                   {"button with focus", S::State_Raised | S::State_HasFocus | S::State_KeyboardFocusChange, {}}};
    for (const auto& b : buttons)
        all.push_back({b.name, [=](S* s, QPainter& p) {
                           auto o = buttonOption(button, b.state, b.features);
                           s->drawPrimitive(S::PE_PanelButtonCommand, &o, &p);
                       }});
    // Four fields: with and without focus, each with line width 0 and 1. Both widths share a name,
    // so a failure message does not tell them apart.
    for (bool focus : {false, true})
        for (int width : {0, 1})
            all.push_back({focus ? "field with focus" : "field", [=](S* s, QPainter& p) {
                               auto o = frameOption(QRect(3, 4, 90, 20), focus ? S::State_HasFocus : S::State_None, width);
                               s->drawPrimitive(S::PE_PanelLineEdit, &o, &p);
                           }});
    all.push_back({"focus rectangle", [=](S* s, QPainter& p) {
                       QStyleOptionFocusRect o;
                       o.rect = QRect(5, 5, 70, 18);
                       o.palette = QApplication::palette();
                       // Fusion paints no focus rectangle unless State_KeyboardFocusChange is set,
                       // and the check that something was drawn would then fail.
                       o.state = S::State_Enabled | S::State_KeyboardFocusChange;
                       o.backgroundColor = Qt::white;
                       s->drawPrimitive(S::PE_FrameFocusRect, &o, &p);
                   }});
    const struct {
        const char* name;
        S::State state;
        QString text;
        Qt::Alignment align;
    } rows[] = {{"row", S::State_None, QStringLiteral("mil (0.001 in)"), Qt::AlignLeft | Qt::AlignVCenter},
                {"chosen row", S::State_Selected, QStringLiteral("kgf/cm2"), Qt::AlignLeft | Qt::AlignVCenter},
                {"chosen row with focus", S::State_Selected | S::State_HasFocus | S::State_KeyboardFocusChange,
                 QStringLiteral("ft3/min"), Qt::AlignLeft | Qt::AlignVCenter},
                {"row cut short", S::State_None,
                 QStringLiteral("A 106 Grade B seamless carbon steel, a long name"), Qt::AlignLeft | Qt::AlignVCenter},
                {"row to the right", S::State_MouseOver, QStringLiteral("2-1/2"), Qt::AlignRight | Qt::AlignVCenter}};
    for (const auto& r : rows)
        all.push_back({r.name, [=](S* s, QPainter& p) {
                           // With 120 pixels of width, the long material name does not fit and
                           // goes through the style's eliding.
                           auto o = rowOption(QRect(2, 4, 120, 16), r.state, r.text, r.align);
                           s->drawControl(S::CE_ItemViewItem, &o, &p);
                       }});
    // Without TextShowMnemonic an ampersand is drawn as a character; with it, the ampersand marks
    // the letter after it as the mnemonic.
    const struct {
        const char* name;
        QString text;
        int flags;
        bool enabled;
    } texts[] = {{"text", QStringLiteral("Design Pressure (psig)"), Qt::AlignLeft | Qt::AlignVCenter, true},
                 {"caption with a mnemonic", QStringLiteral("&Weld Neck"),
                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, true},
                 {"disabled text", QStringLiteral("Ex&it"), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic,
                  false},
                 {"text cut at the edge", QStringLiteral("Minimum Wall Thickness and more words"),
                  Qt::AlignRight | Qt::AlignTop, true}};
    // Because a text role is given, the pen colour comes from the palette rather than from
    // whatever pen the painter holds.
    for (const auto& t : texts)
        all.push_back({t.name, [=](S* s, QPainter& p) {
                           s->drawItemText(&p, QRect(3, 4, 110, 18), t.flags, QApplication::palette(), t.enabled,
                                           t.text, QPalette::WindowText);
                       }});
    return all;
}

} // namespace

// Elements the house style draws from copies kept with the pixels under
// them: every pixel as Fusion draws it, over each ground and on a painter
// moved aside, when first seen, when the copy is made and when it is used;
// a different ground is drawn anew.
TEST(KeptDrawing, ElementsAreFusionsPixelsOverAnyGround)
{
    // This separate Fusion instance belongs to the test, while the house style below belongs to
    // the application and must not be deleted here.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* house = QApplication::style();
    const QSize size(130, 30);
    for (const Element& e : elements())
        for (Ground g : {Ground::Plain, Ground::Gradient, Ground::Pattern})
            for (QPoint at : {QPoint(0, 0), QPoint(3, 7)}) {
                // Each call starts from a fresh ground, so no render sees the pixels of an earlier
                // one. The painter is ended before the image is handed out, which completes the
                // drawing.
                auto with = [&](QStyle* style) {
                    QImage image = ground(g, size + QSize(8, 8));
                    QPainter p(&image);
                    // Both offsets are whole pixels, so Fusion's output is merely moved and an
                    // exact copy remains possible.
                    p.translate(at);
                    e.draw(style, p);
                    p.end();
                    return image;
                };
                const QImage plain = with(fusion.get());
                // Read before the first house render, so the difference covers all three. The
                // three renders must stay in this order, since each one depends on what the
                // previous left behind.
                const KeptDrawingCounts before = KeptDrawingCounted();
                const QImage noted = with(house); // first seen: drawn straight
                const QImage made = with(house);  // seen again: kept
                const QImage again = with(house); // from the copy
                const KeptDrawingCounts after = KeptDrawingCounted();
                const std::string where = std::string(e.name) + ", ground " + std::to_string(int(g)) + ", at "
                                          + std::to_string(at.x());
                EXPECT_EQ(noted, plain) << where;
                EXPECT_EQ(made, plain) << where << ", kept";
                EXPECT_EQ(again, plain) << where << ", from the copy";
                // At least one is asked for, not exactly one: an element may take several copies,
                // and a copy kept from an earlier round may already serve the first render.
                EXPECT_GE(after.copied, before.copied + 1) << where << ": the copy was not used";
                // Guards against an empty success: if a style drew nothing, the images above would
                // all be equal to the bare ground and to each other.
                EXPECT_NE(plain, ground(g, size + QSize(8, 8))) << where << ": nothing was drawn";
            }
}

// Where no exact copy can be made (a recording, a clip, another pixel
// ratio, a turned or half-transparent painter) the element is drawn
// straight, still as Fusion draws it.
TEST(KeptDrawing, DrawnStraightWhereACopyCouldDiffer)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* house = QApplication::style();
    const QSize size(138, 38);
    // Each entry puts the painter into one condition before the element is drawn. Only the first
    // also changes the image, through its ratio.
    const struct {
        const char* name;
        qreal ratio;
        std::function<void(QPainter&)> set;
    } cases[] = {
        {"pixel ratio 2", 2, [](QPainter&) {}},
        {"clipped", 1, [](QPainter& p) { p.setClipRect(QRect(0, 0, 40, 40)); }},
        {"half a pixel aside", 1, [](QPainter& p) { p.translate(0.5, 0); }},
        {"scaled", 1, [](QPainter& p) { p.scale(1.5, 1.5); }},
        {"half transparent", 1, [](QPainter& p) { p.setOpacity(0.5); }},
    };
    for (const auto& c : cases)
        for (const Element& e : elements()) {
            auto with = [&](QStyle* style) {
                QImage image = ground(Ground::Gradient, size, c.ratio);
                QPainter p(&image);
                c.set(p);
                e.draw(style, p);
                p.end();
                return image;
            };
            const KeptDrawingCounts before = KeptDrawingCounted();
            EXPECT_EQ(with(house), with(fusion.get())) << c.name << ", " << e.name;
            // Equal pixels alone would not show how they came about; the unchanged count shows
            // that no copy was used for them.
            EXPECT_EQ(KeptDrawingCounted().copied, before.copied) << c.name << ", " << e.name;
        }
    // A recording for a printer or a file: drawn straight into it.
    for (const Element& e : elements()) {
        auto played = [&](QStyle* style) {
            QPicture picture;
            QPainter rec(&picture);
            e.draw(style, rec);
            // The recording has to be ended before it is played, since only then is the picture
            // complete.
            rec.end();
            QImage image = ground(Ground::Plain, size);
            QPainter p(&image);
            picture.play(&p);
            p.end();
            return image;
        };
        // The count of copies made is watched here, where the painter conditions above watch the
        // count of copies used.
        const KeptDrawingCounts before = KeptDrawingCounted();
        EXPECT_EQ(played(house), played(fusion.get())) << "recorded, " << e.name;
        EXPECT_EQ(KeptDrawingCounted().kept, before.kept) << "recorded, " << e.name;
    }
}

// The copy is of the area round the element only, within the painter's
// clip: what lies outside is never touched. A drawing that reaches beyond
// its area is left to the caller, then and later; a clip of the painter's
// user is taken only when the caller gives its rectangle.
TEST(KeptDrawing, KeepsToItsArea)
{
    const QSize size(60, 40);
    const QRect element(20, 10, 20, 20);
    // Counts the pixels that break either rule: within the area each must have the given colour,
    // and outside it each must equal the image before drawing. Zero therefore proves both that the
    // area was filled and that nothing else was touched.
    auto unchangedOutside = [&](const QImage& image, const QImage& before, const QRect& area, QColor inside) {
        int wrong = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                wrong += area.contains(x, y) ? image.pixelColor(x, y) != inside : image.pixel(x, y) != before.pixel(x, y);
        return wrong;
    };
    for (int margin : {0, 3}) {
        // The element covers x 20 to 39 and y 10 to 29. A margin of 3 widens that to x 17 to 42
        // and y 7 to 32, and the fill uses all of it, so a copy that forgot the margin would leave
        // ground showing.
        const QRect area = element.adjusted(-margin, -margin, margin, margin);
        // The key holds the margin, so each margin starts again as unseen: pass 0 returns false,
        // and passes 1 and 2 return true.
        for (int pass = 0; pass < 3; ++pass) {
            QImage image = ground(Ground::Pattern, size);
            const QImage before = image;
            QPainter p(&image);
            // Left to the caller when first seen, then kept and copied.
            EXPECT_EQ(DrawKeptOver(&p, element, margin, QByteArray("inside ") + char('0' + margin),
                                   [&](QPainter* to) { to->fillRect(area, Qt::red); }),
                      pass > 0);
            // A false result means that nothing has been drawn, so the caller does it; after a
            // true result the pixels are already in place.
            if (pass == 0)
                p.fillRect(area, Qt::red);
            p.end();
            EXPECT_EQ(unchangedOutside(image, before, area, Qt::red), 0) << "margin " << margin << ", pass " << pass;
        }
    }
    // With a margin of 2 the area is x 18 to 41 and y 8 to 31, but the drawing fills the whole 60
    // x 40 image. It must be refused on every pass, and since the test draws nothing itself, the
    // image must stay as it was.
    for (int pass = 0; pass < 3; ++pass) {
        QImage image = ground(Ground::Pattern, size);
        const QImage before = image;
        QPainter p(&image);
        EXPECT_FALSE(DrawKeptOver(&p, element, 2, "reaching out", [&](QPainter* to) { to->fillRect(0, 0, 60, 40, Qt::red); }));
        p.end();
        EXPECT_EQ(image, before) << "pass " << pass;
    }
    // Cuts the element on its left: of x 20 to 39, only 25 to 39 may turn blue.
    const QRect clip(25, 0, 60, 40);
    QImage image = ground(Ground::Pattern, size);
    const QImage before = image;
    QPainter p(&image);
    p.setClipRect(clip);
    auto fill = [&](QPainter* to) { to->fillRect(element, Qt::blue); };
    EXPECT_FALSE(DrawKeptOver(&p, element, 0, "clipped", fill)); // the clip not given
    // Still refused as first seen, which shows that the call before it, refused for its clip, did
    // not count as a sighting. The order of these three calls is thus part of the check.
    EXPECT_FALSE(DrawKeptOver(&p, element, 0, "clipped", fill, &clip)); // first seen
    EXPECT_TRUE(DrawKeptOver(&p, element, 0, "clipped", fill, &clip));
    p.end();
    // The two refused calls are not followed by drawing of the test's own, so the blue can only
    // come from the last one. The strip from x 20 to 24 must still show the pattern.
    EXPECT_EQ(unchangedOutside(image, before, element & clip, Qt::blue), 0);
}

// An element said to cover its area is copied over any ground, once seen
// to cover it; one that only says so (a half-transparent fill) is still
// drawn over each ground as it is.
TEST(KeptDrawing, CoveringElementsOverAnyGround)
{
    const QSize size(60, 40);
    const QRect element(10, 5, 30, 20);
    // With alpha 128 the result depends on the ground: red 20 over 239 gives about 129, but over
    // the pattern's 90 about 55. Pixels copied from one ground to another would therefore be
    // wrong, while the opaque fill looks the same everywhere.
    const struct {
        const char* name;
        QColor fill;
    } cases[] = {{"opaque", QColor(20, 120, 40)}, {"half transparent", QColor(20, 120, 40, 128)}};
    for (const auto& c : cases) {
        // The fill's name goes into the key, so the two fills are noted and kept apart from each
        // other.
        const QByteArray what = QByteArray("covering ") + c.name;
        auto draw = [&](QPainter* to) { to->fillRect(element, c.fill); };
        const long long before = KeptDrawingCounted().copied;
        // Five draws of one key: the first is noted, the second kept, and the remaining three can
        // be copies even though the ground changes each time.
        for (Ground g : {Ground::Plain, Ground::Gradient, Ground::Pattern, Ground::Plain, Ground::Gradient}) {
            QImage image = ground(g, size);
            QImage expected = image;
            {
                // The inner scope closes this painter before the expected image is compared.
                QPainter e(&expected);
                draw(&e);
            }
            QPainter p(&image);
            if (!DrawKeptOver(&p, element, 0, what, draw, nullptr, KeptGround::Covered))
                draw(&p);
            p.end();
            EXPECT_EQ(image, expected) << c.name << ", ground " << int(g);
        }
        if (c.fill.alpha() == 255) { // seen, kept, then copied over each ground
            EXPECT_EQ(KeptDrawingCounted().copied - before, 3) << c.name;
        }
    }
}

namespace {

// A panel that paints a gradient of its own, for children drawn over it.
class GradientPanel : public QWidget {
protected:
    // Fills the panel's whole rectangle on each paint, so the gradient does not shift when only a
    // part is repainted. Children that do not fill their own background show it behind them.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient grad(0, 0, width(), height());
        grad.setColorAt(0, QColor(250, 240, 200));
        grad.setColorAt(1, QColor(60, 110, 170));
        p.fillRect(rect(), grad);
    }
};

} // namespace

// Whole widgets, painted as a window paints them (each under its own clip,
// some cut by the panel's edge), come out as with Fusion, and again from
// the copies.
TEST(KeptDrawing, WidgetsPaintAsWithFusion)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // The panel owns the widgets created below through their parent. It is declared after the
    // Fusion style, so it is destroyed first and that style outlives it.
    GradientPanel panel;
    panel.resize(260, 150);
    auto* a = new QRadioButton(QStringLiteral("&Length"), &panel);
    a->setGeometry(5, 5, 90, 20);
    a->setChecked(true);
    auto* b = new QRadioButton(QStringLiteral("Area"), &panel);
    b->setGeometry(5, 27, 90, 20);
    auto* cut = new QRadioButton(QStringLiteral("Volume"), &panel);
    // The panel is 260 wide, so just the ten columns from x 250 to 259 are visible.
    cut->setGeometry(250, 49, 90, 20); // mostly outside the panel
    auto* check = new QCheckBox(QStringLiteral("Bolts"), &panel);
    check->setGeometry(5, 49, 90, 20);
    check->setChecked(true);
    auto* ok = new QPushButton(QStringLiteral("OK"), &panel);
    ok->setGeometry(5, 75, 75, 25);
    ok->setDefault(true);
    auto* field = new QLineEdit(QStringLiteral("740"), &panel);
    field->setGeometry(5, 105, 80, 20);
    auto* label = new QLabel(QStringLiteral("Design Pressure (psig)"), &panel);
    label->setGeometry(90, 105, 150, 18);
    auto* list = new QListWidget(&panel);
    list->setGeometry(110, 5, 120, 95);
    list->addItems({QStringLiteral("in"), QStringLiteral("ft"), QStringLiteral("mil (0.001 in)"),
                    QStringLiteral("a unit with a long name that is cut")});
    // Makes the second row current and selected, so that a highlighted row is among those painted.
    list->setCurrentRow(1);
    auto render = [&](QStyle* style) { return zentrova::test_support::RenderedWith(panel, style); };
    const QImage plain = render(fusion.get());
    const QImage noted = render(QApplication::style());
    const QImage made = render(QApplication::style());
    // Read after the second render, so unlike in the element test the difference belongs to the
    // third render alone.
    const KeptDrawingCounts before = KeptDrawingCounted();
    const QImage again = render(QApplication::style());
    EXPECT_EQ(noted, plain);
    EXPECT_EQ(made, plain);
    EXPECT_EQ(again, plain);
    // More than eight means at least nine copies within one render, so a single widget using its
    // copy does not satisfy this.
    EXPECT_GT(KeptDrawingCounted().copied, before.copied + 8); // marks, panel, field, label, rows
}

// A blend is cut into bands that stay under the raster engine's 96 spans,
// a span being each piece of a row that the clip leaves.
TEST(KeptDrawing, RowsPerBlendCountPiecesOfARow)
{
    const QRect area(10, 20, 200, 300);
    // Takes out x 60 to 79, leaving two pieces in each row: x 10 to 59 and x 80 to 209.
    QRegion twoPieces = QRegion(area) - QRegion(QRect(60, 0, 20, 1000)); // a hole down the middle
    // The second hole affects 50 of the 300 rows, yet the row with the most pieces sets the limit
    // for the whole area.
    QRegion threePieces = twoPieces - QRegion(QRect(150, 100, 10, 50));   // and one more for some rows
    // This subtraction removes nothing, as x 300 lies beyond the area's last column, 209. The
    // strip added next gives each row a second piece, but one outside the area.
    QRegion holeOutside = QRegion(area) - QRegion(QRect(300, 0, 20, 1000)); // pieces beyond the area
    holeOutside += QRegion(QRect(400, 0, 50, 1000));
    const struct {
        const char* what;
        QRegion clip;
        // The limit of 88 divided by the most pieces in a row, rounded down: 88 / 2 = 44 and 88 /
        // 3 = 29.
        int rows;
    } cases[] = {
        {"no clip", QRegion(), 88},
        {"one rectangle", QRegion(area), 88},
        {"two pieces a row", twoPieces, 44},
        {"three pieces in some rows", threePieces, 29},
        {"pieces beyond the area do not count", holeOutside, 88},
    };
    for (const auto& c : cases) {
        const int rows = RowsPerBlend(c.clip, area, 88);
        EXPECT_EQ(rows, c.rows) << c.what;
        // Whatever band of that many rows is taken, it has fewer than 96 spans.
        const QRegion clip = c.clip.isEmpty() ? QRegion(area) : c.clip;
        // Steps through the area in bands as a blend would, which needs a row count of at least 1
        // to advance. At 88 rows the bands start at 20, 108, 196 and 284, and the clip cuts the
        // last one to 36 rows.
        for (int top = area.top(); top <= area.bottom(); top += rows) {
            int spans = 0;
            // A rectangle of the region gives one span per row, so its height is its share. Two
            // pieces over 44 rows make 88 spans and three over 29 rows make 87, both under 96.
            for (const QRect& r : clip.intersected(QRect(area.left(), top, area.width(), rows)))
                spans += r.height();
            EXPECT_LT(spans, 96) << c.what << ", band at " << top;
        }
    }
    // The third argument is the upper limit, so with one piece in a row a caller asking for 5 rows
    // gets 5.
    EXPECT_EQ(RowsPerBlend(QRegion(area), area, 5), 5);
}
