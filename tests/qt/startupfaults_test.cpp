// Start-up against a damaged or hostile list folder, or on a system that gives no thread:
// whatever stands there, start-up ends promptly, the window shows with its picture and every mode
// names from lists of the right shape.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/characterlists.h"
#include "core/platform/listfolder.h"
#include "core/startup.h"
#include "namingcheck.h"
#include "qt/mainwindow.h"
#include "qt/picturebox.h"
#include "tests/core/builtinstores.h"
#include "tests/core/casename.h"
#include "tests/core/filesizelimit.h"
#include "tests/core/tempfolder.h"
#include "tests/core/threadrefusal.h"

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;
using namer::ListId;

namespace {

// count lines of line, joined by separator.
std::string linesOf(const std::string &line, int count, const std::string &separator = "\r\n") {
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += (i == 0 ? "" : separator) + line;
    return bytes;
}

struct FaultCase {
    const char *what;
    // Files placed in the list folder before start-up, by file name.
    std::map<std::string, std::string> earlierFiles;
    // Anything else to make in the list folder, or beside it, before start-up.
    std::function<void(const std::string &folder)> prepare;
    enum { writable, readOnly, notCreatable, diskFull } folderState;
    // The lists whose earlier file start-up reads back and uses, by design; every other list
    // names from its built-in bytes.
    std::map<ListId, std::string> honoured;
    // Whether the system refuses every new thread while the window is made and loads its lists.
    bool threadsRefused = false;

    friend std::ostream &operator<<(std::ostream &os, const FaultCase &c) { return os << c.what; }
};

void noPreparation(const std::string &) {}

void symlinkAt(const std::string &target, const std::string &link) {
    fs::create_symlink(target, link);
}

std::vector<FaultCase> faultCases() {
    const std::string jia = "\xBC\xD7";  // 甲
    const std::string nhzOfJia = linesOf(jia, 569);
    return {
        {"folder missing and not creatable", {}, noPreparation, FaultCase::notCreatable, {}},
        {"folder read-only", {}, noPreparation, FaultCase::readOnly, {}},
        {"list path is a folder",
         {},
         [](const std::string &folder) { fs::create_directories(folder + "/nzz.txt/inside"); },
         FaultCase::writable,
         {}},
        {"list path is a FIFO",
         {},
         [](const std::string &folder) {
             ASSERT_EQ(mkfifo((folder + "/nhz.txt").c_str(), 0644), 0);
         },
         FaultCase::writable,
         {}},
        {"link to /dev/full",
         {},
         [](const std::string &folder) { symlinkAt("/dev/full", folder + "/azz.txt"); },
         FaultCase::writable,
         {}},
        {"link to /dev/zero",
         {},
         [](const std::string &folder) { symlinkAt("/dev/zero", folder + "/ahz.txt"); },
         FaultCase::writable,
         {}},
        {"link to a file outside the folder",
         {},
         [](const std::string &folder) {
             symlinkAt(folder + "/../outside.txt", folder + "/nzz.txt");
         },
         FaultCase::writable,
         {}},
        {"dangling link",
         {},
         [](const std::string &folder) { symlinkAt(folder + "/gone.txt", folder + "/nhz.txt"); },
         FaultCase::writable,
         {}},
        {"disk full", {}, noPreparation, FaultCase::diskFull, {}},
        // ahz (4247 bytes) does not fit, so the earlier file stays whole and is read back.
        {"disk full keeps an earlier file",
         {{"ahz.txt", linesOf("\xB1\xFB", 1062)}},  // 丙
         noPreparation,
         FaultCase::diskFull,
         {{ListId::ahz, linesOf("\xB1\xFB", 1062)}}},
        // A folder that cannot be written keeps what stands there, as if the file had changed
        // between writing and reading back.
        {"changed file, shorter",
         {{"nhz.txt", linesOf(jia, 568)}},
         noPreparation,
         FaultCase::readOnly,
         {}},
        {"changed file, longer",
         {{"nhz.txt", linesOf(jia, 570)}},
         noPreparation,
         FaultCase::readOnly,
         {}},
        {"changed file, empty", {{"nhz.txt", ""}}, noPreparation, FaultCase::readOnly, {}},
        {"changed file, CR only",
         {{"nhz.txt", linesOf(jia, 569, "\r")}},
         noPreparation,
         FaultCase::readOnly,
         {}},
        {"changed file, LF only",
         {{"nhz.txt", linesOf(jia, 569, "\n")}},
         noPreparation,
         FaultCase::readOnly,
         {{ListId::nhz, nhzOfJia}}},
        {"changed file, zero bytes",
         {{"nhz.txt", linesOf(jia + std::string(1, '\0'), 569)}},
         noPreparation,
         FaultCase::readOnly,
         {{ListId::nhz, nhzOfJia}}},
        {"changed file, 0x1A",
         {{"nhz.txt", linesOf(jia + "\x1A", 569)}},
         noPreparation,
         FaultCase::readOnly,
         {{ListId::nhz, linesOf(jia + "\x1A", 569)}}},
        {"changed file, 10 MB",
         {{"nhz.txt", std::string(10 << 20, 'a')}},
         noPreparation,
         FaultCase::readOnly,
         {}},
        {"changed featured file with the right line count",
         {{"nzz.txt", linesOf("\xD2\xD2|\xBA\xAC\xD2\xE5", 75)}},  // 乙|含义
         noPreparation,
         FaultCase::readOnly,
         {{ListId::nzz, linesOf("\xD2\xD2|\xBA\xAC\xD2\xE5", 75)}}},
        {"no thread to be had", {}, noPreparation, FaultCase::writable, {}, true},
        {"earlier file read-only",
         {{"nhz.txt", nhzOfJia}},
         [](const std::string &folder) { fs::permissions(folder + "/nhz.txt", fs::perms(0444)); },
         FaultCase::readOnly,
         {}},
    };
}

const ModeCase everyMode[] = {
    {"oneCharacterBoy", true, false, {}, Mode::oneCharacter},
    {"oneCharacterGirl", false, false, {}, Mode::oneCharacter},
    {"fixedMiddleBoy", true, true, u"文"_s, Mode::fixedMiddle},
    {"fixedMiddleGirl", false, true, u"文"_s, Mode::fixedMiddle},
    {"featuredBoy", true, true, {}, Mode::featured},
    {"featuredGirl", false, true, {}, Mode::featured},
};

// What the box draws itself, without its controls.
QImage ownDrawing(QWidget &widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// Whether the picture box shows the background picture rather than its flat field.
bool showsItsPicture(PictureBox &box) {
    PictureBox flat;
    flat.resize(box.size());
    return ownDrawing(box) != ownDrawing(flat);
}

class StartupFaults : public testing::TestWithParam<FaultCase> {
protected:
    // Root writes into any folder, so the folders that must refuse writing would not: the whole
    // process goes on as nobody.
    static void SetUpTestSuite() {
        if (geteuid() != 0)
            return;
        ASSERT_EQ(setgroups(0, nullptr), 0);
        ASSERT_EQ(setgid(65534), 0);
        ASSERT_EQ(setuid(65534), 0);
    }

    void SetUp() override {
        root = std::make_unique<TempFolder>();
        dataHome = root->file("data");
        folder = dataHome + "/tavelin-namer";
        writeFile(root->file("outside.txt"), "the user's own file");
        const FaultCase &c = GetParam();
        if (c.folderState == FaultCase::notCreatable) {
            fs::create_directory(dataHome);
            fs::permissions(dataHome, fs::perms(0555));
            return;
        }
        fs::create_directories(folder);
        for (const auto &[name, bytes] : c.earlierFiles)
            writeFile(folder + "/" + name, bytes);
        c.prepare(folder);
        if (c.folderState == FaultCase::readOnly)
            fs::permissions(folder, fs::perms(0555));
    }

    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dataHome, fs::perms(0755), ignored);
        fs::permissions(folder, fs::perms(0755), ignored);
    }

