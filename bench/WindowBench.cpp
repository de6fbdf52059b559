// Window timings inside one process, on the offscreen platform.
//
//   window_bench open PAIRS [ID]
//     Opens each tool window (or only ID) the way its menu button does,
//     until its first paint, and closes it; in turn with it (tool, bare,
//     bare with menu, tool ...) a bare widget and a bare main window with one
//     menu, both of the same size and drawn as Qt alone draws them (the
//     house style keeping nothing), are shown until their first paint and
//     closed. Prints each tool's median times and the medians of the
//     per-round ratios tool / bare with their quartiles.
//
//     A window takes its controls and menus from the spares made while
//     the program was idle, as it does in use; with --no-spares, none are
//     kept and each is made as its window is built.
//
//   window_bench repeat ID|menu TIMES
//     Opens the tool window ID (or a bare main window with one menu) TIMES
//     times until painted, and nothing else: for a profiler.
//
//   window_bench grid LINES REPEATS
//     Fills the pipe window's grid with LINES pipe lines (the shipped lines
//     over and over) and times a repaint of the grid with the first rows in
//     view and with the last rows in view, then Ctrl+End from the top and
//     one Up key at the bottom (each with its repaint).
#include "AllTools.h"
#include "OneProcessor.h"
#include "common/FileLookup.h"
#include "shell/AppContext.h"
#include "shell/Grid.h"
#include "shell/HouseStyle.h"
#include "shell/KeptDrawing.h"
#include "shell/SpareWidgets.h"
#include "pipedata/PipeGrid.h"
#include "pipedata/PipePrefs.h"
#include "pipedata/PipeTable.h"
#include "shell/Messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMetaEnum>
#include <QMenuBar>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Callgrind client requests, when its header is there (no cost outside it).
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define COUNT_OPENING_ONLY(request) request
#else
#define COUNT_OPENING_ONLY(request)
#endif

using namespace zentrova;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const std::size_t lo = static_cast<std::size_t>(pos);
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
}

// Notes when a given top-level window has been painted.
// Also notes when the first top-level window of a round was polished (the
// first thing show() does), which splits an opening into the building of the
// window and its showing.
//
// The moment a window counts as painted is the end of the event in which
// its paint event came (the expose or update request whose handling paints
// the whole window and hands it to the screen), noted by the application
// below; work a window leaves for when the event loop is free again comes
// after it and is timed apart, as "until idle".
class PaintSpy : public QObject {
public:
    QWidget* target = nullptr;
    bool painted = false;
    bool done = false;
    Clock::time_point paintedAt;
    bool polished = false;
    Clock::time_point polishedAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && target && watched == target)
            painted = true;
        if (event->type() == QEvent::Polish && !polished && watched->isWidgetType()
            && qobject_cast<QMainWindow*>(watched) && static_cast<QWidget*>(watched)->isWindow()) {
            polished = true;
            polishedAt = Clock::now();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop until the spy saw the window painted (at most 2 s).
bool waitPainted(PaintSpy& spy)
{
    QElapsedTimer t;
    t.start();
    while (!spy.done && t.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return spy.done;
}

// The application of `window_bench paints`: adds up, by class, the time each
// widget's own paint event takes (its children's are events of their own).
// It also notes, for the window bench's spy, when the outermost event in
// which the watched window was painted has been handled.
class PaintTimingApp : public QApplication {
public:
    using QApplication::QApplication;
    bool timing = false;
    std::map<std::string, double> paintMs;
    PaintSpy* spy = nullptr;

    // The time of the outermost events, by type, while timing.
    std::map<std::string, double> eventMs;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!timing) {
            // Only the end of the outermost event is looked at: no clock is
            // read for each event, which would add to every window in
            // proportion to its number of widgets.
            ++m_depth;
            const bool handled = QApplication::notify(receiver, event);
            if (--m_depth == 0 && spy && spy->painted && !spy->done) {
                spy->done = true;
                spy->paintedAt = Clock::now();
            }
            return handled;
        }
        ++m_depth;
        bool handled;
        const auto start = Clock::now();
        const QEvent::Type type = event->type();
        // Read before the event is handled: it may delete its receiver.
        const char* receiverClass = receiver->metaObject()->className();
        handled = QApplication::notify(receiver, event);
        {
            if (type == QEvent::Paint)
                paintMs[receiverClass] += msSince(start);
            if (m_depth == 1) {
                const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(int(type));
                eventMs[std::string(name ? name : "?") + " to " + receiverClass] += msSince(start);
            }
        }
        if (--m_depth == 0 && spy && spy->painted && !spy->done) {
            spy->done = true;
            spy->paintedAt = Clock::now();
        }
        return handled;
    }

private:
    int m_depth = 0;
};

