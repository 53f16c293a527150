#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace namer::win32 {

struct GdiObjectDeleter {
    void operator()(void *object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};

// Owns a GDI object (HFONT, HBRUSH, HBITMAP …) and deletes it at the end of its life; it must
// not be selected into a device context by then.
template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

// Selects object into dc for as long as it lives, then puts the old one back.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    ~SelectedObject() { SelectObject(dc_, old_); }
    SelectedObject(const SelectedObject &) = delete;
    SelectedObject &operator=(const SelectedObject &) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// A memory device context compatible with dc, deleted at the end of its life.
class MemoryDc {
public:
    explicit MemoryDc(HDC dc) : dc_(CreateCompatibleDC(dc)) {}
    ~MemoryDc() { DeleteDC(dc_); }
    MemoryDc(const MemoryDc &) = delete;
    MemoryDc &operator=(const MemoryDc &) = delete;

    HDC get() const { return dc_; }

private:
    HDC dc_;
};

}  // namespace namer::win32
