#pragma once

#include <windows.h>

namespace namer::win32 {

// Has every DLL the process loads from now on looked for in System32 only (side-by-side
// assemblies, such as the common controls the manifest names, still apply), so that a DLL planted
// beside the program, in a Downloads folder say, is never loaded. Where the call is missing
// (Windows 7 without its update), the current folder at least is taken out of the search.
void searchSystemFolderOnly();

// SetWindowTheme of UxTheme.dll, which is no KnownDLL: the library is loaded from System32 when
// first needed. Does nothing where it or the function is missing.
void setWindowTheme(HWND window, const wchar_t *subAppName, const wchar_t *subIdList);

}  // namespace namer::win32
