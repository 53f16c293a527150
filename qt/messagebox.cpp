#include "qt/messagebox.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

void showMessage(const QString &text, const QString &title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    removeButtonIcons(box);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void removeButtonIcons(QMessageBox &box) {
    for (QAbstractButton *button : box.buttons())
        button->setIcon(QIcon());
}
