#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/windowdesign.h"

namespace namer::win32 {

// One control of the window's design as the platform makes it: its window class, styles (WS_CHILD
// is added), id, parent (0 for the main window itself), place in the parent's client area at 96
// dots per inch with where that client area starts in the main window, text and whether it starts
// checked.
struct ControlDesign {
    design::Kind kind;
    const wchar_t *windowClass;
    DWORD style;
    DWORD exStyle;
    int id;
    int parent;
    design::Rect place;
    POINT parentOrigin;
    std::wstring text;
    bool checked;
};

// Every control of the window's design, parents before their children; a control created later
// lies below the earlier ones and follows them in the Tab order.
const std::vector<ControlDesign> &controlTable();

// The id of the control named name in the design (编辑框4 is ids::editBox(4)); 0 for no control.
int controlId(std::string_view name);

// The picture box 图片框1's window class: it shows the background picture.
inline constexpr wchar_t pictureBoxClass[] = L"TavelinNamerPictureBox";

}  // namespace namer::win32
