#pragma once

#include <QRadioButton>

// A radio button that stays a Tab stop whether it is checked or not, like every other button of
// the window: the toolkit otherwise keeps only the checked button of an exclusive group in the
// Tab chain.
class RadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit RadioButton(const QString &text, QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    // Gives this button and its exclusive siblings their Tab stop back.
    void keepTabStops();
};