// While it lives, the house style draws as Fusion does and keeps nothing.
struct PlainQt {
    PlainQt() { SetKeptDrawing(false); }
    ~PlainQt() { SetKeptDrawing(true); }
    PlainQt(const PlainQt&) = delete;
    PlainQt& operator=(const PlainQt&) = delete;
};

void closeAndDelete(QWidget* w)
{
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int benchOpen(int pairs, const QString& only)
{
    AppContext context;
    RegisterAllTools(context);
    MessageRecorder messages; // a missing file shows its message without waiting for a click
    PaintSpy spy;
    qApp->installEventFilter(&spy);

    // Opened from the menu button: show() from the registry, then the event
    // loop until the window's first paint.
    // The split of the last opening: building (up to the first polish),
    // show() (polish, layout, the native window) and until painted.
    double builtMs = 0, shownMs = 0, idleMs = 0;
    static_cast<PaintTimingApp*>(qApp)->spy = &spy;
    auto openTool = [&](const QString& id, QSize* size) {
        spy.painted = spy.done = false;
        spy.polished = false;
        const auto start = Clock::now();
        QWidget* w = context.registry.show(id);
        if (!w)
            return -1.0;
        shownMs = msSince(start);
        builtMs = spy.polished ? std::chrono::duration<double, std::milli>(spy.polishedAt - start).count() : shownMs;
        spy.target = w;
        if (!waitPainted(spy))
            return -1.0;
        const double ms = std::chrono::duration<double, std::milli>(spy.paintedAt - start).count();
        QApplication::processEvents(); // what the window left for the free event loop
        idleMs = msSince(start);
        if (size)
            *size = w->size();
        spy.target = nullptr;
        closeAndDelete(w);
        return ms;
    };
    // A bare window: a plain widget, or a main window with one menu as
    // every tool window has (the menu bar is part of its first paint).
    // It is drawn as Qt alone draws it: the house style keeps nothing for it
    // (its kept drawings and pictures, which speed up a bare window as much
    // as a tool window, would otherwise move the yardstick).
    auto openBare = [&](QSize size, bool withMenu) {
        const PlainQt plain;
        spy.painted = spy.done = false;
        const auto start = Clock::now();
        QWidget* w = nullptr;
        if (withMenu) {
            auto* m = new QMainWindow;
            m->menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
            w = m;
        } else {
            w = new QWidget;
        }
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->resize(size);
        spy.target = w;
        w->show();
        if (!waitPainted(spy))
            return -1.0;
        const double ms = std::chrono::duration<double, std::milli>(spy.paintedAt - start).count();
        spy.target = nullptr;
        closeAndDelete(w);
        return ms;
    };

    const QStringList ids = {QStringLiteral("pipe"), QStringLiteral("flange"), QStringLiteral("press"),
                             QStringLiteral("hard"), QStringLiteral("gage"),   QStringLiteral("wall"),
                             QStringLiteral("units"), QStringLiteral("sif"),   QStringLiteral("flow")};
    int worse = 0;
    for (const QString& id : ids) {
        if (!only.isEmpty() && id != only)
            continue;
        if (!context.registry.hasTool(id))
            continue;
        QSize size;
        // Warm-up: the first opening reads the data file cold and fills caches
        // (kept drawings are only noted the first time and made the second).
        const double first = openTool(id, &size);
        const double second = first < 0 ? first : openTool(id, nullptr);
        if (first < 0 || second < 0 || openBare(size, false) < 0 || openBare(size, true) < 0) {
            std::fprintf(stderr, "window_bench: %s did not paint\n", id.toUtf8().constData());
            return 1;
        }
        for (int k = 0; k < 2; ++k)
            openTool(id, nullptr), openBare(size, false), openBare(size, true);
        std::vector<double> tool, bare, menu, ratio, menuRatio, built, shown, idle;
        for (int k = 0; k < pairs; ++k) {
            const double a = openTool(id, nullptr);
            built.push_back(builtMs);
            shown.push_back(shownMs - builtMs);
            idle.push_back(idleMs);
            const double b = openBare(size, false);
            const double c = openBare(size, true);
            if (a < 0 || b < 0 || c < 0)
                return 1;
            tool.push_back(a);
            bare.push_back(b);
            menu.push_back(c);
            ratio.push_back(a / b);
            menuRatio.push_back(a / c);
        }
        const double r = quantile(menuRatio, 0.5);
        worse += r > 3.0 ? 1 : 0;
        std::printf("open %-7s %4dx%-4d tool %5.2f ms | bare %4.2f ms: %5.1f x (q1 %.1f, q3 %.1f) | "
                    "bare with menu %4.2f ms: %4.2f x (q1 %.2f, q3 %.2f)\n",
                    id.toUtf8().constData(), size.width(), size.height(), quantile(tool, 0.5), quantile(bare, 0.5),
                    quantile(ratio, 0.5), quantile(ratio, 0.25), quantile(ratio, 0.75), quantile(menu, 0.5), r,
                    quantile(menuRatio, 0.25), quantile(menuRatio, 0.75));
        std::printf("     %-7s           built %.2f ms, shown %.2f ms, painted %.2f ms; until idle %.2f ms; "
                    "first opening %.2f ms, second %.2f ms\n", "",
                    quantile(built, 0.5), quantile(shown, 0.5),
                    quantile(tool, 0.5) - quantile(built, 0.5) - quantile(shown, 0.5), quantile(idle, 0.5), first,
                    second);
        std::fflush(stdout);
    }
    const KeptDrawingCounts drawn = KeptDrawingCounted();
    std::printf("kept drawings: %lld made, %lld copies used, %lld drawn straight\n", drawn.kept, drawn.copied,
                drawn.straight);
    std::printf("tool windows over 3 x a bare window with a menu: %d\n", worse);
    return 0;
}

// Opens one tool window (or a bare main window with one menu, "menu") N
// times until painted, and closes it, with nothing else: for a profiler,
// whose count for N openings less that for fewer is what one opening does.
// Under callgrind started with --collect-atstart=no, only the openings up
// to their first paint are counted (not the work left for the idle program,
// nor the closing), as the window bench times them.
int benchRepeat(const QString& id, int times)
{
    AppContext context;
    RegisterAllTools(context);
    MessageRecorder messages;
    PaintSpy spy;
    qApp->installEventFilter(&spy);
    static_cast<PaintTimingApp*>(qApp)->spy = &spy;
    for (int k = 0; k < times; ++k) {
        spy.painted = spy.done = false;
        QWidget* w = nullptr;
        std::optional<PlainQt> plain;
        COUNT_OPENING_ONLY(CALLGRIND_TOGGLE_COLLECT);
        if (id == QLatin1String("menu")) {
            plain.emplace();
            auto* m = new QMainWindow;
            m->menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
            m->setAttribute(Qt::WA_DeleteOnClose);
            m->resize(480, 300);
            m->show();
            w = m;
        } else {
            w = context.registry.show(id);
        }
        if (!w)
            return 1;
        spy.target = w;
        if (!waitPainted(spy))
            return 1;
        COUNT_OPENING_ONLY(CALLGRIND_TOGGLE_COLLECT);
        QApplication::processEvents();
        if (k == 0 && std::getenv("ZENTROVA_BENCH_WIDGETS")) {
            std::map<std::string, int> byClass;
            for (QWidget* c : w->findChildren<QWidget*>())
                ++byClass[std::string(c->metaObject()->className()) + (c->isVisible() ? "" : " (hidden)")];
            for (const auto& [name, n] : byClass)
                std::fprintf(stderr, "  %3d %s\n", n, name.c_str());
        }
        spy.target = nullptr;
        closeAndDelete(w);
    }
    return 0;
}

int benchGrid(int lines, int repeats)
{
    // The shipped pipe lines over and over, LINES of them: longer than the
    // window reads from a file, so they go into its grid the way the window
    // fills it from its table.
    const PipeTable shipped = LoadPipeTable(FindDataFile("Pipesz.csv"));
    if (shipped.lines.empty()) {
        std::fprintf(stderr, "window_bench: the shipped Pipesz.csv was not found\n");
        return 1;
    }
    std::vector<PipeLine> many;
    for (int k = 0; k < lines; ++k)
        many.push_back(shipped.lines[static_cast<std::size_t>(k) % shipped.lines.size()]);
    const PipePrefs prefs; // every column shown
    PipeGrid cells = SetupPipeGrid(prefs, many.size());
    FillPipeGrid(cells, prefs, many);

    AppContext context;
    RegisterAllTools(context);
    MessageRecorder messages;
    QWidget* w = context.registry.show(QStringLiteral("pipe"));
    auto* grid = w ? w->findChild<Grid*>(QStringLiteral("grdPipeData")) : nullptr;
    if (!grid) {
        std::fprintf(stderr, "window_bench: the pipe window has no grid\n");
        return 1;
    }
    grid->setRows(cells.rows);
    grid->setCols(cells.cols);
    grid->clearTexts();
    grid->setFixedRows(PipeGrid::kFixedRows);
    grid->setFixedCols(PipeGrid::kFixedCols);
    grid->setRowHeight(0, PipeGrid::kHeadingHeight);
    for (int c = 0; c < cells.cols; ++c) {
        grid->setColWidth(c, cells.widths[static_cast<std::size_t>(c)]);
        grid->setFixedAlignment(c, Grid::Align::Center);
        grid->setColAlignment(c, Grid::Align::Center);
        for (int r = 0; r < cells.rows; ++r)
            if (const std::string& t = cells.text(r, c); !t.empty())
                grid->setText(r, c, QString::fromStdString(t));
    }
    for (int k = 0; k < 5; ++k)
        QApplication::processEvents();

    auto repaintMs = [&] {
        const auto start = Clock::now();
        grid->viewport()->repaint();
        return msSince(start);
    };
    auto keyMs = [&](int key, Qt::KeyboardModifiers mods) {
        const auto start = Clock::now();
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(grid, &press);
        grid->viewport()->repaint();
        return msSince(start);
    };

    QScrollBar* vs = grid->verticalScrollBar();
    grid->setCurrentCell(grid->fixedRows(), grid->fixedCols());
    // A repaint with the first rows in view and one with the last rows in
    // view, in turn, so both see the same machine.
    std::vector<double> tops, bottoms, ratios;
    for (int k = 0; k < repeats + 3; ++k) {
        vs->setValue(0);
        const double t = repaintMs();
        vs->setValue(vs->maximum());
        const double b = repaintMs();
        if (k < 3)
            continue; // warm-up
        tops.push_back(t);
        bottoms.push_back(b);
        ratios.push_back(b / t);
    }
    const double top = quantile(tops, 0.5), bottom = quantile(bottoms, 0.5);
    vs->setValue(0);
    // Ctrl+End from the top, then Ctrl+Home back, over and over.
    std::vector<double> ends;
    for (int k = 0; k < repeats; ++k) {
        ends.push_back(keyMs(Qt::Key_End, Qt::ControlModifier));
        keyMs(Qt::Key_Home, Qt::ControlModifier);
    }
    const double toEnd = quantile(ends, 0.5);
    keyMs(Qt::Key_End, Qt::ControlModifier);
    std::vector<double> ups;
    for (int k = 0; k < repeats; ++k)
        ups.push_back(keyMs(Qt::Key_Up, Qt::NoModifier));
    std::printf("grid of %d rows (%d pipe lines), %dx%d px: repaint at the top %.3f ms, at the bottom %.3f ms, "
                "bottom / top %.2f x (q1 %.2f, q3 %.2f)\n",
                grid->rows(), lines, grid->viewport()->width(), grid->viewport()->height(), top, bottom,
                quantile(ratios, 0.5), quantile(ratios, 0.25), quantile(ratios, 0.75));
    std::printf("grid keys: Ctrl+End from the top %.3f ms (the first %.3f ms), Up at the bottom %.3f ms (all with their "
                "repaint)\n",
                toEnd, ends.front(), quantile(ups, 0.5));
    closeAndDelete(w);
    return 0;
}


// Opens one tool window ROUNDS times and prints where its painting went, by
// widget class, per opening.
int benchPaints(const QString& id, int rounds)
{
    auto* app = static_cast<PaintTimingApp*>(qApp);
    AppContext context;
    RegisterAllTools(context);
    MessageRecorder messages;
    PaintSpy spy;
    qApp->installEventFilter(&spy);
    app->spy = &spy;
    if (!context.registry.hasTool(id))
        return 1;
    for (int k = 0; k < rounds + 3; ++k) {
        app->timing = k >= 3; // three warm-up openings
        spy.painted = spy.done = false;
        QWidget* w = context.registry.show(id);
        spy.target = w;
        if (!w || !waitPainted(spy))
            return 1;
        spy.target = nullptr;
        app->timing = false;
        closeAndDelete(w);
    }
    std::vector<std::pair<double, std::string>> byTime;
    double total = 0;
    for (const auto& [name, ms] : app->paintMs) {
        byTime.emplace_back(ms / rounds, name);
        total += ms / rounds;
    }
    std::sort(byTime.rbegin(), byTime.rend());
    std::printf("painting %s: %.3f ms an opening\n", id.toUtf8().constData(), total);
    for (const auto& [ms, name] : byTime)
        std::printf("  %-28s %.3f ms\n", name.c_str(), ms);
    // What the event loop handled between show() and the first paint's end
    // (the outermost events only, each with all it set off).
    std::vector<std::pair<double, std::string>> events;
    for (const auto& [name, ms] : app->eventMs)
        events.emplace_back(ms / rounds, name);
    std::sort(events.rbegin(), events.rend());
    std::printf("events of the event loop until painted, an opening:\n");
    for (std::size_t k = 0; k < events.size() && k < 12; ++k)
        std::printf("  %-44s %.3f ms\n", events[k].second.c_str(), events[k].first);
    return 0;
}

} // namespace

