// One click of the start button as the user sees it: the names made and the twenty result
// labels repainted, against its floor, the same labels given prepared captions and repainted.
#include <benchmark/benchmark.h>

#include <array>
#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>

#include "core/startup.h"
#include "qt/mainwindow.h"
#include "tests/qt/processmemory.h"

using namespace Qt::StringLiterals;

namespace {

// The window after start-up, asked for two-character names without a fixed middle, so that
// every label gets a meaning tooltip too.
class NamingWindow {
public:
    explicit NamingWindow(const QString &surname = u"欧阳"_s) {
        namer::onMainWindowCreated(window, std::nullopt);
        window.findChild<QLineEdit *>(u"编辑框1"_s)->setText(surname);
        window.findChild<QAbstractButton *>(u"选择框2"_s)->click();
        for (int slot = 0; slot < 20; ++slot)
            labels[static_cast<size_t>(slot)] =
                window.findChild<QLabel *>(u"标签"_s + QString::number(slot + 5));
        window.show();
        while (!window.windowHandle()->isExposed())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        click();
    }

    // Presses the start button and repaints the result group at once.
    void click() {
        start->click();
        results->repaint();
    }

    // The captions the labels show now.
    std::array<QString, 20> captions() const {
        std::array<QString, 20> shown;
        for (size_t slot = 0; slot < labels.size(); ++slot)
            shown[slot] = labels[slot]->text();
        return shown;
    }

    // Sets prepared captions and repaints the result group at once.
    void show(const std::array<QString, 20> &captions) {
        for (size_t slot = 0; slot < labels.size(); ++slot)
            labels[slot]->setText(captions[slot]);
        results->repaint();
    }

private:
    MainWindow window;
    QAbstractButton *start = window.findChild<QAbstractButton *>(u"超级按钮1"_s);
    QWidget *results = window.findChild<QWidget *>(u"分组框3"_s);
    std::array<QLabel *, 20> labels{};
};

void BM_ClickRepaint(benchmark::State &state) {
    NamingWindow window;
    for (auto _ : state) {
        window.click();
    }
}
BENCHMARK(BM_ClickRepaint)->Unit(benchmark::kMicrosecond);

// The same click with a pasted surname of 1 MiB as GbkText, which the box holds and every name
// repeats: its floor is the click with a short surname above. Reports too how far the clicks
// raise the peak resident memory above what the window held before them.
void BM_ClickRepaintLongSurname(benchmark::State &state) {
    NamingWindow window(QString(512 * 1024, QChar(u'李')));
    restartPeakMemory();
    const long before = residentKiB();
    for (auto _ : state) {
        window.click();
    }
    state.counters["peak_added_kib"] = static_cast<double>(statusKiB("VmHWM") - before);
}
BENCHMARK(BM_ClickRepaintLongSurname)->Unit(benchmark::kMillisecond);

// The same labels repainted with captions made beforehand, two sets in turn, so that every
// round changes them as a click does.
void BM_ClickRepaintFloor(benchmark::State &state) {
    NamingWindow window;
    const std::array<QString, 20> first = window.captions();
    window.click();
    const std::array<QString, 20> second = window.captions();
    size_t round = 0;
    for (auto _ : state) {
        window.show(round++ % 2 == 0 ? first : second);
    }
}
BENCHMARK(BM_ClickRepaintFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

// Google Benchmark's main with the application that widgets need, on Qt's offscreen platform
// unless another is chosen.
int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
