#pragma once

#include <windows.h>

#include <vector>

namespace namer::win32 {

// One control of the main window as designed: its window class, styles (WS_CHILD is added), id,
// parent (0 for the main window itself), place in the parent's client area, and text.
struct ControlDesign {
    const wchar_t *windowClass;
    DWORD style;
    DWORD exStyle;
    int id;
    int parent;
    RECT place;  // left, top, right, bottom
    const wchar_t *text;
};

// Every control of the main window, parents before their children; a control created later lies
// below the earlier ones and follows them in the Tab order.
const std::vector<ControlDesign> &controlTable();

// The picture box 图片框1's window class: it shows the background picture.
inline constexpr wchar_t pictureBoxClass[] = L"TavelinNamerPictureBox";

}  // namespace namer::win32
