// What each window puts on the screen is what it draws when rendered
// afresh: drawings the house style takes from kept copies (option marks,
// buttons, fields, texts, list rows) leave every pixel as drawing them
// would, when a window first opens and when it is opened again (when
// copies are made, and when they are used).
#include "AllTools.h"
#include "shell/AppContext.h"
#include "shell/KeptDrawing.h"
#include "shell/Messages.h"
#include "shell/ToolRegistry.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace zentrova;

TEST(ScreenPixels, EveryWindowShowsWhatItDraws)
{
    AppContext context;
    RegisterAllTools(context);
    MessageRecorder messages;
    long long copies = 0;
    for (int round = 0; round < 3; ++round)
        for (const QString& id : ToolRegistry::CloseOrder()) {
            if (!context.registry.hasTool(id))
                continue;
            const long long before = KeptDrawingCounted().copied;
            QWidget* w = context.registry.show(id);
            ASSERT_TRUE(w) << id.toStdString();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << id.toStdString();
            QApplication::processEvents();
            QTest::qWait(20);
            // The window's pixels as they went to the screen (its backing
            // store), against the window rendered into a picture with
            // everything drawn straight.
            const QImage shown = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            copies += KeptDrawingCounted().copied - before;
            SetKeptDrawing(false);
            const QImage drawn = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
            SetKeptDrawing(true);
            ASSERT_EQ(shown.size(), drawn.size()) << id.toStdString();
            int differ = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    differ += shown.pixel(x, y) != drawn.pixel(x, y);
            EXPECT_EQ(differ, 0) << id.toStdString() << (round ? ", opened again" : "") << (round > 1 ? " and again" : "");
            w->close();
            QApplication::processEvents();
        }
    EXPECT_GT(copies, 200); // the copies were used at all
}
