/*
 * Creates and runs the program's main window. The constructor registers the classes, creates the
 * hidden popup, whose WM_NCCREATE stores the MainWindow pointer, reads its dpi, rebuilds the Look
 * and background, centres it and creates each control of the control table. Messages pass from the
 * static procedure to handleMessage, which routes clicks to the option handlers over form_,
 * colours and draws controls with look_ and pictures_, and ticks the status-bar clock each second.
 * Tooltips given before show() are queued and attached there.
 */
#include "mainwindow.h"

#include <commctrl.h>

#include <optional>
#include <string>

#include "accessiblenames.h"
#include "birthdaybox.h"
#include "borderline.h"
#include "controlids.h"
#include "controltable.h"
#include "core/accessiblenames.h"
#include "core/clocktick.h"
#include "core/fatalerror.h"
#include "core/namegenerator.h"
#include "core/optionhandlers.h"
#include "core/platform/clock.h"
#include "core/platform/widetext.h"
#include "core/windowdesign.h"
#include "dpi.h"
#include "dpiscale.h"
#include "editboxinput.h"
#include "hyperlink.h"
#include "keyboardcues.h"
#include "ownerdraw.h"
#include "resources.h"
#include "resultsfocus.h"
#include "statusbar.h"
#include "systemlibraries.h"
#include "tooltips.h"
#include "windowdrag.h"
#include "windowfailure.h"
#include "windowform.h"

namespace namer::win32 {

namespace {

constexpr wchar_t windowClassName[] = L"TavelinNamerMainWindow";
// The timer id, checked in WM_TIMER so that only this timer ticks the clock.
constexpr UINT_PTR clockTimer = 1;  // 时钟1

// The window's size at dpi; it has no frame, so this is its client area too.
SIZE windowSize(UINT dpi) {
    // At 192 dots per inch, twice the design's 96, the window is 1246 × 816.
    return {scaled(design::windowWidth, dpi), scaled(design::windowHeight, dpi)};
}

// The size of the program icon that fits the metrics at dpi best, shared by every user.
LPARAM programIcon(HINSTANCE instance, int metricX, int metricY, UINT dpi) {
    // LR_SHARED leaves the icon owned by the system, so it is never destroyed here; the sizes are
    // the icon metrics at this window's dpi.
    return reinterpret_cast<LPARAM>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON,
                                               systemMetricForDpi(metricX, dpi),
                                               systemMetricForDpi(metricY, dpi), LR_SHARED));
}

void registerWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = windowClassName;
    registeredOrFatal(RegisterClassExW(&windowClass));
}

}  // namespace

