#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "core/namegenerator.h"
#include "core/resultnames.h"

namespace namer::win32 {

// The controls around the result names that the keyboard passes.
struct ResultControls {
    HWND startButton;                              // 超级按钮1
    HWND closeButton;                              // 按钮2
    HWND resultGroup;                              // 分组框3
    std::array<HWND, resultSlotCount> slotLabels;  // 标签5 to 标签24
};

// The twenty names as the labels show them, slot 1 first.
SlotNames slotNamesOf(const std::array<HWND, resultSlotCount> &labels);

// The keyboard's way through the twenty result names. Once a run has shown names, one of them is
// a Tab stop between the start button and the close button; the arrow keys, Home and End move
// among them in reading order, and Esc (back to the start button) or Tab leaves them. A focused
// name is marked with the platform's focus line (while the window shows keyboard cues), shows
// its meaning as its tip and is named for screen readers as "欧阳浦，含义…". Ctrl+C copies the
// focused name; the context menu (right button, the menu key or Shift+F10) offers to copy it or all
// twenty. Before any name shows, none of this is in the way.
class ResultsFocus {
public:
    explicit ResultsFocus(const ResultControls &controls);
    ~ResultsFocus();
    ResultsFocus(const ResultsFocus &) = delete;
    ResultsFocus &operator=(const ResultsFocus &) = delete;

    // After a run: the names become reachable, from the first in reading order, when there are
    // any.
    void namesShown();

private:
    static LRESULT CALLBACK labelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR slot, DWORD_PTR self);
    static LRESULT CALLBACK groupProcedure(HWND group, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR self);
    LRESULT onLabelMessage(int32_t slot, UINT message, WPARAM wParam, LPARAM lParam);
    HWND label(int32_t slot) const { return controls_.slotLabels[slot - 1]; }
    // Only the current name is a Tab stop, so that Tab passes the results in one step.
    void makeTabStop(int32_t slot);
    bool onKey(int32_t slot, WPARAM key);
    void paintFocusMark(int32_t slot) const;
    void openMenu(int32_t slot, LPARAM at);
    void copyName(int32_t slot) const;
    void copyAllNames() const;

    ResultControls controls_;
    int32_t current_ = 0;  // the Tab stop; 0 while no name shows
};

}  // namespace namer::win32
