#include "qt/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Centres the text of a box without an icon, and its buttons below it, as the platform's own
// message box places them. The toolkit's box keeps a column at the left for an icon even without
// one, and lines its buttons up at the right: the text and the buttons are laid over the whole
// width instead.
void centreTextAndButtons(QMessageBox &box) {
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    auto *text = box.findChild<QLabel *>(u"qt_msgbox_label"_s);
    auto *buttons = box.findChild<QDialogButtonBox *>();
    if (grid == nullptr || text == nullptr || buttons == nullptr)
        return;
    text->setAlignment(Qt::AlignCenter);
    buttons->setCenterButtons(true);
    for (QWidget *widget : {static_cast<QWidget *>(text), static_cast<QWidget *>(buttons)}) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
        grid->removeWidget(widget);
        grid->addWidget(widget, row, 0, rows, grid->columnCount());
    }
}

}  // namespace

void showMessage(const QString &text, const QString &title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    removeButtonIcons(box);
    centreTextAndButtons(box);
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