// look_ starts at the design dpi only so the member exists; it is rebuilt once the window's real
// dpi is known.
MainWindow::MainWindow(HINSTANCE instance) : look_(designDpi) {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    registerWindowClass(instance, procedure);
    registerPictureBoxClass(instance);

    // Made on the primary screen, whose scale it then takes.
    madeOrFatal(CreateWindowExW(
        WS_EX_APPWINDOW, windowClassName, platform::wideFromUtf8(design::windowTitle).c_str(),
        WS_POPUP | WS_CLIPCHILDREN, 0, 0, 0, 0, nullptr, nullptr, instance, this));
    dpi_ = windowDpi(window_);
    look_ = Look(dpi_);
    decodeBackground();
    // Centred on the whole primary screen, by integer division.
    const SIZE size = windowSize(dpi_);
    // Example: a 1920-pixel-wide screen and a 623-pixel-wide window give x = 1297 / 2 = 648.
    SetWindowPos(window_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    setIcons();
    createControls();
    // One tick a second drives the status-bar clock in onTimer.
    SetTimer(window_, clockTimer, 1000, nullptr);
}

MainWindow::~MainWindow() {
    // The window may already be gone, for instance after a close from the taskbar.
    if (IsWindow(window_))
        DestroyWindow(window_);
}

void MainWindow::createControls() {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    for (const ControlDesign &planned : controlTable()) {
        // Parent id 0 means the main window; any other parent must come earlier in the table, or
        // control() returns null.
        const HWND parent = planned.parent == 0 ? window_ : control(planned.parent);
        const RECT place = scaledPlace(planned.place, planned.parentOrigin, dpi_);
        // Only the picture box gets creation data: a pointer to background_, which
        // decodeBackground keeps current.
        void *creation = planned.id == ids::pictureBox ? &background_ : nullptr;
        const HWND created = madeOrFatal(CreateWindowExW(
            planned.exStyle, planned.windowClass, planned.text.c_str(), WS_CHILD | planned.style,
            place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(planned.id)), instance, creation));
        // No redraw is asked for, since the window is still hidden.
        SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(look_.controlFont.get()), FALSE);
        if (planned.checked)
            SendMessageW(created, BM_SETCHECK, BST_CHECKED, 0);
        if (planned.kind == design::Kind::groupBox) {
            // The classic group frame draws its caption in the text colour the window gives it.
            setWindowTheme(created, L"", L"");
            makePanelGroupBox(created);
        }
        if (planned.kind == design::Kind::label || planned.kind == design::Kind::resultLabel)
            dragByPress(created);
        if (planned.kind == design::Kind::pictureBox || planned.kind == design::Kind::resultLabel)
            widenBorderLine(created, dpi_);
        // A duplicate id in the table would replace the earlier handle here.
        controls_[planned.id] = created;
    }
    // The status bar lies over the picture box, which covers the whole window.
    SetWindowPos(control(ids::statusBar), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    statusBar_ = std::make_unique<StatusBar>(control(ids::statusBar), dpi_);
    chooseDateFormat(control(ids::birthdayBox), dpi_);
    // 编辑框1 takes a surname of any length; the platform would stop it at 32,767 characters.
    SendMessageW(control(ids::editBox(1)), EM_SETLIMITTEXT, 0, 0);
    limitToBytes(control(ids::editBox(4)), design::middleBoxBytes);
    hyperlink_ = std::make_unique<Hyperlink>(control(ids::hyperlink),
                                             platform::wideFromUtf8(design::makerHomePage()));

    // The trailing {} is the slot-label array, filled in the loop below.
    FormControls form{control(ids::editBox(1)),
                      control(ids::editBox(4)),
                      control(ids::checkBox(1)),
                      control(ids::checkBox(2)),
                      control(ids::radioButton(1)),
                      control(ids::groupBox(3)),
                      {}};
    // Slots are numbered from 1 in the ids and from 0 in the array.
    for (int32_t slot = 1; slot <= resultSlotCount; ++slot)
        form.slotLabels[slot - 1] = control(ids::resultLabel(slot));
    results_ = std::make_unique<ResultsFocus>(ResultControls{
        control(ids::startButton), control(ids::closeButton), form.resultGroup, form.slotLabels});
    // results_ is built first because form_ is made from it; declared before form_, it is also
    // destroyed after it.
    form_ = std::make_unique<WindowForm>(form, *results_);
    nameCaptionlessControls();
}

// The controls whose caption does not say what they are (or which have none) are named for
// screen readers.
void MainWindow::nameCaptionlessControls() {
    for (const design::Control &designed : design::controls()) {
        // Controls for which accessibleNameOf gives nothing keep their default name.
        if (const std::optional<std::string> name = accessibleNameOf(designed.name))
            setAccessibleName(control(controlId(designed.name)), platform::wideFromUtf8(*name));
    }
}

void MainWindow::setIcons() {
    // For the taskbar button, task switching and the window itself.
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    SendMessageW(window_, WM_SETICON, ICON_BIG, programIcon(instance, SM_CXICON, SM_CYICON, dpi_));
    SendMessageW(window_, WM_SETICON, ICON_SMALL,
                 programIcon(instance, SM_CXSMICON, SM_CYSMICON, dpi_));
}

