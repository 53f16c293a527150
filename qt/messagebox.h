#pragma once

#include <functional>

#include <QString>

class QMessageBox;

// How the window shows a message: showMessage in the program, a recorder in tests.
using MessageFunction = std::function<void(const QString &text, const QString &title)>;

// A box without owner that blocks every window of the program until the user closes it: the
// title, the text with an OK button below it, both centred, and no icon. Timers go on ticking
// meanwhile.
void showMessage(const QString &text, const QString &title);

// Keeps the box over the window the user was working in, when there is one: window managers
// (Wayland's through XWayland among them) then place it over that window, and the toolkit
// centres it there, instead of anywhere on the screen. The box still has no owner widget.
void keepOverActiveWindow(QMessageBox &box);

// Takes the icons off the box's buttons, which some desktop themes add (a tick on OK): the
// program's boxes show their buttons as text only.
void removeButtonIcons(QMessageBox &box);
