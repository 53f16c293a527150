/*
 * Checks that standard toolkit texts appear in Chinese once the default locale is Chinese (China)
 * and the toolkit's translations are installed. Installation happens once for the whole suite. Two
 * things are checked: the OK button of the program's message box, and the entries of a line edit's
 * standard context menu.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include "qt/messagebox.h"
#include "qt/toolkittranslations.h"

using namespace Qt::StringLiterals;

namespace {

// The user's language is Chinese for the whole of this test program: translations, once
// installed, stay installed.
class ToolkitTextsUnderZhCn : public testing::Test {
protected:
    static void SetUpTestSuite() {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        installToolkitTranslations();
    }
};

TEST_F(ToolkitTextsUnderZhCn, MessageBoxButtonReadsQueDing) {
    QString buttonText;
    // The timer is armed before showMessage so that it fires while the box is open. It then reads
    // the OK text and clicks the button to close the box; if no modal box is active, buttonText
    // stays empty and the check fails.
    QTimer::singleShot(100, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        buttonText = ok->text();
        ok->click();
    });
    showMessage(u"没有添写宝宝的姓氏."_s, u"出错啦："_s);

    EXPECT_EQ(buttonText.toStdString(), "确定");
}

TEST_F(ToolkitTextsUnderZhCn, EditBoxContextMenuIsChinese) {
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0);
    EXPECT_TRUE(texts.contains(u"撤消(&U)"_s)) << texts.join(u", ").toStdString();
    EXPECT_TRUE(texts.contains(u"粘贴(&P)"_s)) << texts.join(u", ").toStdString();
}

}  // namespace
