/*
 * Loads the four character lists at start-up: each list's built-in bytes are written to the
 * folder, read back, split into lines and used to fill its store, on a helper thread that
 * ListLoading starts and later joins.
 */
#include "core/listloading.h"

#include <utility>

namespace namer {

namespace {

std::optional<std::string> pathIn(const std::optional<std::string> &folder, ListId id) {
    if (!folder) {
        return std::nullopt;
    }
    return *folder + "/" + std::string(characterList(id).fileName);
}

void loadPair(const std::optional<std::string> &folder, ListId featured, ListId common,
              ListStores &stores, LineSequence &featuredLines, LineSequence &commonLines) {
    // Both files of a pair are written before either is read back; a failed write goes unchecked
    // because the line count check falls back to built-in bytes.
    for (ListId id : {featured, common}) {
        if (const std::optional<std::string> path = pathIn(folder, id)) {
            writeWholeFile(*path, characterList(id).bytes);
        }
    }
    readBackList(pathIn(folder, featured), featured, featuredLines, stores[featured]);
    readBackList(pathIn(folder, common), common, commonLines, stores[common]);
}

}  // namespace

void readBackList(const std::optional<std::string> &path, ListId id, LineSequence &lines,
                  ListStore &store) {
    const CharacterList &list = characterList(id);
    if (path) {
        loadList(*path, lines);
    }
    // A list built in with 500 lines whose file reads back 499 is replaced by a fresh split of its
    // built-in bytes.
    if (static_cast<int32_t>(lines.size()) != list.lineCount) {
        lines = splitListLines(list.bytes);
    }
    fillStore(store, lines, list.fill);
}

void loadAllLists(const std::optional<std::string> &folder, ListStores &stores,
                  LineSequence &featuredLines, LineSequence &commonLines) {
    featuredLines.clear();
    commonLines.clear();
    loadPair(folder, ListId::nzz, ListId::nhz, stores, featuredLines, commonLines);
    // Emptied between pairs, so afterwards both sequences hold only the second pair's lines.
    commonLines.clear();
    featuredLines.clear();
    loadPair(folder, ListId::azz, ListId::ahz, stores, featuredLines, commonLines);
}

ListLoading::ListLoading(std::optional<std::string> listFolder)
    : folder(std::move(listFolder)),
      loading([this] { loadAllLists(folder, loaded, featured, common); }) {}

void ListLoading::finishInto(ListStores &stores, LineSequence &featuredLines,
                             LineSequence &commonLines) {
    loading.wait();
    stores = std::move(loaded);
    featuredLines = std::move(featured);
    commonLines = std::move(common);
}

}  // namespace namer
