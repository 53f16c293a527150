#pragma once

#include <array>

#include "core/namegenerator.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

// The controls of the main window that the handlers read and change, handed over as the window
// makes them.
struct WindowControls {
    QAbstractButton *closeButton = nullptr;       // 按钮2
    QAbstractButton *startButton = nullptr;       // 超级按钮1
    QLineEdit *surnameBox = nullptr;              // 编辑框1
    QLineEdit *middleBox = nullptr;               // 编辑框4
    QAbstractButton *oneCharacterBox = nullptr;   // 选择框1
    QAbstractButton *twoCharactersBox = nullptr;  // 选择框2
    QAbstractButton *boyButton = nullptr;         // 单选框1
    QWidget *resultGroup = nullptr;               // 分组框3
    // Slot 1 is 标签5, slot 20 is 标签24.
    std::array<QLabel *, namer::resultSlotCount> resultLabels{};
};
