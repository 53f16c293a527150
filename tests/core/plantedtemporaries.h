#pragma once

#include <string>
#include <vector>

// A file planted beside the list file nzz.txt under a temporary file's name, and whether
// replacing nzz.txt leaves it there.
struct PlantedTemporary {
    std::string name;
    bool stays;
};

// Only the temporaries of nzz.txt whose writer has ended go: endedWriter is the id of a process
// that has ended, liveWriter that of one still running, which may yet rename its file.
inline std::vector<PlantedTemporary> plantedTemporaries(unsigned long endedWriter,
                                                        unsigned long liveWriter) {
    const std::string ended = std::to_string(endedWriter);
    const std::string live = std::to_string(liveWriter);
    return {
        {".nzz.txt." + ended + "-0.tmp", false},
        {".nzz.txt." + ended + "-15.tmp", false},
        // As earlier versions named them: a counter and the clock after the process id.
        {".nzz.txt." + ended + "-3-52812.tmp", false},
        // The very name the running writer tries first.
        {".nzz.txt." + live + "-0.tmp", true},
        // Another list's temporary goes when that list is written.
        {".nhz.txt." + ended + "-0.tmp", true},
        // Not of the program's naming.
        {"nzz.txt." + ended + "-0.tmp", true},
        {".nzz.txt." + ended + "-0.txt", true},
        {".nzz.txt." + ended + ".tmp", true},
        {".nzz.txt.-0.tmp", true},
        {".nzz.txt.x" + ended + "-0.tmp", true},
        {".nzz.txt." + ended + "-0.tmp~", true},
        {".nzz.txt.0-0.tmp", true},
    };
}