void MainWindow::onDpiChanged(UINT dpi, const RECT &suggested) {
    // The suggested rectangle is used as given; its size comes from the answer to
    // WM_GETDPISCALEDSIZE.
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    dpi_ = dpi;
    // The controls take the new fonts before the old ones are deleted.
    Look look(dpi_);
    for (const ControlDesign &planned : controlTable()) {
        const HWND shown = control(planned.id);
        const RECT place = scaledPlace(planned.place, planned.parentOrigin, dpi_);
        SetWindowPos(shown, nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(shown, WM_SETFONT, reinterpret_cast<WPARAM>(look.controlFont.get()), FALSE);
    }
    look_ = std::move(look);
    // Decoded again because the picture box has just been resized to the new scale.
    decodeBackground();
    statusBar_->divide(dpi_);
    chooseDateFormat(control(ids::birthdayBox), dpi_);
    setIcons();
    // RDW_ALLCHILDREN repaints every control too, owner-drawn ones included, with the new fonts
    // and pictures.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::decodeBackground() {
    // The picture box's design rectangle scaled from origin 0,0; only its width and height are
    // used.
    const RECT box = scaledPlace(design::findControl("图片框1")->place, POINT{0, 0}, dpi_);
    pictures_.decodeBackgroundFor(SIZE{box.right - box.left, box.bottom - box.top});
    // background_ points into pictures_, so it is refreshed after every decode.
    background_ = {pictures_.background.get(), pictures_.backgroundSize};
}

HWND MainWindow::control(int id) const {
    const auto found = controls_.find(id);
    // Unknown ids give null; operator[] would insert an entry instead.
    return found == controls_.end() ? nullptr : found->second;
}

void MainWindow::show() {
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    // The tooltip window is made once the window is on screen, still before it takes any input.
    shown_ = true;
    // Each queued tooltip is attached exactly once: the queue is emptied, and shown_ sends later
    // ones straight through.
    for (const auto &[tipped, text] : waitingTooltips_)
        win32::attachTooltip(tipped, text);
    waitingTooltips_.clear();
    // WM_CHANGEUISTATE sent to the top-level window passes the state down to its controls.
    initKeyboardCues(window_);
    SetFocus(control(ids::editBox(1)));
}

void MainWindow::attachTooltip(FixedTooltip which, const GbkText &text) {
    const HWND tipped =
        control(which == FixedTooltip::closeButton ? ids::closeButton : ids::startButton);
    // Before show() the text is converted now but attached only when show() runs.
    if (shown_)
        win32::attachTooltip(tipped, platform::wideFromGbk(text));
    else
        waitingTooltips_.emplace_back(tipped, platform::wideFromGbk(text));
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE carries lpCreateParams; storing the pointer in GWLP_USERDATA lets every later
    // message find the object.
    if (message == WM_NCCREATE) {
        auto *self =
            static_cast<MainWindow *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<MainWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages before WM_NCCREATE, and after WM_NCDESTROY clears the pointer, get default
    // handling.
    return self != nullptr ? self->handleMessage(message, wParam, lParam)
                           : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT MainWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // The low word of wParam is the control id and the high word the notification code.
            onCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
            // The returned brush is what the control paints its background with.
            return onControlColour(message, reinterpret_cast<HDC>(wParam),
                                   reinterpret_cast<HWND>(lParam));
        case WM_DRAWITEM:
            onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam));
            return TRUE;
        case WM_TIMER:
            if (wParam == clockTimer)
                onTimer();
            return 0;
        case WM_LBUTTONDOWN:
            // Only a press on the window itself, not on a control, arrives here; it starts
            // dragging the borderless window.
            startWindowDrag(window_);
            return 0;
        case WM_GETDPISCALEDSIZE:
            // The size at the new scale is the design's, not the old size stretched.
            *reinterpret_cast<SIZE *>(lParam) = windowSize(static_cast<UINT>(wParam));
            return TRUE;
        case WM_DPICHANGED:
            // The low word of wParam is the new horizontal dpi; lParam points at the suggested
            // window rectangle.
            onDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
            return 0;
        case WM_DESTROY:
            // Closed from outside, by the taskbar: the program ends as by the close button.
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            // After this, procedure gives every message to DefWindowProcW instead of this object.
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            return DefWindowProcW(window_, message, wParam, lParam);
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void MainWindow::onCommand(int id, int notification) {
    // While the fatal error box is shown, no handler runs.
    if (notification != BN_CLICKED || handlersStopped())
        return;
    if (id == ids::startButton)
        generateNames(*form_, stores_);
    else if (id == ids::checkBox(1))
        onOption1Clicked(*form_);
    else if (id == ids::checkBox(2))
        onOption2Clicked(*form_);
    else if (id == ids::closeButton)
        onCloseClicked(*form_);
}

LRESULT MainWindow::onControlColour(UINT message, HDC dc, HWND colouredControl) {
    // The date box keeps the platform's own colours; every other control stands on the panel.
    if (colouredControl == control(ids::birthdayBox))
        return DefWindowProcW(window_, message, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(colouredControl));
    // The panel colour behind the text matches panelBrush, so opaque text shows no box around it.
    SetBkColor(dc, panelColour);
    SetTextColor(dc,
                 colouredControl == hyperlink_->handle() ? hyperlink_->textColour() : textColour);
    return reinterpret_cast<LRESULT>(look_.panelBrush.get());
}

void MainWindow::onDrawItem(const DRAWITEMSTRUCT &item) {
    switch (item.CtlID) {
        case ids::startButton:
            drawFlatButton(item, look_, dpi_);
            break;
        case ids::closeButton:
            drawImageButton(item, pictures_, dpi_);
            break;
        case ids::titleLabel:
            drawTitle(item, look_, pictures_, dpi_);
            break;
        default:
            break;
    }
}

void MainWindow::onTimer() {
    // Stopped handlers also stop the clock while the fatal error box is up; onClockTick is given
    // platform::localNow to read the time.
    if (!handlersStopped())
        onClockTick(*statusBar_, platform::localNow);
}

}  // namespace namer::win32
