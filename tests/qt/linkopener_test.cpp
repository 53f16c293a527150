#include <ostream>

#include <optional>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "qt/linkopener.h"

namespace {

// "%75" decodes to "u": a url holding it must not be expanded a second time.
const QString url = QStringLiteral("https://www.example.com/a%75?b=1&c=2");

struct ExecCase {
    const char *exec;
    QStringList command;
};

void PrintTo(const ExecCase &c, std::ostream *out) {
    *out << "Exec=" << c.exec;
}

class DesktopExecCommandTest : public testing::TestWithParam<ExecCase> {};

TEST_P(DesktopExecCommandTest, ExpandsFieldCodesAndQuoting) {
    const ExecCase &c = GetParam();
    EXPECT_EQ(desktopExecCommand(QString::fromUtf8(c.exec), url), c.command);
}

INSTANTIATE_TEST_SUITE_P(
    ExecLines, DesktopExecCommandTest,
    testing::Values(
        ExecCase{"firefox-esr %u", {"firefox-esr", url}},
        ExecCase{"chromium %U", {"chromium", url}},
        ExecCase{"browser --new-window %f", {"browser", "--new-window", url}},
        ExecCase{"browser %F", {"browser", url}},
        // Without a field code for it the url is appended.
        ExecCase{"epiphany", {"epiphany", url}},
        ExecCase{"browser   --private    %u  ", {"browser", "--private", url}},
        // Other field codes vanish, with the argument they made up.
        ExecCase{"browser %i --name %c %k %u", {"browser", "--name", url}},
        ExecCase{"browser --open=%u", {"browser", "--open=" + url}},
        ExecCase{"browser 100%% %u", {"browser", "100%", url}},
        ExecCase{"browser 5%x %u", {"browser", "5", url}},
        ExecCase{"browser 100%", {"browser", "100%", url}},
        // Quoted arguments keep their spaces; a backslash escapes " ` $ and \ inside them.
        ExecCase{"\"/opt/My Browser/browser\" %u", {"/opt/My Browser/browser", url}},
        ExecCase{R"(run "say \"hi\" \$HOME \`x\`" %u)", {"run", R"(say "hi" $HOME `x`)", url}},
        ExecCase{"browser \"\" %u", {"browser", "", url}},
        // The file's own escapes come first: \\\\ in the file is one backslash in the argument.
        ExecCase{R"("C:\\\\Browser" %u)", {R"(C:\Browser)", url}},
        ExecCase{R"(browser\s--private %u)", {"browser", "--private", url}},
        // Malformed or empty commands give nothing to start.
        ExecCase{"\"browser %u", {}}, ExecCase{"", {}}, ExecCase{"%i %c", {}}));

// Without a desktop handler for web addresses (the offscreen platform has none) the link goes
// to the HTML program, which takes a slow xdg-mime to find: the window must not wait for it. The
// fake xdg-mime answers only once the test lets it, so a call that waited would find it done.
TEST(OpenLinkFallback, FindsTheHtmlProgramWithoutHoldingUpTheWindow) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString opened = root.filePath(QStringLiteral("opened"));
    const auto writeScript = [&root](const QString &name, const QString &body) {
        QFile file(root.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    };
    QDir(root.path()).mkpath(QStringLiteral("bin"));
    const QString answer = root.filePath(QStringLiteral("answer"));
    writeScript(QStringLiteral("bin/xdg-mime"),
                QStringLiteral("for i in $(seq 600); do [ -e '%1' ] && break; sleep 0.05; done\n"
                               "echo browser.desktop")
                    .arg(answer));
    writeScript(QStringLiteral("bin/browser"), QStringLiteral("echo \"$1\" > ") + opened);
    QDir(root.path()).mkpath(QStringLiteral("data/applications"));
    QFile entry(root.filePath(QStringLiteral("data/applications/browser.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(("[Desktop Entry]\nType=Application\nName=Browser\nExec=" +
                 root.filePath(QStringLiteral("bin/browser")) + " %u\n")
                    .toUtf8());
    entry.close();
    qputenv("PATH", root.filePath(QStringLiteral("bin")).toUtf8() + ":/usr/bin:/bin");
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toUtf8());

    std::optional<bool> result;
    const QString page = QStringLiteral("https://www.example.com/");
    openLink(QUrl(page), [&result](bool opened) { result = opened; });
    EXPECT_FALSE(result.has_value());
    QFile letAnswer(answer);
    ASSERT_TRUE(letAnswer.open(QIODevice::WriteOnly));
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 10000);
    EXPECT_TRUE(*result);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(opened).size() > 0, 5000);
    QFile written(opened);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()).trimmed(), page);
}

}  // namespace
