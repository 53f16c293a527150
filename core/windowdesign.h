#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/namegenerator.h"

// The one design of the main window, as data that each front end walks to make its window:
// every control with its name, kind, parent, place, text and initial state, the status bar's
// parts, the title, the colours and the title font. Places are in pixels at 96 dots per inch,
// counted from the parent's client area; texts are UTF-8.
namespace namer::design {

struct Rect {
    int left;
    int top;
    int width;
    int height;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    friend constexpr bool operator==(const Rect &, const Rect &) = default;
};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

enum class Kind {
    pictureBox,
    statusBar,
    transparentLabel,
    imageButton,
    groupBox,
    flatButton,
    hyperlink,
    label,
    resultLabel,
    editBox,
    radioButton,
    checkBox,
    dateBox,
};

struct Control {
    std::string name;  // the system's name, by which handlers and tests find it
    Kind kind;
    std::string parent;  // the parent's name; empty for the main window
    Rect place;
    std::string text;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    bool tabStop = false;
    std::string labelledBy = {};  // the label that names it for screen readers and mnemonics
};

inline constexpr std::string_view windowTitle = "Tavelin宝宝起名软件 v1.1        [Tavelin科技]";
inline constexpr int windowWidth = 623;
inline constexpr int windowHeight = 408;

// Every control of the window, parents before their children, in the order of the Tab key among
// those that are Tab stops.
std::span<const Control> controls();
// The control named name; null when the design has none.
const Control *findControl(std::string_view name);

// The result labels 标签5 to 标签24 stand in a grid: slot order runs down each column, the
// columns from left to right.
inline constexpr std::array<int, 5> resultColumnLefts{6, 75, 145, 214, 282};
inline constexpr std::array<int, 4> resultRowTops{13, 44, 74, 104};
static_assert(resultColumnLefts.size() * resultRowTops.size() == resultSlotCount,
              "every result slot has one place in the grid");
// The name of slot 1 to 20: 标签5 to 标签24.
std::string resultLabelName(int32_t slot);

struct StatusPart {
    int width;
    bool sunken;  // the platform's part border; the others have none
    std::string text;
};
inline constexpr int statusPartCount = 6;
// The status bar's six parts, left to right; parts 1 and 3 take the date and the time.
const std::array<StatusPart, statusPartCount> &statusParts();

// The version, as the project states it ("1.1").
std::string_view programVersion();
// The maker, as the hyperlink and the status bar name it.
std::string_view authorName();
std::string_view makerAddress();
std::string_view makerHomePage();
std::string hyperlinkText();

// The look.
inline constexpr Rgb panelColour{232, 178, 46};
inline constexpr Rgb textColour{0, 0, 0};
inline constexpr Rgb hyperlinkColour{0, 0, 255};
inline constexpr Rgb hyperlinkHoverColour{49, 106, 197};
inline constexpr Rgb hyperlinkVisitedColour{128, 0, 0};
inline constexpr Rgb titleColour{255, 255, 255};
inline constexpr Rgb titleShadowColour{0, 0, 0};
inline constexpr int titleShadowOffset = 2;  // right and down
// The title's face by its Chinese and its English name, then Chinese sans faces that Windows and
// Linux ship; bold, 40 pixels high.
inline constexpr std::array<std::string_view, 4> titleFaces{"微软雅黑", "Microsoft YaHei", "SimHei",
                                                            "WenQuanYi Micro Hei"};
inline constexpr int titleFontWeight = 700;
inline constexpr int titleFontPixels = 40;
// 编辑框4 holds at most this many bytes of GBK text: two Chinese characters.
inline constexpr int middleBoxBytes = 4;

}  // namespace namer::design
