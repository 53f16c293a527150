#include <gtest/gtest.h>

#include <windows.h>

#include "systemlibraries.h"

namespace namer::win32 {
namespace {

// The build leaves win32_planted.dll beside this test, as a download could leave a DLL beside
// the program. Before the search is limited it loads from there; after, only System32 counts, and
// libraries of System32 still load.
TEST(DllSearch, IgnoresADllBesideTheProgramOnceLimited) {
    const HMODULE before = LoadLibraryW(L"win32_planted.dll");
    ASSERT_NE(before, nullptr) << "the planted DLL does not load even before: " << GetLastError();
    FreeLibrary(before);

    searchSystemFolderOnly();
    EXPECT_EQ(LoadLibraryW(L"win32_planted.dll"), nullptr);
    const HMODULE system = LoadLibraryW(L"uxtheme.dll");
    EXPECT_NE(system, nullptr);
    FreeLibrary(system);
}

}  // namespace
}  // namespace namer::win32
