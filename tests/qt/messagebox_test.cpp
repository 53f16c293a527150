/*
 * Tests showMessage by letting a timer inspect the box while showMessage blocks in the box's event
 * loop. Each timer records what it finds and then clicks Ok, which closes the box so showMessage
 * can return. The test then checks the record. The first test reads the box's properties, and the
 * second measures the box's pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "qt/messagebox.h"
#include "tests/qt/dialogbuttonicons.h"

using namespace Qt::StringLiterals;

namespace {

// Every default differs from the value the test expects, so any field the timer fails to fill
// makes an expectation fail.
struct SeenBox {
    bool found = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons;
    bool buttonHasIcon = true;
    Qt::WindowModality modality = Qt::NonModal;
    bool ownerless = false;
    int ticksWhileShown = 0;
    const QWindow *keptOver = nullptr;
};

TEST(ShowMessage, ShowsAnOwnerlessBoxThatBlocksTheProgramButNotItsTimers) {
    useStyleWithDialogButtonIcons();
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&ticks] { ++ticks; });
    // The ticks counted while the box is shown prove that other timers keep running under its
    // modality.
    clock.start(10);

    SeenBox seen;
    // This runs inside the box's event loop; if no modal box is active at that moment, found stays
    // false and the ASSERT fails.
    QTimer::singleShot(300, [&seen, &ticks] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen = {true,
                box->windowTitle(),
                box->text(),
                box->icon(),
                box->standardButtons(),
                !box->button(QMessageBox::Ok)->icon().isNull(),
                box->windowModality(),
                box->parentWidget() == nullptr,
                ticks,
                box->windowHandle()->transientParent()};
        // Without this click the box stays open and showMessage never returns.
        box->button(QMessageBox::Ok)->click();
    });
    showMessage(u"没有添写宝宝的姓氏."_s, u"出错啦："_s);

    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, u"出错啦："_s);
    EXPECT_EQ(seen.text, u"没有添写宝宝的姓氏."_s);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_FALSE(seen.buttonHasIcon);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_TRUE(seen.ownerless);
    EXPECT_GT(seen.ticksWhileShown, 0);
    // No owner widget, but window managers keep it over the window the user worked in.
    EXPECT_EQ(seen.keptOver, window.windowHandle());
}

// The box is balanced: the text's ink stands as far from the left edge as from the right one, and
// so does the button, as the platform's own message box places a single button.
TEST(ShowMessage, CentresItsTextAndItsButton) {
    struct {
        bool found = false;
        int textLeft = 0, textRight = 0, buttonLeft = 0, buttonRight = 0;
    } seen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Polling can fire before the box is visible, so such ticks return and a later tick
        // retries.
        if (box == nullptr || !box->isVisible())
            return;
        const QImage image = box->grab().toImage();
        const QWidget *text = box->findChild<QLabel *>(u"qt_msgbox_label"_s);
        const QRect band(text->mapTo(box, QPoint(0, 0)), text->size());
        // The starting values lose to any dark pixel; with ink in columns 40 to 259 of a 300-wide
        // image, both margins come out as 40.
        int left = image.width(), right = -1;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A lightness below 100 (out of 255) counts as ink, and the background does not.
                if (image.pixelColor(x, y).lightness() < 100) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        const QAbstractButton *ok = box->button(QMessageBox::Ok);
        const QRect button(ok->mapTo(box, QPoint(0, 0)), ok->size());
        // Right margins count from the last column inward, so they mirror the left margins.
        seen = {true, left, image.width() - 1 - right, button.left(),
                box->width() - 1 - button.right()};
        box->button(QMessageBox::Ok)->click();
    });
    look.start(10);
    showMessage(u"没有添写宝宝的姓氏."_s, u"出错啦："_s);

    ASSERT_TRUE(seen.found);
    // A one-pixel tolerance absorbs odd leftover widths that cannot split evenly.
    EXPECT_NEAR(seen.textLeft, seen.textRight, 1);
    EXPECT_NEAR(seen.buttonLeft, seen.buttonRight, 1);
}

}  // namespace
