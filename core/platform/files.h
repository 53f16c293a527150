#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The file system as the list files need it. One implementation per platform.
namespace namer::platform {

// Replaces whatever stands at path (a file, a link, a FIFO) with a new file holding bytes: they
// go to a new file in the same folder, which is flushed and then renamed over path, so a reader
// sees the old file or the new one, never a mix. No temporary file outlives its writer: on Linux
// the new file has no name until it is written whole; the temporaries that writers which have
// ended left beside path (on Windows, on a file system that cannot make nameless files, or when
// killed between naming and renaming) are removed first. False on any failure; the old file then
// stays as it was.
bool replaceFile(const std::string &path, std::string_view bytes);

// The bytes of the regular file at path, opened for reading and writing while others may read
// and write it too. Nothing for anything else at path (a link, a folder, a FIFO, a device), for
// a file that cannot be opened so, or for one longer than maxBytes; never blocks on the path.
std::optional<std::string> readRegularFile(const std::string &path, std::size_t maxBytes);

}  // namespace namer::platform
