#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/characterlists.h"
#include "core/listfiles.h"
#include "core/listloading.h"

// Stores filled as start-up fills them from the built-in lists; a list with an entry in files is
// filled from that entry's bytes instead, as from a file that start-up honours.
inline namer::ListStores builtInStores(const std::map<namer::ListId, std::string> &files = {}) {
    namer::ListStores stores;
    for (namer::ListId id : namer::allLists()) {
        const namer::CharacterList &list = namer::characterList(id);
        const auto file = files.find(id);
        const std::string_view bytes = file != files.end() ? file->second : list.bytes;
        namer::fillStore(stores[id], namer::splitListLines(bytes), list.fill);
    }
    return stores;
}

// Fresh stores after start-up's list loading with the list files in folder.
inline namer::ListStores storesLoadedFrom(const std::string &folder) {
    namer::ListStores stores;
    namer::LineSequence featuredLines;
    namer::LineSequence commonLines;
    namer::loadAllLists(folder, stores, featuredLines, commonLines);
    return stores;
}

// True when every store holds its built-in list: its row count and, row by row, the character
// of each line.
inline bool holdBuiltInLists(const namer::ListStores &stores) {
    for (namer::ListId id : namer::allLists()) {
        const namer::CharacterList &list = namer::characterList(id);
        const namer::LineSequence lines = namer::splitListLines(list.bytes);
        if (stores[id].rowCount() != list.lineCount) {
            return false;
        }
        for (int32_t row = 0; row < list.lineCount; ++row) {
            const namer::GbkText &line = lines[static_cast<size_t>(row)];
            const namer::GbkText character =
                list.fill == namer::Fill::featured ? leftBytes(line, 2) : line;
            if (stores[id].getCell(row, 1) != character) {
                return false;
            }
        }
    }
    return true;
}
