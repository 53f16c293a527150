#pragma once

#include <QApplication>
#include <QProxyStyle>

// Makes the application's style put icons on dialog buttons, as some desktop themes do, so that
// a test can see whether a box takes them off again.
inline void useStyleWithDialogButtonIcons() {
    class DialogButtonIconStyle : public QProxyStyle {
    public:
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                      QStyleHintReturn *returnData) const override {
            if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
                return 1;
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    };
    QApplication::setStyle(new DialogButtonIconStyle);
}
