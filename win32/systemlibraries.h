#pragma once

#include <windows.h>

namespace namer::win32 {

// A function of a DLL in System32, or null where the DLL or the function is missing. The DLL is
// named by its full path, which every Windows version loads from there alone.
FARPROC systemProcedure(const wchar_t *library, const char *name);

// The same function as the caller's type for it.
template <typename Function>
Function *systemFunction(const wchar_t *library, const char *name) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
    // Windows declares every exported function as FARPROC; the caller names its real type.
    return reinterpret_cast<Function *>(systemProcedure(library, name));
#pragma GCC diagnostic pop
}

// Has every DLL the process loads from now on looked for in System32 only (side-by-side
// assemblies, such as the common controls the manifest names, still apply), so that a DLL planted
// beside the program, in a Downloads folder say, is never loaded. Where the call is missing
// (Windows 7 without its update), the current folder at least is taken out of the search.
void searchSystemFolderOnly();

// SetWindowTheme of UxTheme.dll, which is no KnownDLL: the library is loaded from System32 when
// first needed. Does nothing where it or the function is missing.
void setWindowTheme(HWND window, const wchar_t *subAppName, const wchar_t *subIdList);

// ShellExecuteW of shell32.dll, loaded from System32 when first used: only opening a link needs
// it, and loading it at start would bring in the libraries it depends on too. Gives 0, a failure,
// where it is missing.
HINSTANCE shellExecute(HWND window, const wchar_t *operation, const wchar_t *file,
                       const wchar_t *parameters, const wchar_t *folder, int show);

}  // namespace namer::win32
