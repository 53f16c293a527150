// A pasted surname of megabytes: the surname box has no limit, so this is real input. A click,
// the idle box and the paste itself stay prompt and light.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "qt/mainwindow.h"
#include "tests/qt/namingcheck.h"
#include "tests/qt/processmemory.h"

using namespace Qt::StringLiterals;

namespace {

double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class HugeSurname : public testing::Test {
protected:
    void SetUp() override {
        showActiveWithLists(window, folder);
        surnameBox->setFocus();
    }

    // Pastes characters times 李, two bytes each as GbkText, into the focused surname box.
    void paste(qsizetype characters) {
        QGuiApplication::clipboard()->setText(QString(characters, QChar(u'李')));
        surnameBox->paste();
        QGuiApplication::clipboard()->clear();
    }

    void clickStart() {
        start->click();
        QApplication::processEvents();
    }

    QTemporaryDir folder;
    MainWindow window;
    QLineEdit *surnameBox = window.findChild<QLineEdit *>(u"编辑框1"_s);
    QAbstractButton *start = window.findChild<QAbstractButton *>(u"超级按钮1"_s);
};

constexpr qsizetype megabyte = 512 * 1024;  // characters of 1 MiB as GbkText

// The twenty names repeat the surname, and that much they must take; nothing else of the click
// may grow with it (the labels' texts took three times their size, and the names were joined
// twice over for screen readers that were not there: 80 MiB).
TEST_F(HugeSurname, AClickTakesLittleMoreMemoryThanTheNames) {
    PaintCounter counter;
    surnameBox->installEventFilter(&counter);
    paste(megabyte);
    // The paste is over once the box has drawn it and kept the drawing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints >= 2; }, 30000));
    const long before = residentKiB();
    restartPeakMemory();
    clickStart();
    const long grown = statusKiB("VmHWM") - before;
    EXPECT_LT(grown, 30 * 1024) << "KiB above the resident memory before the click";
    EXPECT_GT(window.findChild<QLabel *>(u"标签5"_s)->text().size(), megabyte);
}

// A paste of one or ten megabytes is named within seconds (ten took 99 before), and then the
// focused box costs nothing while idle: its drawing measured the whole text at each blink of the
// cursor, a tenth of a second of processor time per megabyte twice a second, for ever.
class PastedSurname : public HugeSurname, public testing::WithParamInterface<qsizetype> {};

TEST_P(PastedSurname, IsNamedPromptlyAndThenIdles) {
    PaintCounter counter;
    surnameBox->installEventFilter(&counter);
    QElapsedTimer timer;
    timer.start();
    paste(GetParam());
    clickStart();
    // About 2 s for ten megabytes on a quiet machine; the bound leaves room for a loaded one.
    EXPECT_LT(timer.elapsed(), 30000);
    EXPECT_GT(window.findChild<QLabel *>(u"标签24"_s)->text().size(), GetParam());

    surnameBox->setFocus();
    const int paintsBefore = counter.paints;
    const double start = processorSeconds();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints >= paintsBefore + 4; }, 30000));
    const double perPaint = (processorSeconds() - start) / (counter.paints - paintsBefore);
    // A fraction of a millisecond here.
    EXPECT_LT(perPaint, 0.02) << "seconds of processor time per blink";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PastedSurname, testing::Values(megabyte, 10 * megabyte),
                         [](const testing::TestParamInfo<qsizetype> &info) {
                             return std::to_string(info.param / megabyte) + "MiB";
                         });

}  // namespace
