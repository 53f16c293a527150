#pragma once

#include <optional>
#include <string>

#include "core/characterlists.h"
#include "core/helperthread.h"
#include "core/listfiles.h"

namespace namer {

// Reads list id back from the file at path (if any) into the empty sequence lines and fills store
// from them; when there is no path, the file cannot be read or it gives another line count than
// built in, the lines and the store come from the list's built-in bytes instead.
void readBackList(const std::optional<std::string> &path, ListId id, LineSequence &lines,
                  ListStore &store);

// Start-up's list loading: writes the girls' two lists into folder, reads each back into its
// sequence (emptied first) and fills its store, empties both sequences, then does the same for
// the boys' pair. Without a folder nothing is written and every store is filled from the
// built-in bytes.
// A list whose file cannot be read back, or reads back with another line count than built in,
// fills its store from its built-in bytes instead, so no store is left without characters.
void loadAllLists(const std::optional<std::string> &folder, ListStores &stores,
                  LineSequence &featuredLines, LineSequence &commonLines);

// loadAllLists begun on a helper thread when made, so that writing and flushing the files
// overlaps the building of the window. Nothing else touches the files or the stores it fills,
// and nothing can see them before finishInto hands them over.
class ListLoading {
public:
    explicit ListLoading(std::optional<std::string> listFolder);
    ListLoading(const ListLoading &) = delete;
    ListLoading &operator=(const ListLoading &) = delete;

    // Waits until the loading has ended, then gives stores the filled stores and the two
    // sequences the lines read last. Once only.
    void finishInto(ListStores &stores, LineSequence &featuredLines, LineSequence &commonLines);

private:
    std::optional<std::string> folder;
    ListStores loaded;
    LineSequence featured;
    LineSequence common;
    // Last, so that it begins once the rest is made and has ended before the rest goes.
    HelperThread loading;
};

}  // namespace namer
