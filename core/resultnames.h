#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/gbktext.h"
#include "core/namegenerator.h"

// What both front ends do with the twenty names of a run: the order in which the keyboard walks
// them, what a screen reader speaks for a focused name, and what is copied to share them.
namespace namer {

// The captions of slots 1 to 20, slot 1 first.
using SlotNames = std::array<GbkText, resultSlotCount>;

// The keys that move the focus among the names: left and right go back and on in reading order
// (row by row from the top, each row from left to right), up and down within a column, first
// and last to the ends of the reading order.
enum class WalkKey { left, right, up, down, first, last };

// The slot that the focus moves to from slot on key; the focus stays put at an edge. A slot
// outside 1 to 20 moves to slot 1.
int32_t slotAfterKey(int32_t slot, WalkKey key);

// Where Tab enters the names: the first slot in reading order that shows a name, given whether
// each slot (slot 1 first) shows one; 0 when none does, and then the names take no focus.
int32_t walkStart(const std::array<bool, resultSlotCount> &slotShowsName);

// A focused name as a screen reader speaks it: "欧阳浦，含义…", or the name alone when it has no
// meaning.
GbkText spokenName(const GbkText &name, const GbkText &meaning);

// The twenty names in reading order, each followed by separator but the last: with "，" for a
// screen reader, with the platform's line end for the clipboard.
GbkText joinedNames(const SlotNames &names, std::string_view separator);

// The menu of a result name, the same in both front ends (UTF-8).
inline constexpr std::string_view copyNameCommand = "复制";
inline constexpr std::string_view copyAllNamesCommand = "复制全部名字";
// The result group's name for screen readers: it has no caption of its own (UTF-8).
inline constexpr std::string_view resultGroupName = "起名结果";
// The image-only close button's, as its tip says (UTF-8).
inline constexpr std::string_view closeButtonName = "关闭软件.";

}  // namespace namer