    std::unique_ptr<TempFolder> root;
    std::string dataHome;
    std::string folder;
};

TEST_P(StartupFaults, StartsAndNamesInEveryMode) {
    const FaultCase &c = GetParam();
    if (c.folderState == FaultCase::readOnly) {
        ASSERT_EQ(access(folder.c_str(), W_OK), -1) << "the folder must refuse writing";
    }
    if (c.folderState == FaultCase::notCreatable) {
        ASSERT_EQ(access(dataHome.c_str(), W_OK), -1) << "the folder must not be creatable";
    }
    ASSERT_EQ(setenv("XDG_DATA_HOME", dataHome.c_str(), 1), 0);
    namer::releaseListLines();

    std::optional<ThreadRefusal> refusal;
    if (c.threadsRefused)
        refusal.emplace();
    MainWindow window;
    const auto start = std::chrono::steady_clock::now();
    {
        std::optional<FileSizeLimit> limit;
        if (c.folderState == FaultCase::diskFull)
            limit.emplace(4096);
        namer::onMainWindowCreated(window, namer::platform::listFolder());
    }
    refusal.reset();
    // Bounded generously: a machine at full load is slow, a blocked call never returns.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    window.show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(showsItsPicture(*window.findChild<PictureBox *>(u"图片框1"_s)));

    // Names come from the built-in lists, but for the honoured files.
    const namer::ListStores sources = builtInStores(c.honoured);
    for (const ModeCase &mode : everyMode) {
        SCOPED_TRACE(mode.what);
        chooseNamingMode(window, mode);
        startNaming(window, u"李"_s);
        expectNamesFrom(window, sources, u"李"_s, mode);
    }

    EXPECT_EQ(readFile(root->file("outside.txt")), "the user's own file");
    if (!fs::exists(folder))
        return;
    for (const auto &entry : fs::directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
    // A writable folder holds the lists byte for byte, wherever the path is not a folder; a
    // read-only one keeps its earlier files; a full disk leaves each file whole, old or new.
    for (ListId id : namer::allLists()) {
        const namer::CharacterList &list = namer::characterList(id);
        const std::string path = folder + "/" + std::string(list.fileName);
        const auto earlier = c.earlierFiles.find(std::string(list.fileName));
        const std::string earlierBytes = earlier != c.earlierFiles.end() ? earlier->second : "";
        switch (c.folderState) {
            case FaultCase::writable:
                if (!fs::is_directory(path)) {
                    EXPECT_EQ(readFile(path), list.bytes) << path;
                }
                break;
            case FaultCase::readOnly:
                EXPECT_EQ(readFile(path), earlierBytes) << path;
                break;
            case FaultCase::diskFull:
                if (fs::exists(path)) {
                    EXPECT_TRUE(readFile(path) == list.bytes || readFile(path) == earlierBytes)
                        << path;
                }
                break;
            case FaultCase::notCreatable:
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, StartupFaults, testing::ValuesIn(faultCases()), CaseName());

}  // namespace
