#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>

// Starts a thread of the reporting process that waits for the fatal error box, lets it stand for
// shownFor, then writes on stderr what it shows ("title=… critical=… ok=… okicon=… text=…", the
// text's line breaks as "/", then what more gives, read on the user-interface thread) and
// presses its OK button. Returns the thread's id.
inline std::thread::id closeFatalErrorBoxOnceShown(std::chrono::milliseconds shownFor,
                                                   std::function<QString()> more = {}) {
    std::thread probe([shownFor, more] {
        using namespace std::chrono_literals;
        const auto boxShown = [] {
            bool shown = false;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [&shown] {
                    shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                },
                Qt::BlockingQueuedConnection);
            return shown;
        };
        while (!boxShown())
            std::this_thread::sleep_for(20ms);
        std::this_thread::sleep_for(shownFor);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [more] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QString text = box->text();
                text.replace(QStringLiteral("\r\n"), QStringLiteral("/"));
                std::fprintf(stderr, "title=%s critical=%d ok=%d okicon=%d text=%s%s\n",
                             box->windowTitle().toStdString().c_str(),
                             box->icon() == QMessageBox::Critical,
                             box->standardButtons() == QMessageBox::Ok,
                             !box->button(QMessageBox::Ok)->icon().isNull(),
                             text.toStdString().c_str(), more ? more().toStdString().c_str() : "");
                box->button(QMessageBox::Ok)->click();
            },
            Qt::QueuedConnection);
    });
    const std::thread::id id = probe.get_id();
    probe.detach();
    return id;
}
