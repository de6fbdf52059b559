#include "shell/HouseStyle.h"
#include "support/StyledRender.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What a style draws into an image of the given size and pixel ratio over a
// coloured ground, on a painter moved by `at`.
QImage drawn(QSize size, qreal ratio, QPoint at, const std::function<void(QPainter&)>& draw)
{
    QImage image((size + QSize(at.x(), at.y()) * 2) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(250, 240, 230));
    QPainter p(&image);
    p.translate(at);
    draw(p);
    return image;
}

const QColor kGround(250, 240, 230);

} // namespace

// The house style keeps scroll bars once drawn, drawn in bands of fewer
// rows. Every pixel must be the one Fusion draws (those it puts just outside
// the bar included), when made and when drawn again from what was kept, for
// either orientation, any length, slider place and state, on plain and
// double-density screens, and on a painter moved aside.
TEST(HouseStyle, ScrollBarsAreFusionsPixels)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    QStyle* house = QApplication::style();
    QPixmapCache::clear();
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
        {Qt::Vertical, 60, 0, {}, {}, 1, {}},  // one band only
        {Qt::Vertical, 89, 50, {}, {}, 1, {}}, // just over a band
        {Qt::Vertical, 250, 30, {}, {}, 1, {}},
        {Qt::Vertical, 250, 100, {}, {}, 1, {3, 7}}, // slider at the end, painter moved
        {Qt::Vertical, 613, 45, QStyle::State_MouseOver, QStyle::SC_ScrollBarSlider, 1, {}},
        {Qt::Vertical, 300, 10, QStyle::State_Sunken, QStyle::SC_ScrollBarAddLine, 1, {}},
        {Qt::Vertical, 177, 55, {}, {}, 1, {1, 1}},
        {Qt::Vertical, 176, 20, QStyle::State_MouseOver, QStyle::SC_ScrollBarSubLine, 1, {8, 2}},
        {Qt::Vertical, 250, 30, {}, {}, 2, {}}, // drawn straight at other pixel ratios
        {Qt::Vertical, 131, 70, {}, {}, 2, {1, 1}},
        {Qt::Horizontal, 400, 60, {}, {}, 1, {}},
        {Qt::Horizontal, 460, 0, {}, {}, 1, {2, 5}},
        {Qt::Horizontal, 400, 60, {}, {}, 2, {}},
    };
    for (const Case& c : cases) {
        const QSize size = c.orientation == Qt::Vertical ? QSize(16, c.length) : QSize(c.length, 16);
        QStyleOptionSlider opt;
        opt.rect = QRect(QPoint(0, 0), size);
        opt.palette = QApplication::palette();
        opt.orientation = c.orientation;
        opt.state = QStyle::State_Enabled | c.extra;
        if (c.orientation == Qt::Horizontal)
            opt.state |= QStyle::State_Horizontal;
        opt.subControls = QStyle::SC_All;
        opt.activeSubControls = c.active;
        opt.maximum = 100;
        opt.pageStep = 20;
        opt.sliderPosition = opt.sliderValue = c.position;
        QScrollBar widget(c.orientation);
        widget.resize(size);
        auto with = [&](QStyle* style) {
            return drawn(size, c.ratio, c.at,
                         [&](QPainter& p) { style->drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, &widget); });
        };
        const QImage plain = with(fusion.get());
        const QImage made = with(house);
        const QImage again = with(house);
        EXPECT_EQ(made, plain) << "length " << c.length << ", position " << c.position << ", ratio " << c.ratio;
        EXPECT_EQ(again, plain) << "length " << c.length << ", position " << c.position << ", ratio " << c.ratio;
        // The bar was drawn at all (not the ground left as it was).
        EXPECT_NE(made.pixelColor(made.width() / 2, made.height() / 2), kGround);
    }
    // A bar whose slider moved is drawn anew, not taken from the bar before.
    QStyleOptionSlider opt;
    opt.rect = QRect(0, 0, 16, 200);
    opt.palette = QApplication::palette();
    opt.orientation = Qt::Vertical;
    opt.state = QStyle::State_Enabled;
    opt.subControls = QStyle::SC_All;
    opt.maximum = 100;
    opt.pageStep = 10;
    QScrollBar widget;
    QImage first;
    for (int position : {0, 90}) {
        opt.sliderPosition = opt.sliderValue = position;
        auto with = [&](QStyle* style) {
            return drawn(opt.rect.size(), 1, {},
                         [&](QPainter& p) { style->drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, &widget); });
        };
        EXPECT_EQ(with(house), with(fusion.get())) << "position " << position;
        if (position == 0)
            first = with(house);
        else
            EXPECT_NE(with(house), first);
    }
}

