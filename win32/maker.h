#pragma once

// Who made the program, as the status bar and the hyperlink name them. Invented: they stand for
// no real person or company.
namespace namer::win32 {

inline constexpr wchar_t authorName[] = L"林晓禾";
inline constexpr wchar_t makerAddress[] = L"tavelin.cn";
inline constexpr wchar_t makerHomePage[] = L"http://tavelin.cn/";

}  // namespace namer::win32
