/*
 * Tests generateNames against FakeForm, which records every caption, tooltip and message the
 * generator writes. The generator trims and checks the surname, picks a mode from the checked
 * options, and draws rows from the stores with the seeded random generator. It writes a caption,
 * and in two-character mode a tooltip, to the result slots, then shows the result group. The death
 * tests give the generator a store too short for a draw and check that it stops with fatal error 5
 * before writing that slot. A handler prints the form's state so the child's exit output can be
 * matched.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <vector>

#include "builtinstores.h"
#include "core/fatalerror.h"
#include "core/listfiles.h"
#include "core/namegenerator.h"
#include "core/platform/textcodec.h"
#include "core/random.h"
#include "exitstatus.h"
#include "gbk.h"

namespace namer {
namespace {

// The window as the generator sees it, recording what it is told.
class FakeForm : public NamingForm {
public:
    GbkText surnameText;
    GbkText middle;
    // By default the form is in one-character mode for a boy.
    std::map<FormOption, bool> checked = {{FormOption::oneCharacter, true},
                                          {FormOption::twoCharacters, false},
                                          {FormOption::boy, true}};
    // One extra entry lets slots be indexed 1 to resultSlotCount directly. at() throws if the
    // generator writes a slot outside that range.
    std::array<GbkText, resultSlotCount + 1> captions;
    std::array<GbkText, resultSlotCount + 1> tooltips;
    // Counts caption writes so a test can tell that no slot was touched.
    int captionWrites = 0;
    bool groupShown = false;
    std::vector<std::pair<GbkText, GbkText>> messages;

    // Two-character mode means twoCharacters is checked and oneCharacter is not.
    void chooseFeatured(bool boy) {
        checked = {{FormOption::oneCharacter, false},
                   {FormOption::twoCharacters, true},
                   {FormOption::boy, boy}};
    }

    GbkText surname() const override { return surnameText; }
    void setSurname(const GbkText &text) override { surnameText = text; }
    GbkText middleText() const override { return middle; }
    bool isChecked(FormOption option) const override { return checked.at(option); }
    void setSlotCaption(int32_t slot, const GbkText &caption) override {
        captions.at(static_cast<size_t>(slot)) = caption;
        ++captionWrites;
    }
    void setSlotTooltip(int32_t slot, const GbkText &tooltip) override {
        tooltips.at(static_cast<size_t>(slot)) = tooltip;
    }
    void showResultGroup() override { groupShown = true; }
    void showMessage(const GbkText &text, const GbkText &title) override {
        messages.emplace_back(text, title);
    }
};

// Takes a 1-based line number, so lineOf(id, 43) is the line held in store row 42.
GbkText lineOf(ListId id, int32_t line) {
    return splitListLines(characterList(id).bytes).at(static_cast<size_t>(line - 1));
}

// The form of the running test, described by the fatal error handler of a death test's child.
const FakeForm *formAtReport = nullptr;

// Writes the error code and slot 1's state to stderr, where EXPECT_EXIT matches it against the
// expected text.
void describeFormAtReport(int32_t code, const GbkText &) {
    std::fprintf(stderr, "code=%d captionWrites=%d caption1=%s tooltip1=%s\n", code,
                 formAtReport->captionWrites, utf8FromGbk(formAtReport->captions[1]).c_str(),
                 utf8FromGbk(formAtReport->tooltips[1]).c_str());
}

class GenerateNamesTest : public testing::Test {
protected:
    const ListStores stores = builtInStores();
    FakeForm form;

    void SetUp() override {
        // Seed 1 makes the draws named in the tests below repeat on every run.
        seedRandom(1);
        form.surnameText = gbk("李");
    }

    // Runs the generator in a death test's child, which describes the form when the report
    // comes.
    void generateUntilFatalError(const ListStores &stores) {
        formAtReport = &form;
        setFatalErrorHandler(describeFormAtReport);
        generateNames(form, stores);
    }
};

TEST_F(GenerateNamesTest, OneCharacterBoyDrawsFromRowsOneOnward) {
    generateNames(form, stores);
    // Seed 1 draws rows 42, 431, 1030, 1037: lines 43, 432, 1031 and 1038 of ahz.
    EXPECT_EQ(form.captions[1], gbk("李富"));
    EXPECT_EQ(form.captions[2], gbk("李简"));
    EXPECT_EQ(form.captions[3], gbk("李瞩"));
    EXPECT_EQ(form.captions[4], gbk("李专"));
    // With seed 1, one-character mode makes 20 caption writes.
    EXPECT_EQ(form.captionWrites, 20);
    EXPECT_TRUE(form.groupShown);
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(GenerateNamesTest, FeaturedModeDrawsFeaturedThenCommonRowPerSlot) {
    form.chooseFeatured(false);
    generateNames(form, stores);
    // Raw draws 41, 18467, 6334, 26500: nzz row 42 and nhz row 292 for slot 1, nzz row 45 and
    // nhz row 373 for slot 2.
    EXPECT_EQ(form.captions[1], gbk("李小诗"));
    EXPECT_EQ(form.captions[2], gbk("李瑞品"));
    // Each tooltip is the drawn nzz line from its fourth byte on, at most 999 bytes. This is the
    // same meaning that featured filling puts in column 2.
    EXPECT_EQ(form.tooltips[1], midBytes(lineOf(ListId::nzz, 43), 4, 999));
    EXPECT_EQ(form.tooltips[2], midBytes(lineOf(ListId::nzz, 46), 4, 999));
    for (int slot = 1; slot <= resultSlotCount; ++slot) {
        // The surname and both drawn characters are two GBK bytes each, so every caption is 6
        // bytes.
        EXPECT_EQ(byteLength(form.captions[slot]), 6) << slot;
        // Each featured meaning begins with 含义, so it is found at byte 1.
        EXPECT_EQ(findText(form.tooltips[slot], gbk("含义"), 1, false), 1) << slot;
    }
}

TEST_F(GenerateNamesTest, FeaturedBoyUsesTheBoysLists) {
    form.chooseFeatured(true);
    generateNames(form, stores);
    // The same seed, drawn from the boys' lists, gives a different name.
    EXPECT_EQ(form.captions[1], gbk("李恒简"));
}

TEST_F(GenerateNamesTest, FixedMiddleInsertsTheMiddleTextAsTyped) {
    struct Case {
        const char *middle;
        bool boy;
    };
    // The middle is one GBK character, a single space, or two ASCII bytes. Each is inserted
    // exactly as typed, with no trimming or checking.
    for (const Case &c : {Case{"晓", true}, Case{" ", false}, Case{"ab", true}}) {
        seedRandom(1);
        form.chooseFeatured(c.boy);
        form.middle = gbk(c.middle);
        // Filling the tooltips beforehand proves that fixed-middle runs clear them.
        form.tooltips.fill(gbk("旧"));
        generateNames(form, stores);
        const GbkText prefix = joinText(gbk("李"), gbk(c.middle));
        for (int slot = 1; slot <= resultSlotCount; ++slot) {
            EXPECT_EQ(leftBytes(form.captions[slot], byteLength(prefix)), prefix) << c.middle;
            EXPECT_EQ(form.tooltips[slot], GbkText()) << c.middle;
        }
        if (c.boy) {
            // Slot 1 gets the same 富 as in one-character mode, the first seed-1 draw from ahz,
            // placed after the middle.
            EXPECT_EQ(form.captions[1], joinText(prefix, gbk("富")));
        }
    }
}

TEST_F(GenerateNamesTest, NonFeaturedRunsLeaveNoStaleTooltips) {
    form.chooseFeatured(false);
    generateNames(form, stores);
    generateNames(form, stores);
    // This guard shows the featured runs did set tooltips, so the empty check below means they
    // were cleared.
    ASSERT_FALSE(form.tooltips[7].empty());
    // With both boxes checked, the next run is in one-character mode.
    form.checked[FormOption::oneCharacter] = true;
    generateNames(form, stores);
    for (int slot = 1; slot <= resultSlotCount; ++slot) {
        EXPECT_EQ(form.tooltips[slot], GbkText()) << slot;
    }
}

TEST_F(GenerateNamesTest, BothOptionsCheckedIsOneCharacterMode) {
    form.checked[FormOption::twoCharacters] = true;
    form.middle = gbk("晓");
    generateNames(form, stores);
    // In one-character mode the middle text is ignored: the caption is the surname plus one
    // character.
    EXPECT_EQ(form.captions[1], gbk("李富"));
}

TEST_F(GenerateNamesTest, NoOptionCheckedWritesNothingButShowsTheGroup) {
    form.checked[FormOption::oneCharacter] = false;
    // No mode is chosen, so no slot is written and the old caption stays.
    form.captions[3] = gbk("旧名");
    generateNames(form, stores);
    EXPECT_EQ(form.captionWrites, 0);
    EXPECT_EQ(form.captions[3], gbk("旧名"));
    EXPECT_TRUE(form.groupShown);
}

TEST_F(GenerateNamesTest, SurnameIsTrimmedAndValidatedInBytes) {
    struct Case {
        const char *typed;
        const char *trimmed;
        bool accepted;
    };
    // "a" is rejected and "ab" and 王 are accepted, so the surname is measured in bytes and needs
    // at least two after trimming. Full-width spaces are trimmed too.
    for (const Case &c :
         {Case{"  王 ", "王", true}, Case{"a", "a", false}, Case{" 　 ", "", false},
          Case{"", "", false}, Case{"ab", "ab", true}, Case{"　欧阳　", "欧阳", true}}) {
        FakeForm fresh;
        fresh.surnameText = gbk(c.typed);
        fresh.checked[FormOption::oneCharacter] = false;  // validation comes before the mode
        generateNames(fresh, stores);
        // The trimmed surname is written back to the form even when it is rejected.
        EXPECT_EQ(fresh.surnameText, gbk(c.trimmed)) << c.typed;
        EXPECT_EQ(fresh.groupShown, c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_TRUE(fresh.messages.empty()) << c.typed;
        } else {
            ASSERT_EQ(fresh.messages.size(), 1u) << c.typed;
            EXPECT_EQ(fresh.messages[0].first, gbk("没有添写宝宝的姓氏."));
            EXPECT_EQ(fresh.messages[0].second, gbk("出错啦："));
        }
    }
}

TEST_F(GenerateNamesTest, FirstLineOfAListIsNeverDrawn) {
    // 伟 stands only on line 1 of ahz.
    for (int run = 0; run < 200; ++run) {
        generateNames(form, stores);
        for (int slot = 1; slot <= resultSlotCount; ++slot) {
            ASSERT_NE(form.captions[slot], gbk("李伟"));
        }
    }
}

TEST_F(GenerateNamesTest, StoresLeftAsCreatedGiveBareSurnames) {
    // Default-constructed stores read as empty text, so each caption is just the surname, or the
    // surname plus the middle.
    const ListStores empty;
    form.chooseFeatured(false);
    generateNames(form, empty);
    EXPECT_EQ(form.captions[20], gbk("李"));
    EXPECT_EQ(form.tooltips[20], GbkText());
    form.middle = gbk("晓");
    generateNames(form, empty);
    EXPECT_EQ(form.captions[20], gbk("李晓"));
}

using GenerateNamesDeathTest = GenerateNamesTest;

// The failing slot keeps its caption, and the process ends with the report.
TEST_F(GenerateNamesDeathTest, ShortStoreStopsWithFatalErrorFive) {
    ListStores shortStores = builtInStores();
    shortStores[ListId::ahz].setRowCount(40);  // row 42, the first draw, is missing
    form.captions[1] = gbk("旧名");
    // Zero caption writes and the old caption in slot 1 show the error came before slot 1 was
    // written. The test also expects the process to exit with -1.
    EXPECT_EXIT(generateUntilFatalError(shortStores), exitedWithMinusOne,
                "code=5 captionWrites=0 caption1=旧名 tooltip1=\n");
}

TEST_F(GenerateNamesDeathTest, ShortFeaturedStoreStopsBeforeTheTooltip) {
    ListStores shortStores = builtInStores();
    // With nzz cut to 10 rows, the first featured draw fails. The empty tooltip in slot 1 shows no
    // tooltip was written either.
    shortStores[ListId::nzz].setRowCount(10);
    form.chooseFeatured(false);
    EXPECT_EXIT(generateUntilFatalError(shortStores), exitedWithMinusOne,
                "code=5 captionWrites=0 caption1= tooltip1=\n");
}

}  // namespace
}  // namespace namer