// Group box frames are kept the same way, over any ground, and copied with
// the pixels under them where those are the same: every pixel as Fusion
// draws it, for short and tall frames, with and without focus.
TEST(HouseStyle, GroupBoxFramesAreFusionsPixels)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* house = QApplication::style();
    const struct {
        QSize size;
        QStyle::State extra;
        QPoint at;
    } cases[] = {
        {{200, 60}, {}, {}}, {{200, 180}, {}, {}}, {{377, 241}, QStyle::State_HasFocus, {5, 9}}, {{90, 400}, {}, {1, 0}}};
    for (const auto& c : cases) {
        QStyleOptionFrame opt;
        opt.rect = QRect(QPoint(0, 0), c.size);
        opt.palette = QApplication::palette();
        opt.state = QStyle::State_Enabled | c.extra;
        opt.lineWidth = 1;
        auto with = [&](QStyle* style) {
            return drawn(c.size, 1, c.at, [&](QPainter& p) { style->drawPrimitive(QStyle::PE_FrameGroupBox, &opt, &p); });
        };
        const QImage plain = with(fusion.get());
        EXPECT_EQ(with(house), plain) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(with(house), plain) << c.size.width() << "x" << c.size.height() << ", drawn again";
        EXPECT_EQ(with(house), plain) << c.size.width() << "x" << c.size.height() << ", copied";
        EXPECT_NE(plain, drawn(c.size, 1, c.at, [](QPainter&) {})); // a frame was drawn
    }
}


// Item texts (labels, button, option and group box captions) are drawn from
// kept layouts where that gives drawText's pixels; every case must match
// Fusion's drawing: plain, with a mnemonic to underline, disabled, wrapped,
// of two lines, cut at the edge, in each alignment, drawn twice.
TEST(HouseStyle, ItemTextsAreFusionsPixels)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* house = QApplication::style();
    const QString texts[] = {QStringLiteral("Design Pressure (psig)"), QStringLiteral("&Weld Neck"),
                             QStringLiteral("Carbon\n(Norm)"), QStringLiteral("Minimum Wall Thickness and more words"),
                             QStringLiteral("R&D"), QStringLiteral("1/2")};
    const int flags[] = {Qt::AlignLeft | Qt::AlignVCenter,
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                         Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextHideMnemonic,
                         Qt::AlignRight | Qt::AlignTop,
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap};
    const QRect rects[] = {QRect(2, 2, 200, 18), QRect(1, 0, 60, 30)};
    for (int pass = 0; pass < 2; ++pass)
        for (const QString& text : texts)
            for (int f : flags)
                for (const QRect& r : rects)
                    for (bool enabled : {true, false}) {
                        auto with = [&](QStyle* style) {
                            return drawn(QSize(210, 40), 1, {}, [&](QPainter& p) {
                                style->drawItemText(&p, r, f, QApplication::palette(), enabled, text,
                                                    QPalette::WindowText);
                            });
                        };
                        EXPECT_EQ(with(house), with(fusion.get()))
                            << text.toStdString() << ", flags " << f << ", " << r.width() << "x" << r.height()
                            << (enabled ? "" : ", disabled") << (pass ? ", drawn again" : "");
                    }
}

