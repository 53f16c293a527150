/*
 * Runs onMainWindowCreated against a fake view that keeps its list stores and tooltips, with a
 * fresh TempFolder as the list folder. The fixture's checks look at both ends of the work. Each
 * character list's bytes must be written under its file name. Each store must hold one row per
 * line, and its last row must carry its line number and a non-empty second column.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/random.h"
#include "core/startup.h"
#include "gbk.h"
#include "tempfolder.h"
#include "threadrefusal.h"

namespace namer {
namespace {

class FakeStartupView : public StartupView {
public:
    ListStores listStores;
    std::map<FixedTooltip, GbkText> tooltips;

    ListStores &stores() override { return listStores; }
    void attachTooltip(FixedTooltip control, const GbkText &text) override {
        tooltips[control] = text;
    }
};

class Startup : public testing::Test {
protected:
    // releaseListLines runs before and after each test, and between the two runs in the last test,
    // so no run of onMainWindowCreated follows another without it.
    void SetUp() override { releaseListLines(); }
    void TearDown() override { releaseListLines(); }

    void expectListsWrittenAndStoresFilled() const {
        for (ListId id : allLists()) {
            const CharacterList &list = characterList(id);
            EXPECT_EQ(readFile(folder.file(std::string(list.fileName))), list.bytes);
        }
        expectStoresFilled();
    }

    void expectStoresFilled() const {
        for (ListId id : allLists()) {
            const CharacterList &list = characterList(id);
            SCOPED_TRACE(std::string(list.fileName));
            const ListStore &store = view.listStores[id];
            // ASSERT because the next lines read row lineCount - 1, which a store with fewer rows
            // would not have.
            ASSERT_EQ(store.rowCount(), list.lineCount);
            // Rows are numbered from 1: in a list of 100 lines, row 99 shows 100 in column 0.
            EXPECT_EQ(store.getCell(list.lineCount - 1, 0), intToText(list.lineCount));
            EXPECT_NE(store.getCell(list.lineCount - 1, 1), GbkText());
        }
    }

    TempFolder folder;
    FakeStartupView view;
};

TEST_F(Startup, WritesTheListsAndFillsEveryStore) {
    onMainWindowCreated(view, folder.path());
    expectListsWrittenAndStoresFilled();
}

// Where the system gives no thread, the same loading runs on this thread, and nothing is thrown.
TEST_F(Startup, LoadsTheListsWhereNoThreadIsToBeHad) {
    // pthread_create returns EAGAIN while refusal lives, which is until the end of this test body.
    ThreadRefusal refusal;
    onMainWindowCreated(view, folder.path());
    expectListsWrittenAndStoresFilled();
}

TEST_F(Startup, AttachesTheButtonsTooltips) {
    onMainWindowCreated(view, folder.path());
    EXPECT_EQ(view.tooltips,
              (std::map<FixedTooltip, GbkText>{{FixedTooltip::closeButton, gbk("关闭软件.")},
                                               {FixedTooltip::startButton, gbk("开始起名字.")}}));
}

TEST_F(Startup, SeedsTheGeneratorAnew) {
    seedRandom(1);
    onMainWindowCreated(view, folder.path());
    // Seeded with 1 the first draw of 1 to 1061 would be 42; the uptime seed gives another
    // sequence (the four draws below match seed 1's 42, 431, 1030, 1037 once in 10^12).
    const int32_t draws[] = {randomInRange(1, 1061), randomInRange(1, 1061), randomInRange(1, 1061),
                             randomInRange(1, 1061)};
    // Compared as whole sequences, so one draw matching by chance cannot fail the test.
    EXPECT_NE(std::vector<int32_t>(std::begin(draws), std::end(draws)),
              (std::vector<int32_t>{42, 431, 1030, 1037}));
}

TEST_F(Startup, GoesOnWithoutAWritableFolderOrWithoutAnyFolder) {
    // A plain file stands where a folder should be, so blocked + "/lists" cannot be made or
    // written.
    const std::string blocked = folder.file("a-file");
    writeFile(blocked, "not a folder");
    onMainWindowCreated(view, blocked + "/lists");
    expectStoresFilled();
    releaseListLines();
    FakeStartupView withoutFolder;
    onMainWindowCreated(withoutFolder, std::nullopt);
    // The checks read the fixture's view, so the second view's stores are copied into it.
    view.listStores = withoutFolder.listStores;
    expectStoresFilled();
}

}  // namespace
}  // namespace namer
