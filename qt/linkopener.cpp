#include "qt/linkopener.h"

#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

namespace {

// Undoes the escapes that every desktop entry value may hold (\s \n \t \r \\); other
// backslashes stay for the Exec quoting rules.
QString unescapeValue(const QString &value) {
    QString result;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            result += value[i];
            continue;
        }
        const QChar next = value[++i];
        if (next == u's') {
            result += u' ';
        } else if (next == u'n') {
            result += u'\n';
        } else if (next == u't') {
            result += u'\t';
        } else if (next == u'r') {
            result += u'\r';
        } else if (next == u'\\') {
            result += u'\\';
        } else {
            result += u'\\';
            result += next;
        }
    }
    return result;
}

// Splits at unquoted spaces; inside double quotes a backslash escapes " ` $ and \.
// Nothing for an unterminated quote.
std::optional<QStringList> splitExec(const QString &exec) {
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\' && i + 1 < exec.size() &&
                       QStringView(u"\"`$\\").contains(exec[i + 1])) {
                current += exec[++i];
            } else {
                current += c;
            }
        } else if (c == u' ') {
            if (inArgument) {
                arguments.append(std::exchange(current, QString()));
                inArgument = false;
            }
        } else {
            inArgument = true;
            if (c == u'"') {
                quoted = true;
            } else {
                current += c;
            }
        }
    }
    if (quoted) {
        return std::nullopt;
    }
    if (inArgument) {
        arguments.append(current);
    }
    return arguments;
}

struct ExpandedArgument {
    QString text;
    bool hadFieldCode = false;
};

// One left-to-right pass, so that a url holding "%" is not expanded again.
ExpandedArgument expandFieldCodes(const QString &argument, const QString &url, bool &urlUsed) {
    ExpandedArgument result;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        if (argument[i] != u'%' || i + 1 == argument.size()) {
            result.text += argument[i];
            continue;
        }
        const QChar code = argument[++i];
        if (code == u'%') {
            result.text += u'%';
            continue;
        }
        result.hadFieldCode = true;
        if (QStringView(u"fFuU").contains(code)) {
            result.text += url;
            urlUsed = true;
        }
    }
    return result;
}

// The Exec value of the [Desktop Entry] group of the file at path, as written.
QString desktopEntryExec(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QTextStream in(&file);
    bool inEntryGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[')) {
            inEntryGroup = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (inEntryGroup && equals > 0 && line.left(equals).trimmed() == QStringLiteral("Exec")) {
            return line.mid(equals + 1).trimmed();
        }
    }
    return {};
}

// The command of the desktop entry id for url.
QStringList desktopEntryCommand(const QString &id, const QString &url) {
    if (id.isEmpty()) {
        return {};
    }
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    if (path.isEmpty()) {
        return {};
    }
    return desktopExecCommand(desktopEntryExec(path), url);
}

bool startCommand(QStringList command) {
    if (command.isEmpty()) {
        return false;
    }
    const QString program = command.takeFirst();
    return QProcess::startDetached(program, command);
}

// Starts the program registered for HTML files with url and tells done whether it started.
void startHtmlProgram(const QString &url, const LinkOpened &done) {
    // xdg-mime names the default handler's desktop entry; it runs in the background, given five
    // seconds at most, and ends with the application if that ends first.
    auto *query = new QProcess(QCoreApplication::instance());
    QTimer::singleShot(5000, query, [query] { query->kill(); });
    QObject::connect(
        query, &QProcess::finished, query,
        [query, url, done](int exitCode, QProcess::ExitStatus status) {
            query->deleteLater();
            QString id;
            if (status == QProcess::NormalExit && exitCode == 0) {
                // mimeapps.list may name several entries; the first is the default.
                id =
                    QString::fromUtf8(query->readAllStandardOutput()).trimmed().section(u';', 0, 0);
            }
            done(startCommand(desktopEntryCommand(id, url)));
        });
    QObject::connect(query, &QProcess::errorOccurred, query,
                     [query, done](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             query->deleteLater();
                             done(false);
                         }
                     });
    query->start(QStringLiteral("xdg-mime"),
                 {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
}

}  // namespace

QStringList desktopExecCommand(const QString &exec, const QString &url) {
    const std::optional<QStringList> arguments = splitExec(unescapeValue(exec));
    if (!arguments) {
        return {};
    }
    QStringList command;
    bool urlUsed = false;
    for (const QString &argument : *arguments) {
        const ExpandedArgument expanded = expandFieldCodes(argument, url, urlUsed);
        // An argument made only of removed field codes disappears instead of staying empty.
        if (!expanded.text.isEmpty() || !expanded.hadFieldCode) {
            command.append(expanded.text);
        }
    }
    if (command.isEmpty()) {
        return {};
    }
    if (!urlUsed) {
        command.append(url);
    }
    return command;
}

void openLink(const QUrl &url, const LinkOpened &done) {
    if (QDesktopServices::openUrl(url)) {
        done(true);
        return;
    }
    startHtmlProgram(url.toString(QUrl::FullyEncoded), done);
}
