#include "qt/deferredicon.h"

#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the application's events for the window's first expose; Qt paints and shows the window
// while it handles that event, so the icon is set by a call queued behind it.
class FirstExposeWatch : public QObject {
public:
    FirstExposeWatch(QWidget *window, std::function<QIcon()> makeIcon)
        : QObject(window), window(window), makeIcon(std::move(makeIcon)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && watched == window->windowHandle() &&
            window->windowHandle()->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    window->setWindowIcon(makeIcon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget *window;
    std::function<QIcon()> makeIcon;
};

}  // namespace

void setIconAfterFirstPaint(QWidget *window, std::function<QIcon()> makeIcon) {
    new FirstExposeWatch(window, std::move(makeIcon));
}
