#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QUrl;

// Told whether a program was started for the link.
using LinkOpened = std::function<void(bool opened)>;

// Opens url with the desktop's handler for web addresses, or where that fails with the program
// registered for HTML files, started directly with url as an argument. done hears the outcome:
// at once when the desktop's handler took the link, later when the HTML program has to be looked
// up, which never holds up the window. Failures are not reported otherwise.
void openLink(const QUrl &url, const LinkOpened &done);

// The program and arguments that a desktop entry's Exec value (as written in the file, escapes
// included) runs for url: %u %U %f %F become url, %% a percent sign, other field codes vanish,
// and url is appended when no field code asks for it. Empty for an unterminated quote or an
// empty command.
QStringList desktopExecCommand(const QString &exec, const QString &url);