// A group box's parts are kept once worked out: each part of every box, of
// any size and place, with and without a title, flat, checkable or aligned
// otherwise, is where Fusion puts it, the first time and again.
TEST(HouseStyle, GroupBoxPartsAreFusions)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* house = QApplication::style();
    QGroupBox widget;
    const QString titles[] = {QString(), QStringLiteral("Class"), QStringLiteral("&Type of flange"),
                              QStringLiteral("Pressure-Temperature Rating - Class 2500")};
    const QRect rects[] = {QRect(0, 0, 200, 90), QRect(7, 30, 200, 90), QRect(3, 2, 60, 40)};
    const QStyle::SubControl parts[] = {QStyle::SC_GroupBoxFrame, QStyle::SC_GroupBoxLabel,
                                        QStyle::SC_GroupBoxContents, QStyle::SC_GroupBoxCheckBox};
    for (int pass = 0; pass < 2; ++pass)
        for (const QString& title : titles)
            for (const QRect& r : rects)
                for (bool flat : {false, true})
                    for (bool checkable : {false, true})
                        for (Qt::Alignment align : {Qt::Alignment(Qt::AlignLeft), Qt::AlignHCenter | Qt::AlignVCenter, Qt::Alignment(Qt::AlignRight)})
                            for (QStyle::SubControl part : parts) {
                                QStyleOptionGroupBox opt;
                                opt.initFrom(&widget);
                                opt.rect = r;
                                opt.text = title;
                                opt.textAlignment = align;
                                opt.lineWidth = 1;
                                opt.features = flat ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
                                opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel
                                                  | (checkable ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
                                EXPECT_EQ(house->subControlRect(QStyle::CC_GroupBox, &opt, part, &widget),
                                          fusion->subControlRect(QStyle::CC_GroupBox, &opt, part, &widget))
                                    << title.toStdString() << ", at " << r.x() << "," << r.y() << ", part " << int(part)
                                    << (flat ? ", flat" : "") << (checkable ? ", checkable" : "") << ", pass " << pass;
                            }
}

// Raised and sunken panels are filled as the lines Qt draws for them: every
// pixel as Fusion draws it, for each line width, size and shadow, on a
// painter moved aside.
TEST(HouseStyle, PanelsAreFusionsPixels)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* house = QApplication::style();
    for (QFrame::Shadow shadow : {QFrame::Raised, QFrame::Sunken})
        for (int lw : {1, 2, 3})
            for (QSize size : {QSize(7, 7), QSize(40, 20), QSize(183, 95), QSize(12, 60)})
                for (QPoint at : {QPoint(0, 0), QPoint(3, 5)}) {
                    QStyleOptionFrame opt;
                    opt.rect = QRect(QPoint(1, 2), size);
                    opt.palette = QApplication::palette();
                    opt.state = QStyle::State_Enabled | (shadow == QFrame::Sunken ? QStyle::State_Sunken : QStyle::State_Raised);
                    opt.frameShape = QFrame::Panel;
                    opt.lineWidth = lw;
                    auto with = [&](QStyle* style) {
                        return drawn(size + QSize(2, 2), 1, at,
                                     [&](QPainter& p) { style->drawControl(QStyle::CE_ShapedFrame, &opt, &p); });
                    };
                    const QImage plain = with(fusion.get());
                    EXPECT_EQ(with(house), plain)
                        << (shadow == QFrame::Sunken ? "sunken" : "raised") << ", line width " << lw << ", "
                        << size.width() << "x" << size.height() << ", at " << at.x();
                    EXPECT_NE(plain, drawn(size + QSize(2, 2), 1, at, [](QPainter&) {})); // a panel was drawn
                }
}

// The plain frame of lists and grids is filled as the outline Fusion
// strokes: every pixel the same, for small and large frames, each state,
// on a painter moved aside.
TEST(HouseStyle, PlainFramesAreFusionsPixels)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* house = QApplication::style();
    for (QStyle::State extra : {QStyle::State(QStyle::State_None), QStyle::State(QStyle::State_Sunken),
                                QStyle::State_HasFocus | QStyle::State_Sunken})
        for (QSize size : {QSize(2, 2), QSize(3, 9), QSize(140, 95), QSize(483, 340)})
            for (QPoint at : {QPoint(0, 0), QPoint(3, 5)}) {
                QStyleOptionFrame opt;
                opt.rect = QRect(QPoint(1, 1), size);
                opt.palette = QApplication::palette();
                opt.state = QStyle::State_Enabled | extra;
                opt.frameShape = QFrame::StyledPanel;
                opt.lineWidth = 1;
                auto with = [&](QStyle* style) {
                    return drawn(size + QSize(2, 2), 1, at, [&](QPainter& p) { style->drawPrimitive(QStyle::PE_Frame, &opt, &p); });
                };
                const QImage plain = with(fusion.get());
                EXPECT_EQ(with(house), plain) << size.width() << "x" << size.height() << ", state " << int(extra) << ", at "
                                              << at.x();
                EXPECT_NE(plain, drawn(size + QSize(2, 2), 1, at, [](QPainter&) {})); // a frame was drawn
            }
}

