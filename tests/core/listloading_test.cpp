/*
 * Tests loading the character lists. loadAllLists writes each built-in list's bytes into the given
 * folder, replacing any file already there. It then fills the four list stores and the two line
 * sequences from those files. When the folder can't be written, the stores come from the built-in
 * bytes instead. readBackList keeps a file's contents only when the file has as many lines as the
 * built-in list, so the generator's row range stays valid.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/listloading.h"
#include "gbk.h"
#include "tempfolder.h"

namespace namer {
namespace {

// Each test gets a fresh temporary folder, plus the outputs that loadAllLists fills in.
class LoadAllListsTest : public testing::Test {
protected:
    TempFolder folder;
    ListStores stores;
    LineSequence featuredLines;
    LineSequence commonLines;

    void load() { loadAllLists(folder.path(), stores, featuredLines, commonLines); }

    // An out-of-range cell reads as "<missing>" instead of empty text, so a failed lookup shows up
    // in the failure message and can't match an expected empty cell.
    GbkText cell(ListId id, int32_t row, int32_t column) const {
        return stores[id].getCell(row, column).value_or(GbkText("<missing>"));
    }
};

TEST_F(LoadAllListsTest, WritesEveryListByteForByte) {
    // Planting a stale nhz.txt proves that loading overwrites an existing file instead of keeping
    // it.
    writeFile(folder.file("nhz.txt"), "an older, different file");
    load();
    for (ListId id : allLists()) {
        const CharacterList &list = characterList(id);
        EXPECT_EQ(readFile(folder.file(std::string(list.fileName))), list.bytes) << list.fileName;
    }
    // The byte sizes pin the built-in contents, so any change to a list fails here too.
    EXPECT_EQ(characterList(ListId::nzz).bytes.size(), 5080u);
    EXPECT_EQ(characterList(ListId::nhz).bytes.size(), 2274u);
    EXPECT_EQ(characterList(ListId::azz).bytes.size(), 6213u);
    EXPECT_EQ(characterList(ListId::ahz).bytes.size(), 4247u);
}

TEST_F(LoadAllListsTest, FillsEveryStoreFromItsFile) {
    load();
    // Column 0 holds the row number as 1-based text: row 0 holds "1" and row 74 holds "75".
    EXPECT_EQ(stores[ListId::nzz].rowCount(), 75);
    EXPECT_EQ(cell(ListId::nzz, 0, 0), GbkText("1"));
    EXPECT_EQ(cell(ListId::nzz, 0, 1), gbk("佳"));
    EXPECT_EQ(cell(ListId::nzz, 0, 2), gbk("含义是美好。意为美好、美丽、出众。"));
    EXPECT_EQ(cell(ListId::nzz, 50, 2), gbk("含义美好。"));
    EXPECT_EQ(cell(ListId::nzz, 74, 0), GbkText("75"));
    EXPECT_EQ(cell(ListId::nzz, 74, 1), gbk("心"));
    EXPECT_EQ(cell(ListId::nhz, 568, 0), GbkText("569"));
    EXPECT_EQ(cell(ListId::nhz, 568, 1), gbk("榆"));
    EXPECT_EQ(cell(ListId::azz, 0, 2), gbk("含义儿，儿或女；意为有学问、有德行的人。"));
    EXPECT_EQ(cell(ListId::azz, 70, 1), gbk("贤"));
    EXPECT_EQ(cell(ListId::azz, 78, 1), gbk("山"));
    EXPECT_EQ(cell(ListId::ahz, 141, 0), GbkText("142"));
    // The trailing space is kept because ahz rows take the whole line, not a two-byte character.
    EXPECT_EQ(cell(ListId::ahz, 141, 1), gbk("风 "));
    EXPECT_EQ(cell(ListId::ahz, 317, 1), gbk("风"));
    EXPECT_EQ(cell(ListId::ahz, 1061, 1), gbk("作"));
    // The sequences keep the boys' lines after start-up.
    EXPECT_EQ(featuredLines.size(), 79u);
    EXPECT_EQ(commonLines.size(), 1062u);
}

TEST_F(LoadAllListsTest, UnwritableFolderFallsBackToBuiltInLists) {
    const std::string missing = folder.file("missing");
    loadAllLists(missing, stores, featuredLines, commonLines);
    // The missing folder is not created, yet every store below is still filled.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(cell(ListId::nzz, 74, 1), gbk("心"));
    EXPECT_EQ(cell(ListId::ahz, 141, 1), gbk("风 "));
    EXPECT_EQ(cell(ListId::nhz, 568, 1), gbk("榆"));
    EXPECT_EQ(cell(ListId::azz, 0, 1), gbk("子"));
}

// A file read back with another line count than built in must not leave a store short of rows
// (the generator would stop at the first draw past its end) or with rows the generator never
// reaches.
TEST(ReadBackListTest, WrongLineCountFallsBackToBuiltInList) {
    TempFolder folder;
    const std::string builtIn(characterList(ListId::nhz).bytes);
    // Two lines and 570 lines, against the 569 lines of the built-in nhz.
    const std::string shorter = gbk("甲").bytes() + "\r\n" + gbk("乙").bytes();
    const std::string longer = gbk("甲").bytes() + "\r\n" + builtIn;
    for (const std::string &bytes : {shorter, longer}) {
        writeFile(folder.file("nhz.txt"), bytes);
        LineSequence read;
        ListStore store(569, 2);
        readBackList(folder.file("nhz.txt"), ListId::nhz, read, store);
        EXPECT_EQ(read.size(), 569u);
        EXPECT_EQ(store.rowCount(), 569);
        // Row 0 holds the built-in 秀, not the 甲 from the file, which shows the whole file was
        // rejected.
        EXPECT_EQ(store.getCell(0, 1), gbk("秀"));
        EXPECT_EQ(store.getCell(568, 1), gbk("榆"));
    }
}

TEST(ReadBackListTest, FileWithTheRightLineCountIsUsed) {
    TempFolder folder;
    std::string bytes(characterList(ListId::nhz).bytes);
    // Swaps the first two bytes for one two-byte GBK character, so the line count stays 569 and
    // the file is accepted.
    bytes.replace(0, 2, gbk("甲").bytes());
    writeFile(folder.file("nhz.txt"), bytes);
    LineSequence read;
    ListStore store(569, 2);
    readBackList(folder.file("nhz.txt"), ListId::nhz, read, store);
    EXPECT_EQ(store.getCell(0, 1), gbk("甲"));
}

}  // namespace
}  // namespace namer
