/*
 * Converts between slot numbers and 0-based reading positions. The walk keys, the Tab entry slot
 * and the joined copy text all go through that conversion. placeOf and slotAt convert between
 * slots and grid places, and readingIndex and slotAtReadingIndex convert between slots and reading
 * positions.
 */
#include "core/resultnames.h"

#include <algorithm>
#include <string>

#include "core/systemtexts.h"
#include "core/windowdesign.h"

namespace namer {

namespace {

constexpr int32_t rows = static_cast<int32_t>(design::resultRowTops.size());
constexpr int32_t columns = static_cast<int32_t>(design::resultColumnLefts.size());

// Slots run down each column; reading runs along each row.
struct GridPlace {
    int32_t row;
    int32_t column;
};

// With 5 rows and 4 columns, slot 7 is at row 1, column 1, which is reading index 5;
// slotAtReadingIndex(5) gives row 1, column 1 and slot 7 again.
GridPlace placeOf(int32_t slot) {
    return {(slot - 1) % rows, (slot - 1) / rows};
}

int32_t slotAt(GridPlace place) {
    return place.column * rows + place.row + 1;
}

int32_t readingIndex(int32_t slot) {
    const GridPlace place = placeOf(slot);
    return place.row * columns + place.column;
}

int32_t slotAtReadingIndex(int32_t index) {
    return slotAt({index / columns, index % columns});
}

}  // namespace

int32_t slotAfterKey(int32_t slot, WalkKey key) {
    if (slot < 1 || slot > resultSlotCount)
        return 1;
    const int32_t index = readingIndex(slot);
    const GridPlace place = placeOf(slot);
    switch (key) {
        case WalkKey::left:
            // Left and right clamp at the ends of the reading order, and up and down clamp within
            // the column, so a key at an edge returns the same slot.
            return slotAtReadingIndex(std::max(index - 1, 0));
        case WalkKey::right:
            return slotAtReadingIndex(std::min(index + 1, resultSlotCount - 1));
        case WalkKey::up:
            return slotAt({std::max(place.row - 1, 0), place.column});
        case WalkKey::down:
            return slotAt({std::min(place.row + 1, rows - 1), place.column});
        case WalkKey::first:
            return slotAtReadingIndex(0);
        case WalkKey::last:
            return slotAtReadingIndex(resultSlotCount - 1);
    }
    // This is reached only for a value outside the enumerators, and the focus then stays where it
    // is.
    return slot;
}

int32_t walkStart(const std::array<bool, resultSlotCount> &slotShowsName) {
    for (int32_t index = 0; index < resultSlotCount; ++index) {
        const int32_t slot = slotAtReadingIndex(index);
        // The array holds slot 1 first, so a slot's entry is at slot - 1.
        if (slotShowsName[static_cast<size_t>(slot - 1)])
            return slot;
    }
    return 0;
}

GbkText spokenName(const GbkText &name, const GbkText &meaning) {
    if (byteLength(meaning) == 0)
        return name;
    return joinText(name, GbkText(texts::namesSeparator), meaning);
}

GbkText joinedNames(const SlotNames &names, std::string_view separator) {
    std::string joined;
    for (int32_t index = 0; index < resultSlotCount; ++index) {
        if (index > 0)
            joined += separator;
        joined += names[static_cast<size_t>(slotAtReadingIndex(index) - 1)].bytes();
    }
    return GbkText(joined);
}

}  // namespace namer