// A tall group box and list scroll bar under children that paint their own
// ground: the widget's clip has holes, and the kept frame and bar are drawn
// back in bands cut to it. Every pixel as Fusion draws them.
TEST(HouseStyle, KeptDrawingsUnderAClipWithHoles)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget panel;
    panel.resize(300, 320);
    auto* box = new QGroupBox(QStringLiteral("Reducer"), &panel);
    box->setGeometry(5, 5, 220, 300);
    for (int k = 0; k < 4; ++k) {
        auto* opaque = new QFrame(box);
        opaque->setAutoFillBackground(true);
        opaque->setGeometry(20 + (k % 2) * 90, 30 + k * 60, 60, 50);
    }
    auto* bar = new QScrollBar(Qt::Vertical, &panel);
    bar->setGeometry(240, 5, 16, 300);
    bar->setRange(0, 100);
    bar->setValue(40);
    auto render = [&](QStyle* style) { return zentrova::test_support::RenderedWith(panel, style); };
    const QImage plain = render(fusion.get());
    EXPECT_EQ(render(QApplication::style()), plain);
    EXPECT_EQ(render(QApplication::style()), plain);
    EXPECT_EQ(render(QApplication::style()), plain);
}

// A palette changed in place (the same object, a colour set) is another
// palette to the kept drawings: what is drawn with it is drawn in its
// colours, not taken from the drawings made before the change.
TEST(HouseStyle, PaletteChangedInPlaceIsDrawnInItsColours)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* house = QApplication::style();
    QPalette palette = QApplication::palette();
    QStyleOptionSlider bar;
    bar.rect = QRect(0, 0, 16, 150);
    bar.orientation = Qt::Vertical;
    bar.state = QStyle::State_Enabled;
    bar.subControls = QStyle::SC_All;
    bar.maximum = 100;
    bar.pageStep = 10;
    QScrollBar barWidget;
    QStyleOptionButton button;
    button.rect = QRect(0, 0, 75, 25);
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.text = QStringLiteral("OK");
    QImage before;
    for (const QColor& colour : {QColor(Qt::white), QColor(200, 40, 40), QColor(40, 200, 40)}) {
        palette.setColor(QPalette::Button, colour);
        palette.setColor(QPalette::Window, colour.darker(120));
        bar.palette = palette;
        button.palette = palette;
        for (int round = 0; round < 3; ++round) { // noted, kept, copied
            auto with = [&](QStyle* style) {
                return drawn(QSize(120, 160), 1, {2, 3}, [&](QPainter& p) {
                    style->drawComplexControl(QStyle::CC_ScrollBar, &bar, &p, &barWidget);
                    p.translate(30, 0);
                    style->drawControl(QStyle::CE_PushButton, &button, &p);
                });
            };
            const QImage plain = with(fusion.get());
            EXPECT_EQ(with(house), plain) << colour.name().toStdString() << ", round " << round;
            EXPECT_NE(plain, before);
            if (round == 2)
                before = plain;
        }
    }
}

