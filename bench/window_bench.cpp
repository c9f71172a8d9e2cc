// The window as a user feels it, each figure beside a baseline measured in the
// same run, as a ratio (these machines are noisy; absolute times alone say
// little):
//  - start: rzn460-config started with "default.cnt" in its folder, shown,
//    grabbed to a PNG and closed, against a minimal Qt main window with a
//    56-node tree started, grabbed and closed by this program;
//  - page switch: every one of the 56 pages selected in turn (store, prepare,
//    load, paint), median and maximum, against the minimal window switching
//    56 plain panels;
//  - panel build: what each page panel costs to build, which a first visit
//    pays when the window has not built that panel in the background yet;
//  - memory: resident size after monitoring the simulator for a minute,
//    against the minimal window's.
// Usage: window_bench [--monitor-seconds N]  (N defaults to 60)
//        window_bench --switch-only             (the page switches and panel builds)
#include "app/main_window.h"
#include "config/config_file.h"
#include "config/defaults.h"
#include "config/schema/page_numbers.h"
#include "widgets/app_style.h"

#include "bench_support.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kStartRuns = 7;
constexpr int kSwitchRounds = 5;

// Resident memory of this process in KiB, from /proc.
long residentKiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The baseline window: a fixed-size main window with a 56-node tree beside a
// stack of 56 plain panels, the shape of the configurator without its pages.
class BaselineWindow : public QMainWindow {
public:
    BaselineWindow() {
        auto* splitter = new QSplitter(this);
        tree = new QTreeWidget(splitter);
        tree->setHeaderHidden(true);
        stack = new QStackedWidget(splitter);
        for (int i = 0; i < pages::kCount; ++i) {
            tree->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Страница %1").arg(i)}));
            stack->addWidget(new QLabel(QStringLiteral("Страница %1").arg(i)));
        }
        connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
            stack->setCurrentIndex(tree->indexOfTopLevelItem(item));
        });
        setCentralWidget(splitter);
        setFixedSize(925, 580);
    }
    void select(int page) { tree->setCurrentItem(tree->topLevelItem(page)); }

    QTreeWidget* tree = nullptr;
    QStackedWidget* stack = nullptr;
};

// Child mode: the baseline window shown, grabbed to `png` and closed; prints
// its resident size.
int runBaselineChild(const QString& png) {
    BaselineWindow w;
    w.show();
    int rc = 0;
    QTimer::singleShot(0, &w, [&] {
        if (!w.grab().save(png, "PNG"))
            rc = 1;
        std::printf("%ld\n", residentKiB());
        w.close();
    });
    QApplication::exec();
    return rc;
}

// Child mode: the configurator's window on `port` for `seconds` of
// monitoring; prints its resident size.
int runMonitorChild(const QString& port, int seconds) {
    MainWindow w(port);
    w.show();
    QTimer::singleShot(seconds * 1000, &w, [&] {
        std::printf("%ld\n", residentKiB());
        QApplication::quit();
    });
    return QApplication::exec();
}

// Seconds from start to exit of `program args` in `dir`; its first output
// line in `firstLine`. Negative on failure.
double timedRun(const QString& program, const QStringList& args, const QString& dir,
                QString* firstLine = nullptr, int timeoutMs = 30000) {
    QProcess p;
    p.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit ||
        p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program),
                     p.readAllStandardError().constData());
        return -1;
    }
    const double s = t.nsecsElapsed() / 1e9;
    if (firstLine)
        *firstLine = QString::fromLocal8Bit(p.readAllStandardOutput()).section('\n', 0, 0);
    return s;
}

void startFigures(const QString& self) {
    QTemporaryDir dir;
    ConfigImage image;
    SetAllDefaults(image);
    if (WriteConfigFile(image, dir.filePath(QStringLiteral("default.cnt"))) != 0) {
        std::fprintf(stderr, "cannot write default.cnt\n");
        return;
    }
    std::vector<double> config, baseline;
    for (int i = 0; i < kStartRuns; ++i) {
        // Interleaved, so a busy moment of the machine weighs on both.
        const double b =
            timedRun(self, {QStringLiteral("--baseline-child"), dir.filePath("b.png")}, dir.path());
        const double c = timedRun(QStringLiteral(RZN_CONFIG_EXE),
                                  {QStringLiteral("--port"), dir.filePath(QStringLiteral("none")),
                                   QStringLiteral("--screenshot"), dir.filePath("c.png")},
                                  dir.path());
        if (b < 0 || c < 0)
            return;
        baseline.push_back(b);
        config.push_back(c);
    }
    const double mb = median(baseline), mc = median(config);
    std::printf("start, screenshot, close      configurator median %.3f s (min %.3f, max %.3f)"
                "  baseline %.3f s  ratio %.2f  (goal <= 2)\n",
                mc, *std::min_element(config.begin(), config.end()),
                *std::max_element(config.begin(), config.end()), mb, mc / mb);
}

