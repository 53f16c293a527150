#pragma once

#include <windows.h>

#include <string>

namespace namer::win32 {

// The hyperlink 超级链接框1 over a static control: the hover colour while the pointer is over it
// (holding the mouse capture until the pointer leaves its rectangle), a pointing hand, and the
// target opened on the press of the left button. Visited exactly when the last open succeeded.
class Hyperlink {
public:
    Hyperlink(HWND control, std::wstring target);
    ~Hyperlink();
    Hyperlink(const Hyperlink &) = delete;
    Hyperlink &operator=(const Hyperlink &) = delete;

    HWND handle() const { return control_; }
    // The colour its text is drawn in now.
    COLORREF textColour() const;

private:
    static LRESULT CALLBACK procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR id, DWORD_PTR self);
    void onMouseMove(POINT position);
    void onPress(POINT position);
    void setHovered(bool on);

    HWND control_;
    std::wstring target_;
    bool hovered_ = false;
    bool visited_ = false;
};

}  // namespace namer::win32
