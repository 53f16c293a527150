/*
 * Gives screen readers a name for three cases: fixed names for 按钮2 and 分组框3, and for a radio
 * button the caption of 标签2, a space and its own caption.
 */
#include "core/accessiblenames.h"

#include "core/resultnames.h"
#include "core/windowdesign.h"

namespace namer {

std::optional<std::string> accessibleNameOf(std::string_view controlName) {
    if (controlName == "按钮2")
        return std::string(closeButtonName);
    if (controlName == "分组框3")
        return std::string(resultGroupName);
    const design::Control *control = design::findControl(controlName);
    if (control != nullptr && control->kind == design::Kind::radioButton)
        return design::findControl("标签2")->text + " " + control->text;
    return std::nullopt;
}

}  // namespace namer
