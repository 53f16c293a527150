/*
 * Loads functions from DLLs by their full System32 path, so that the loader's search order plays
 * no part. The wrappers look up their function once and do nothing, or report failure, where it is
 * absent.
 */
#include "systemlibraries.h"

#include <array>
#include <string>

namespace namer::win32 {

FARPROC systemProcedure(const wchar_t *library, const char *name) {
    std::array<wchar_t, MAX_PATH> folder{};
    // The call returns 0 on failure, or the size it needs when the buffer is too small; both cases
    // give null.
    const UINT length = GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
    if (length == 0 || length >= folder.size())
        return nullptr;
    const std::wstring path = std::wstring(folder.data(), length) + L"\\" + library;
    // The module is never freed, so the returned pointer stays valid for the life of the process.
    const HMODULE module = LoadLibraryW(path.c_str());
    return module != nullptr ? GetProcAddress(module, name) : nullptr;
}

void searchSystemFolderOnly() {
    const auto setDefaultDllDirectories =
        systemFunction<BOOL WINAPI(DWORD)>(L"kernel32.dll", "SetDefaultDllDirectories");
    if (setDefaultDllDirectories == nullptr ||
        !setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32))
        SetDllDirectoryW(L"");
}

void setWindowTheme(HWND window, const wchar_t *subAppName, const wchar_t *subIdList) {
    using SetWindowTheme = HRESULT WINAPI(HWND, LPCWSTR, LPCWSTR);
    // Being a function-local static, the lookup runs once, on the first call, and later calls
    // reuse its result, null included.
    static SetWindowTheme *const set =
        systemFunction<SetWindowTheme>(L"uxtheme.dll", "SetWindowTheme");
    if (set != nullptr)
        set(window, subAppName, subIdList);
}

HINSTANCE shellExecute(HWND window, const wchar_t *operation, const wchar_t *file,
                       const wchar_t *parameters, const wchar_t *folder, int show) {
    using ShellExecute = HINSTANCE WINAPI(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    static ShellExecute *const execute =
        systemFunction<ShellExecute>(L"shell32.dll", "ShellExecuteW");
    return execute != nullptr ? execute(window, operation, file, parameters, folder, show)
                              : nullptr;
}

}  // namespace namer::win32
