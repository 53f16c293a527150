/*
 * A flat row-major table of text cells with bounds-checked access, and fillStore, which numbers
 * each line from 1 and spreads it over its row. Every read and write goes through cellAt, so a
 * position outside the table is ignored or reported as nothing.
 */
#include "core/liststore.h"

#include <utility>

namespace namer {

namespace {

// The widest meaning a featured store takes from a line.
constexpr int32_t meaningLimit = 999;

size_t cellCount(int32_t rows, int32_t columns) {
    return static_cast<size_t>(rows) * static_cast<size_t>(columns);
}

}  // namespace

ListStore::ListStore(int32_t rows, int32_t columns)
    : columns_(columns), rows_(rows), cells_(cellCount(rows, columns)) {}

void ListStore::setRowCount(int32_t n) {
    if (n > 0) {
        // Cells are stored row after row, so resizing the flat vector keeps existing rows intact
        // and appends empty ones at the end.
        cells_.resize(cellCount(n, columns_));
        rows_ = n;
    }
}

const GbkText *ListStore::cellAt(int32_t row, int32_t column) const {
    if (row >= 0 && row < rows_ && column >= 0 && column < columns_) {
        // Row r starts at r times the column count: in a 3-column store, cell (2, 1) is element 7.
        return &cells_[cellCount(row, columns_) + static_cast<size_t>(column)];
    }
    return nullptr;
}

GbkText *ListStore::cellAt(int32_t row, int32_t column) {
    // The non-const form reuses the bounds check of the const one.
    return const_cast<GbkText *>(std::as_const(*this).cellAt(row, column));
}

void ListStore::setCell(int32_t row, int32_t column, const GbkText &text) {
    if (GbkText *cell = cellAt(row, column)) {
        *cell = text;
    }
}

void ListStore::setCell(int32_t row, int32_t column, GbkText &&text) {
    if (GbkText *cell = cellAt(row, column)) {
        *cell = std::move(text);
    }
}

std::optional<GbkText> ListStore::getCell(int32_t row, int32_t column) const {
    if (const GbkText *cell = cellAt(row, column)) {
        return *cell;
    }
    return std::nullopt;
}

void fillStore(ListStore &store, const std::vector<GbkText> &lines, Fill fill) {
    const int32_t count = static_cast<int32_t>(lines.size());
    store.setRowCount(count);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t row = i - 1;
        const GbkText &line = lines[static_cast<size_t>(row)];
        store.setCell(row, 0, intToText(i));
        if (fill == Fill::featured) {
            store.setCell(row, 1, leftBytes(line, 2));
            store.setCell(row, 2, midBytes(line, 4, meaningLimit));
        } else {
            store.setCell(row, 1, line);
        }
    }
}

}  // namespace namer
