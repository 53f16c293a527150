#pragma once

#include <optional>
#include <string>
#include <string_view>

// The names that screen readers give the controls whose name is not their caption, the same in
// both front ends.
namespace namer {

// The name of the control named controlName (UTF-8): the close button by what it does, the
// caption-less result group by what it holds, each radio button together with the label beside
// the pair ("宝宝性别： 男"). None for every other control, which its caption or label names.
std::optional<std::string> accessibleNameOf(std::string_view controlName);

}  // namespace namer
