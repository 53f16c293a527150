/*
 * Gives this button and every radio button sharing its parent a strong focus policy again, each
 * time the button toggles or gains the focus.
 */
#include "qt/radiobutton.h"

RadioButton::RadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent) {
    connect(this, &QAbstractButton::toggled, this, &RadioButton::keepTabStops);
}

void RadioButton::focusInEvent(QFocusEvent *event) {
    QRadioButton::focusInEvent(event);
    keepTabStops();
}

void RadioButton::keepTabStops() {
    // Without a parent there are no siblings to restore.
    if (parentWidget() == nullptr) {
        setFocusPolicy(Qt::StrongFocus);
        return;
    }
    for (QRadioButton *button :
         parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        button->setFocusPolicy(Qt::StrongFocus);
}