// The offscreen platform says for every window that it cannot raise it.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type != QtDebugMsg && !msg.startsWith(QLatin1String("This plugin does not support"))
        && !msg.startsWith(QLatin1String("QStandardPaths:")))
        std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
}

int main(int argc, char* argv[])
{
    qInstallMessageHandler(quietHandler);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PaintTimingApp app(argc, argv);
    ApplyHouseStyle();
    if (const char* dir = std::getenv("ZENTROVA_DATA_DIR"))
        SetProgramDirectory(dir);
    // --no-spares anywhere: no spare widgets (see above).
    std::vector<char*> args(argv, argv + argc);
    if (const auto it = std::find(args.begin(), args.end(), std::string_view("--no-spares")); it != args.end()) {
        SetSpareWidgets(false);
        args.erase(it);
    }
    argc = int(args.size());
    argv = args.data();
    const std::string mode = argc > 1 ? argv[1] : "";
    // Timings on one processor (not for the profiler's repeat mode).
    if (mode == "open" || mode == "paints" || mode == "grid")
        KeepToOneProcessor("window_bench");
    if (mode == "open")
        return benchOpen(argc > 2 ? std::max(1, std::atoi(argv[2])) : 30,
                         argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    if (mode == "paints" && argc > 2)
        return benchPaints(QString::fromLocal8Bit(argv[2]), argc > 3 ? std::max(1, std::atoi(argv[3])) : 40);
    if (mode == "repeat" && argc > 2)
        return benchRepeat(QString::fromLocal8Bit(argv[2]), argc > 3 ? std::max(1, std::atoi(argv[3])) : 10);
    if (mode == "grid")
        return benchGrid(argc > 2 ? std::max(1, std::atoi(argv[2])) : 20000,
                         argc > 3 ? std::max(1, std::atoi(argv[3])) : 20);
    std::fprintf(stderr, "usage: window_bench open [PAIRS [ID]] [--no-spares] | window_bench paints ID [ROUNDS] | window_bench repeat ID|menu [TIMES] | window_bench grid [LINES [REPEATS]]\n");
    return 2;
}
