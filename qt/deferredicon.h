#pragma once

#include <functional>

#include <QIcon>

class QWidget;

// Gives window the icon that makeIcon returns once the window has first been exposed and painted:
// making the icon's sizes, which the platform reads all at once, then no longer holds up the
// window's first appearance. The window must not have been shown yet.
void setIconAfterFirstPaint(QWidget *window, std::function<QIcon()> makeIcon);