// The sizes of list and grid rows are kept once measured: each must be the
// size Fusion measures, asked first or again, for texts, fonts, wrapping
// widths, pictures and check marks, and a change of any of them is measured
// anew.
TEST(HouseStyle, ItemSizesAreFusions)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* house = QApplication::style();
    QFont bold = QApplication::font();
    bold.setBold(true);
    QFont large = QApplication::font();
    large.setPixelSize(17);
    QPixmap picture(12, 12);
    picture.fill(Qt::red);
    struct Case {
        QString text;
        QFont font;
        QStyleOptionViewItem::ViewItemFeatures features;
        int width;
        bool withPicture;
    };
    const QString long_ = QStringLiteral("Carbon steel, A 105 forgings, a long row that wraps");
    const Case cases[] = {
        {QStringLiteral("in"), QApplication::font(), QStyleOptionViewItem::HasDisplay, 100, false},
        {QStringLiteral("mil (0.001 in)"), QApplication::font(), QStyleOptionViewItem::HasDisplay, 100, false},
        {QStringLiteral("mil (0.001 in)"), bold, QStyleOptionViewItem::HasDisplay, 100, false},
        {QStringLiteral("mil (0.001 in)"), large, QStyleOptionViewItem::HasDisplay, 100, false},
        {long_, QApplication::font(), QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText, 120, false},
        {long_, QApplication::font(), QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText, 60, false},
        {QStringLiteral("two\nlines"), QApplication::font(), QStyleOptionViewItem::HasDisplay, 100, false},
        {QStringLiteral("Class 150"), QApplication::font(),
         QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator, 100, false},
        {QStringLiteral("Class 150"), QApplication::font(),
         QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration, 100, true},
    };
    QList<QSize> seen;
    for (const Case& c : cases) {
        QStyleOptionViewItem opt;
        opt.rect = QRect(0, 0, c.width, 20);
        opt.palette = QApplication::palette();
        opt.state = QStyle::State_Enabled;
        opt.text = c.text;
        opt.font = c.font;
        opt.fontMetrics = QFontMetrics(c.font);
        opt.features = c.features;
        opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        if (c.withPicture) {
            opt.icon = QIcon(picture);
            opt.decorationSize = QSize(12, 12);
        }
        const QSize plain = fusion->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), nullptr);
        for (int round = 0; round < 2; ++round)
            EXPECT_EQ(house->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), nullptr), plain)
                << c.text.toStdString() << ", width " << c.width << ", round " << round;
        seen << plain;
    }
    // The cases differ among themselves where they should, so a key that
    // left something out would give one of them another's size.
    EXPECT_NE(seen[1], seen[2]); // bold
    EXPECT_NE(seen[1], seen[3]); // larger
    EXPECT_NE(seen[4], seen[5]); // wrapped narrower
    EXPECT_NE(seen[7], seen[8]); // a check mark or a picture
}

// The menu bar's extension icon is read only when first drawn; drawn, it
// is Fusion's, in each mode, size and pixel ratio, and a menu bar too narrow
// for its menus shows its extension button as with Fusion.
TEST(HouseStyle, ExtensionIconsAreFusions)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* house = QApplication::style();
    for (QStyle::StandardPixmap sp : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon mine = house->standardIcon(sp);
        const QIcon plain = fusion->standardIcon(sp);
        EXPECT_FALSE(mine.isNull());
        EXPECT_EQ(mine.availableSizes(), plain.availableSizes());
        for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(12, 10)})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                for (qreal ratio : {1.0, 2.0}) {
                    EXPECT_EQ(mine.actualSize(size, mode), plain.actualSize(size, mode));
                    EXPECT_EQ(mine.pixmap(size, ratio, mode).toImage(), plain.pixmap(size, ratio, mode).toImage())
                        << int(sp) << ", " << size.width() << "x" << size.height() << ", mode " << int(mode)
                        << ", ratio " << ratio;
                }
    }
    auto narrowBar = [](QStyle* style) {
        auto window = std::make_unique<QMainWindow>();
        window->setStyle(style);
        for (const char* title : {"&File", "&Edit", "&Options", "&Window", "&Help"})
            window->menuBar()->addMenu(QString::fromLatin1(title));
        window->menuBar()->setStyle(style);
        for (QWidget* w : window->menuBar()->findChildren<QWidget*>())
            w->setStyle(style);
        window->resize(90, 60);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        bool extension = false; // the button for the menus with no room
        for (QToolButton* b : window->menuBar()->findChildren<QToolButton*>())
            extension = extension || b->isVisible();
        EXPECT_TRUE(extension);
        return window->menuBar()->grab().toImage();
    };
    EXPECT_EQ(narrowBar(house), narrowBar(fusion.get()));
}