// Milliseconds of each switch, page by page, over several rounds; the
// figure of a page is its median.
template <class Select> std::vector<double> switchTimes(Select select) {
    std::vector<std::vector<double>> perPage(pages::kCount);
    QElapsedTimer t;
    for (int round = 0; round < kSwitchRounds; ++round)
        for (int p = 0; p < pages::kCount; ++p) {
            // From page 0 each time, so every switch stores a page and loads another.
            select(p == 0 ? 1 : 0);
            QApplication::processEvents();
            t.start();
            select(p);
            const qint64 selected = t.nsecsElapsed();
            // Paints what the switch made dirty, as the event loop would.
            QApplication::processEvents();
            perPage[p].push_back(t.nsecsElapsed() / 1e6);
            if (qEnvironmentVariableIsSet("RZN_BENCH_SPLIT"))
                std::printf("  split %2d select %.2f paint %.2f\n", p, selected / 1e6,
                            (t.nsecsElapsed() - selected) / 1e6);
        }
    std::vector<double> out;
    for (const std::vector<double>& v : perPage)
        out.push_back(median(v));
    return out;
}

void switchFigures() {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    std::vector<double> config, baseline;
    int slowest = 0;
    {
        BaselineWindow b;
        b.show();
        QApplication::processEvents();
        baseline = switchTimes([&](int p) { b.select(p); });
    }
    {
        // The program's own style, as rzn460-config runs with it.
        applyApplicationStyle();
        MainWindow w(dir.filePath(QStringLiteral("none")));
        w.show();
        w.stopMonitoring(); // no monitoring: the switch alone is measured
        // Every panel built first, as the window does in the background once
        // shown: the switch alone is measured (panelBuildFigures: the rest).
        w.buildAllPanels();
        QApplication::processEvents();
        config = switchTimes([&](int p) { w.selectPage(p); });
        slowest = int(std::max_element(config.begin(), config.end()) - config.begin());
        if (qEnvironmentVariableIsSet("RZN_BENCH_PAGES"))
            for (int p = 0; p < pages::kCount; ++p)
                std::printf("  page %2d  %.2f ms\n", p, config[p]);
    }
    const double mc = median(config), mb = median(baseline);
    const double xc = *std::max_element(config.begin(), config.end());
    const double xb = *std::max_element(baseline.begin(), baseline.end());
    std::printf("page switch over %d pages      median %.2f ms, max %.2f ms (page %d)"
                "  baseline median %.2f ms, max %.2f ms  ratio %.2f / %.2f"
                "  (goal median < 2 ms, max < 16 ms)\n",
                pages::kCount, mc, xc, slowest, mb, xb, mc / mb, xc / xb);
}

// Milliseconds to build each panel (what a page costs on its first visit
// when the background building has not reached it yet).
void panelBuildFigures() {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    MainWindow w(dir.filePath(QStringLiteral("none")));
    w.stopMonitoring();
    std::vector<double> times;
    QElapsedTimer t;
    for (const PanelSpec& spec : panelSpecs()) {
        if (w.builtPage(spec.firstPage))
            continue; // the root page's panel exists from the start
        t.start();
        w.page(spec.firstPage);
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("panel build (first visit)     median %.2f ms, max %.2f ms over %zu panels\n",
                median(times), *std::max_element(times.begin(), times.end()), times.size());
}

void memoryFigures(const QString& self, int seconds) {
    bench::PacedSimulator sim;
    if (!sim.start())
        return;
    QTemporaryDir dir;
    QString baseline, config;
    if (timedRun(self, {QStringLiteral("--baseline-child"), dir.filePath("b.png")}, dir.path(),
                 &baseline) < 0 ||
        timedRun(self, {QStringLiteral("--monitor-child"), sim.port(), QString::number(seconds)},
                 dir.path(), &config, (seconds + 30) * 1000) < 0)
        return;
    const double b = baseline.toDouble(), c = config.toDouble();
    std::printf("resident after %3d s monitoring configurator %.1f MiB  baseline %.1f MiB"
                "  ratio %.2f\n",
                seconds, c / 1024, b / 1024, b > 0 ? c / b : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--baseline-child"))
        return runBaselineChild(args.value(2));
    if (args.value(1) == QLatin1String("--monitor-child"))
        return runMonitorChild(args.value(2), args.value(3).toInt());

    int seconds = 60;
    if (args.value(1) == QLatin1String("--monitor-seconds"))
        seconds = std::max(1, args.value(2).toInt());
    const QString self = QApplication::applicationFilePath();
    if (args.value(1) == QLatin1String("--switch-only")) {
        switchFigures();
        panelBuildFigures();
        return 0;
    }
    startFigures(self);
    switchFigures();
    panelBuildFigures();
    memoryFigures(self, seconds);
    return 0;
}
