#pragma once

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "core/characterlists.h"
#include "core/listloading.h"
#include "qt/textbridge.h"
#include "qt/tooltips.h"
#include "typing.h"

// Drives a naming run through the main window's controls and checks its twenty names.

enum class Mode { oneCharacter, fixedMiddle, featured };

struct ModeCase {
    const char *what;
    bool boy;
    bool twoCharacters;
    QString middle;
    Mode mode;

    friend std::ostream &operator<<(std::ostream &os, const ModeCase &c) { return os << c.what; }
};

// What the stores allow a name to be made of: the characters of the rows that are drawn (all but
// the first) and, for a featured character, the meanings that go with it.
struct Characters {
    std::set<std::string> common;
    std::map<std::string, std::set<std::string>> featuredMeanings;
};

inline Characters charactersOf(const namer::ListStores &stores, bool boy) {
    Characters characters;
    const namer::ListStore &common = stores[boy ? namer::ListId::ahz : namer::ListId::nhz];
    for (int32_t row = 1; row < common.rowCount(); ++row)
        characters.common.insert(common.getCell(row, 1)->bytes());
    const namer::ListStore &featured = stores[boy ? namer::ListId::azz : namer::ListId::nzz];
    for (int32_t row = 1; row < featured.rowCount(); ++row) {
        characters.featuredMeanings[featured.getCell(row, 1)->bytes()].insert(
            featured.getCell(row, 2)->bytes());
    }
    return characters;
}

// Start-up's list loading into stores, with the files in folder.
inline void loadListsInto(namer::ListStores &stores, const QString &folder) {
    namer::LineSequence featuredLines;
    namer::LineSequence commonLines;
    namer::loadAllLists(folder.toStdString(), stores, featuredLines, commonLines);
}

// The window as a user finds it: its lists loaded, with the files in folder, shown and active.
template <typename Window>
void showActiveWithLists(Window &window, const QTemporaryDir &folder) {
    ASSERT_TRUE(folder.isValid());
    loadListsInto(window.stores(), folder.path());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

template <typename Control = QWidget>
Control *controlOf(const QWidget &window, const QString &name) {
    auto *control = window.findChild<Control *>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
}

inline void clickOn(const QWidget &window, const QString &name) {
    QTest::mouseClick(controlOf(window, name), Qt::LeftButton);
}

inline void chooseNamingMode(const QWidget &window, const ModeCase &c) {
    using namespace Qt::StringLiterals;
    clickOn(window, c.boy ? u"单选框1"_s : u"单选框2"_s);
    clickOn(window, c.twoCharacters ? u"选择框2"_s : u"选择框1"_s);
    auto *middleBox = controlOf<QLineEdit>(window, u"编辑框4"_s);
    middleBox->clear();
    typeInto(middleBox, c.middle);
}

inline void startNaming(const QWidget &window, const QString &surname) {
    using namespace Qt::StringLiterals;
    auto *surnameBox = controlOf<QLineEdit>(window, u"编辑框1"_s);
    surnameBox->clear();
    typeInto(surnameBox, surname);
    clickOn(window, u"超级按钮1"_s);
}

// Every slot holds the surname and characters of the mode drawn from source, and a featured name
// carries the meaning of its first given character as its tooltip; no other name has one.
inline void expectNamesFrom(const QWidget &window, const namer::ListStores &source,
                            const QString &surname, const ModeCase &c) {
    using namespace Qt::StringLiterals;
    const Characters characters = charactersOf(source, c.boy);
    const std::string surnameBytes = toGbkText(surname).bytes();
    const std::string middleBytes = toGbkText(c.middle).bytes();
    for (int slot = 1; slot <= 20; ++slot) {
        SCOPED_TRACE(slot);
        auto *label = controlOf<QLabel>(window, u"标签"_s + QString::number(slot + 4));
        const std::string caption = toGbkText(label->text()).bytes();
        const std::string tip = toGbkText(TooltipFacility::instance().tipOf(label)).bytes();
        ASSERT_TRUE(caption.starts_with(surnameBytes)) << label->text().toStdString();
        const std::string given = caption.substr(surnameBytes.size());
        switch (c.mode) {
            case Mode::oneCharacter:
                EXPECT_TRUE(characters.common.contains(given));
                EXPECT_EQ(tip, "");
                break;
            case Mode::fixedMiddle:
                ASSERT_TRUE(given.starts_with(middleBytes));
                EXPECT_TRUE(characters.common.contains(given.substr(middleBytes.size())));
                EXPECT_EQ(tip, "");
                break;
            case Mode::featured: {
                const auto meanings = characters.featuredMeanings.find(given.substr(0, 2));
                ASSERT_NE(meanings, characters.featuredMeanings.end());
                EXPECT_TRUE(meanings->second.contains(tip));
                EXPECT_FALSE(tip.empty());
                EXPECT_TRUE(characters.common.contains(given.substr(2)));
                break;
            }
        }
    }
    EXPECT_FALSE(controlOf(window, u"分组框3"_s)->isHidden());
}
