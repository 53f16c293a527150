#include "qt/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QWindow>

void showMessage(const QString &text, const QString &title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    removeButtonIcons(box);
    keepOverActiveWindow(box);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void keepOverActiveWindow(QMessageBox &box) {
    const QWidget *active = QApplication::activeWindow();
    if (!active || !active->windowHandle())
        return;
    box.winId();
    box.windowHandle()->setTransientParent(active->windowHandle());
}

void removeButtonIcons(QMessageBox &box) {
    for (QAbstractButton *button : box.buttons())
        button->setIcon(QIcon());
}
