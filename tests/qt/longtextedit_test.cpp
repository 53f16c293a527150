// The surname box draws a long text from a kept drawing and its cursor itself: it must look
// exactly as a plain line edit with the same text, cursor and selection.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "qt/longtextedit.h"
#include "qt/look.h"
#include "tests/core/casename.h"

using namespace Qt::StringLiterals;

namespace {

struct DrawingCase {
    const char *what;
    QString text;
    int cursor;  // from the end when negative
    int selected;

    friend std::ostream &operator<<(std::ostream &os, const DrawingCase &c) { return os << c.what; }
};

class LongTextDrawing : public testing::TestWithParam<DrawingCase> {
protected:
    void SetUp() override {
        window.resize(200, 80);
        for (QLineEdit *edit : {static_cast<QLineEdit *>(&plain), static_cast<QLineEdit *>(&box)}) {
            // As the window makes its edit boxes.
            edit->resize(71, 20);
            edit->setAlignment(Qt::AlignCenter);
            edit->setMaxLength(INT_MAX);
            applyPanelLook(edit);
        }
        box.move(0, 40);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // How edit looks with the case's text, cursor and selection, focused.
    QImage drawing(QLineEdit *edit) {
        const DrawingCase &c = GetParam();
        edit->setText(c.text);
        edit->setFocus();
        const int cursor = c.cursor < 0 ? static_cast<int>(c.text.size()) + c.cursor + 1 : c.cursor;
        if (c.selected > 0)
            edit->setSelection(cursor, c.selected);
        else
            edit->setCursorPosition(cursor);
        QApplication::processEvents();
        return edit->grab().toImage();
    }

    QWidget window;
    QLineEdit plain{&window};
    LongTextEdit box{&window};
};

TEST_P(LongTextDrawing, LooksLikeAPlainLineEdit) {
    const QImage expected = drawing(&plain);
    // Twice: once drawn anew, once from the kept drawing.
    EXPECT_EQ(drawing(&box), expected);
    EXPECT_TRUE(box.drawsFromKeptDrawing());
    EXPECT_EQ(drawing(&box), expected);
}

const QString chinese(5000, u'李');
const QString latin(5000, u'a');

INSTANTIATE_TEST_SUITE_P(
    Texts, LongTextDrawing,
    testing::Values(DrawingCase{"chineseCursorAtTheEnd", chinese, -1, 0},
                    DrawingCase{"chineseCursorAtTheStart", chinese, 0, 0},
                    DrawingCase{"latinCursorInside", latin, 3, 0},
                    // The cursor takes the height of the font that draws the character before it.
                    DrawingCase{"cursorAfterLatinBeforeChinese", latin + u"李李"_s, 5000, 0},
                    DrawingCase{"cursorAfterChineseBeforeLatin", chinese + u"ab"_s, 5000, 0},
                    DrawingCase{"selection", chinese, 2, 3}),
    CaseName());

}  // namespace
