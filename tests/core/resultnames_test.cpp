/*
 * Checks the keyboard walk over the result slots and the text made from their names. Every
 * expected order comes from the window design instead of being written down: slotsAsPlaced sorts
 * slot numbers by the top and then the left of each slot's designed label, and the walk tests
 * compare slotAfterKey and walkStart with that order. Up and down are checked against a scan of
 * the same column. numberedNames gives each slot its number as its name, so the joined text shows
 * which order joinedNames used.
 */
#include "core/resultnames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/systemtexts.h"
#include "core/windowdesign.h"
#include "tests/core/gbk.h"

namespace namer {
namespace {

const design::Rect &placeOfSlot(int32_t slot) {
    // Needs a designed label for each slot from 1 to resultSlotCount, since findControl's result
    // is used directly.
    return design::findControl(design::resultLabelName(slot))->place;
}

// The slots as a reader of the window meets them: by the designed places, row by row, each row
// from left to right.
std::vector<int32_t> slotsAsPlaced() {
    std::vector<int32_t> slots;
    for (int32_t slot = 1; slot <= resultSlotCount; ++slot)
        slots.push_back(slot);
    std::ranges::sort(slots, [](int32_t a, int32_t b) {
        const design::Rect &first = placeOfSlot(a);
        const design::Rect &second = placeOfSlot(b);
        // Top is compared first, so rows decide before columns. Slot 1 at left 6, top 13 comes
        // before slot 5 at left 75, top 13, and both come before slot 2 at top 44, giving 1, 5, 9,
        // 13, 17, 2, 6 and so on.
        return std::pair(first.top, first.left) < std::pair(second.top, second.left);
    });
    return slots;
}

// Each slot's name is its slot number, so that an order shows in the joined text.
SlotNames numberedNames() {
    SlotNames names;
    for (int32_t slot = 1; slot <= resultSlotCount; ++slot)
        names[static_cast<size_t>(slot - 1)] = GbkText(std::to_string(slot));
    return names;
}

TEST(ResultWalk, RightAndLeftFollowTheRowsAsPlacedAndStopAtTheEnds) {
    const std::vector<int32_t> placed = slotsAsPlaced();
    for (size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(placed[i]);
        EXPECT_EQ(slotAfterKey(placed[i], WalkKey::right),
                  placed[std::min(i + 1, placed.size() - 1)]);
        EXPECT_EQ(slotAfterKey(placed[i], WalkKey::left), placed[i == 0 ? 0 : i - 1]);
        EXPECT_EQ(slotAfterKey(placed[i], WalkKey::first), placed.front());
        EXPECT_EQ(slotAfterKey(placed[i], WalkKey::last), placed.back());
    }
}

// Up and down reach the nearest name straight above or below; in the top and bottom rows the
// focus stays.
TEST(ResultWalk, UpAndDownStayInTheColumn) {
    for (int32_t slot = 1; slot <= resultSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const design::Rect &here = placeOfSlot(slot);
        for (const WalkKey key : {WalkKey::up, WalkKey::down}) {
            // Scans every slot in the same left column on the chosen side and keeps the one at the
            // smallest vertical distance. nearest equal to slot means none has been found yet, so
            // with none the focus stays. Slot 1 (top 13) going down gets slot 2 (top 44); going up
            // it stays on 1.
            const int32_t expected = [&] {
                int32_t nearest = slot;
                for (int32_t other = 1; other <= resultSlotCount; ++other) {
                    const design::Rect &there = placeOfSlot(other);
                    const bool beyond =
                        key == WalkKey::up ? there.top < here.top : there.top > here.top;
                    if (there.left == here.left && beyond &&
                        (nearest == slot || std::abs(there.top - here.top) <
                                                std::abs(placeOfSlot(nearest).top - here.top)))
                        nearest = other;
                }
                return nearest;
            }();
            EXPECT_EQ(slotAfterKey(slot, key), expected);
        }
    }
}

TEST(ResultWalk, ASlotOutsideTheGridStartsAtTheFirstName) {
    for (const int32_t outside : {0, -1, resultSlotCount + 1})
        EXPECT_EQ(slotAfterKey(outside, WalkKey::right), 1) << outside;
}

TEST(ResultWalk, StartsAtTheFirstNameShownInReadingOrder) {
    std::array<bool, resultSlotCount> shown{};
    EXPECT_EQ(walkStart(shown), 0) << "no name, no start";
    const std::vector<int32_t> placed = slotsAsPlaced();
    // Shows the slots from the last in reading order back to the first, so each newly shown slot
    // is the earliest one shown and walkStart must move to it: slot 20 alone gives 20, and adding
    // slot 16 gives 16.
    for (auto slot = placed.rbegin(); slot != placed.rend(); ++slot) {
        shown[static_cast<size_t>(*slot - 1)] = true;
        EXPECT_EQ(walkStart(shown), *slot);
    }
}

TEST(ResultNames, AFocusedNameIsSpokenWithItsMeaning) {
    const struct {
        const char *name;
        const char *meaning;
        const char *spoken;
    } cases[] = {
        {"欧阳浦", "含义美好。", "欧阳浦，含义美好。"},
        {"李文", "", "李文"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(spokenName(gbk(c.name), gbk(c.meaning)), gbk(c.spoken)) << c.spoken;
}

// Joined in the order that the keyboard walks them, with nothing after the last.
TEST(ResultNames, AreJoinedInReadingOrder) {
    std::string expected;
    for (const int32_t slot : slotsAsPlaced())
        expected += (expected.empty() ? "" : "\r\n") + std::to_string(slot);
    EXPECT_EQ(joinedNames(numberedNames(), "\r\n"), GbkText(expected));

    SlotNames names;
    names.fill(gbk("李文"));
    const GbkText joined = joinedNames(names, texts::namesSeparator);
    // The separator is one two-byte GBK character, and the 20 filled slots need 19 of them, with
    // none after the last.
    EXPECT_EQ(byteLength(joined), 20 * byteLength(gbk("李文")) + 19 * 2);
}

}  // namespace
}  // namespace namer
