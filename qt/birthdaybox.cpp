#include "qt/birthdaybox.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "core/dateformat.h"
#include "qt/sunkenedge.h"

namespace {

// Room between the text and the edge of the field, on both sides together.
constexpr int textMargins = 6;

}  // namespace

BirthdayBox::BirthdayBox(QWidget *parent) : QDateEdit(QDate::currentDate(), parent) {
    auto *look = new SunkenEdgeStyle;
    look->setParent(this);
    setStyle(look);
    setCalendarPopup(true);
    chooseDisplayFormat();
}

bool BirthdayBox::focusNextPrevChild(bool next) {
    // Tab moves on to the next control, not to the next field of the date.
    return QWidget::focusNextPrevChild(next);
}

void BirthdayBox::keyPressEvent(QKeyEvent *event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
        (key == Qt::Key_Down && modifiers == Qt::AltModifier)) {
        openCalendar();
        return;
    }
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && modifiers == Qt::NoModifier) {
        // The fields read in the layout's direction.
        const bool forward = (key == Qt::Key_Right) == (layoutDirection() == Qt::LeftToRight);
        moveToField(forward ? 1 : -1);
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void BirthdayBox::moveToField(int step) {
    setCurrentSectionIndex(std::clamp(currentSectionIndex() + step, 0, sectionCount() - 1));
    setSelectedSection(currentSection());
}

void BirthdayBox::openCalendar() {
    // The toolkit opens its calendar only from a press on the arrow: the keyboard presses it
    // there, so that the calendar is placed, filled and closed as for the mouse.
    const QPointF arrow = partOfBox(QStyle::SC_ComboBoxArrow).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

QRect BirthdayBox::partOfBox(QStyle::SubControl part) const {
    // With its calendar the box is laid out as an editable combo box.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    return style()->subControlRect(QStyle::CC_ComboBox, &option, part, this);
}

void BirthdayBox::showEvent(QShowEvent *event) {
    // The font and the style are final once the box is shown.
    chooseDisplayFormat();
    QDateEdit::showEvent(event);
}

void BirthdayBox::chooseDisplayFormat() {
    const int room = partOfBox(QStyle::SC_ComboBoxEditField).width() - textMargins;
    const QLocale here = locale();
    const auto width = [this, &here](std::string_view picture, int year, int month, int day) {
        return fontMetrics().horizontalAdvance(
            here.toString(QDate(year, month, day), QString::fromUtf8(picture)));
    };
    const std::string chosen = namer::chooseDateFormat(
        here.dateFormat(QLocale::LongFormat).toStdString(),
        here.dateFormat(QLocale::ShortFormat).toStdString(), date().year(), room, width);
    setDisplayFormat(QString::fromStdString(chosen));
}
