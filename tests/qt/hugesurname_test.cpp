// A pasted surname of megabytes: the surname box has no limit, so this is real input. A click
// stays light.
#include <gtest/gtest.h>

#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "qt/mainwindow.h"
#include "tests/qt/namingcheck.h"
#include "tests/qt/processmemory.h"

using namespace Qt::StringLiterals;

namespace {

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

}  // namespace
