#include "qt/mainwindow.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QUrl>

#include "core/accessiblenames.h"
#include "core/fatalerror.h"
#include "core/helperthread.h"
#include "core/windowdesign.h"
#include "qt/birthdaybox.h"
#include "qt/checkboxaccessible.h"
#include "qt/deferredicon.h"
#include "qt/editboxinput.h"
#include "qt/flatbutton.h"
#include "qt/hyperlink.h"
#include "qt/imagebutton.h"
#include "qt/longtextedit.h"
#include "qt/look.h"
#include "qt/picturebox.h"
#include "qt/pictures.h"
#include "qt/radiobutton.h"
#include "qt/resultlabel.h"
#include "qt/resultlabelaccessible.h"
#include "qt/resultsfocus.h"
#include "qt/shadowlabel.h"
#include "qt/statusbar.h"
#include "qt/statusclock.h"
#include "qt/sunkenedge.h"
#include "qt/textbridge.h"
#include "qt/tooltips.h"
#include "qt/windowdrag.h"
#include "qt/windowform.h"

using namespace Qt::StringLiterals;

namespace {

// Names the control and puts it at geometry, which counts from its parent's client area: inside
// the picture box's border, the whole of any other parent.
template <typename Control>
Control *placed(Control *control, const QString &name, const QRect &geometry) {
    control->setObjectName(name);
    if (const auto *picture = qobject_cast<const PictureBox *>(control->parentWidget()))
        picture->placeChild(*control, geometry);
    else
        control->setGeometry(geometry);
    return control;
}

template <typename Control>
Control *withPanelLook(Control *control) {
    applyPanelLook(control);
    return control;
}

QLabel *panelLabel(const QString &text, QWidget *parent) {
    // Plain text: an "&" is shown, never taken as a mnemonic.
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return withPanelLook(label);
}

QLineEdit *panelEdit(QWidget *parent) {
    // A pasted surname may be megabytes long; the box draws it without measuring it anew at
    // every blink of the cursor.
    auto *edit = new LongTextEdit(parent);
    edit->setBaseStyle(new SunkenEdgeStyle);
    edit->setAlignment(Qt::AlignCenter);
    // A new box has never reported its caret, so its first focus reports a caret move to 0 ahead
    // of the focus; a screen reader takes that move for the focus and never says the box's label.
    // Reporting the caret now, before anyone listens, keeps the first focus a plain focus.
    edit->setCursorPosition(0);
    return withPanelLook(edit);
}

// The platform's own colours, not the panel colour a group box passes on to its children.
void usePlatformColours(QWidget *widget) {
    const QPalette platform = QApplication::palette(widget);
    QPalette own = widget->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            own.setBrush(colourGroup, colourRole, platform.brush(colourGroup, colourRole));
        }
    }
    widget->setPalette(own);
}

QString fromDesign(const std::string &text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Control>
void findNamed(const QWidget &window, const QString &name, Control *&control) {
    control = window.findChild<Control *>(name);
}

QRect rectOf(const namer::design::Rect &place) {
    return QRect(place.left, place.top, place.width, place.height);
}

}  // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    // Before the option boxes exist, so that a screen reader's toggle runs their click handlers.
    installCheckBoxAccessibility();
    installResultLabelAccessibility();
    setWindowTitle(QString::fromUtf8(namer::design::windowTitle));
    setFixedSize(namer::design::windowWidth, namer::design::windowHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect whole = screen->geometry();
        move(whole.left() + (whole.width() - width()) / 2,
             whole.top() + (whole.height() - height()) / 2);
    }

    setIconAfterFirstPaint(this, programIcon);

    // The background is decoded for the picture box's inside, within its one-pixel border, in
    // device pixels, on a helper thread while the controls are made.
    const namer::design::Rect &box = namer::design::findControl("图片框1")->place;
    const QSizeF inside(box.width - 2, box.height - 2);
    const QSize shownAt = (inside * devicePixelRatioF()).toSize();
    QImage background;
    namer::HelperThread decoding(
        [&background, shownAt] { background = backgroundPicture(shownAt); });
    std::vector<QWidget *> tabStops;
    for (const namer::design::Control &designed : namer::design::controls()) {
        QWidget *parentWidget = designed.parent.empty()
                                    ? static_cast<QWidget *>(this)
                                    : findChild<QWidget *>(fromDesign(designed.parent));
        QWidget *made = placed(makeControl(designed, parentWidget), fromDesign(designed.name),
                               rectOf(designed.place));
        if (auto *title = qobject_cast<ShadowLabel *>(made))
            title->reachShadow();
        made->setVisible(designed.visible);
        made->setEnabled(designed.enabled);
        if (auto *button = qobject_cast<QAbstractButton *>(made))
            button->setChecked(designed.checked);
        if (designed.tabStop)
            tabStops.push_back(made);
        if (!designed.labelledBy.empty()) {
            auto *label = findChild<QLabel *>(fromDesign(designed.labelledBy));
            label->setBuddy(made);
            made->setAccessibleName(label->text());
        }
        if (const std::optional<std::string> spoken = namer::accessibleNameOf(designed.name))
            made->setAccessibleName(fromDesign(*spoken));
    }
    decoding.wait();
    // Decoded for the screen the window starts on, and again for a denser one it is moved to.
    findChild<PictureBox *>(u"图片框1"_s)->setImage(background, backgroundPicture);
    wireControls();

    // Tab walks the controls in reading order and ends on the close button; the first keystroke
    // belongs to the surname.
    for (size_t i = 1; i < tabStops.size(); ++i)
        setTabOrder(tabStops[i - 1], tabStops[i]);
    controls.surnameBox->setFocus();
}

MainWindow::~MainWindow() = default;

QWidget *MainWindow::makeControl(const namer::design::Control &designed, QWidget *parent) {
    using Kind = namer::design::Kind;
    const QString text = fromDesign(designed.text);
    switch (designed.kind) {
        case Kind::pictureBox:
            return new PictureBox(parent);
        case Kind::statusBar:
            return new StatusBar(parent);
        case Kind::transparentLabel:
            return new ShadowLabel(text, parent);
        case Kind::imageButton: {
            auto *button = new ImageButton(parent);
            button->setImage(closePicture());
            return button;
        }
        case Kind::groupBox:
            return withPanelLook(new QGroupBox(text, parent));
        case Kind::flatButton:
            return new FlatButton(text, parent);
        case Kind::hyperlink:
            return new Hyperlink(text, QUrl(QString::fromUtf8(namer::design::makerHomePage())),
                                 parent);
        case Kind::label:
            return panelLabel(text, parent);
        case Kind::resultLabel:
            return withPanelLook(new ResultLabel(parent));
        case Kind::editBox:
            return panelEdit(parent);
        case Kind::radioButton:
            return withPanelLook(new RadioButton(text, parent));
        case Kind::checkBox:
            return withPanelLook(new QCheckBox(text, parent));
        case Kind::dateBox: {
            auto *birthday = new BirthdayBox(parent);
            usePlatformColours(birthday);
            return birthday;
        }
    }
    return nullptr;
}

// Hands the controls that the handlers use to them, and connects the events of the design's
// table of events.
void MainWindow::wireControls() {
    findNamed(*this, u"按钮2"_s, controls.closeButton);
    findNamed(*this, u"超级按钮1"_s, controls.startButton);
    findNamed(*this, u"编辑框1"_s, controls.surnameBox);
    findNamed(*this, u"编辑框4"_s, controls.middleBox);
    findNamed(*this, u"选择框1"_s, controls.oneCharacterBox);
    findNamed(*this, u"选择框2"_s, controls.twoCharactersBox);
    findNamed(*this, u"单选框1"_s, controls.boyButton);
    findNamed(*this, u"分组框3"_s, controls.resultGroup);
    for (int32_t slot = 1; slot <= namer::resultSlotCount; ++slot)
        findNamed(*this, fromDesign(namer::design::resultLabelName(slot)),
                  controls.resultLabels[slot - 1]);

    // The surname has no length limit; the toolkit's default would stop it at 32,767.
    controls.surnameBox->setMaxLength(std::numeric_limits<int>::max());
    controls.surnameBox->setValidator(new EditBoxInput(std::nullopt, controls.surnameBox));
    // Two Chinese characters, or four ASCII ones.
    controls.middleBox->setValidator(
        new EditBoxInput(namer::design::middleBoxBytes, controls.middleBox));
    // The group can hold the focus after a run (without a focus policy a group passes the focus
    // on to its children), but is no Tab stop.
    controls.resultGroup->setFocusPolicy(Qt::ClickFocus);

    connect(controls.startButton, &QAbstractButton::clicked, this, &MainWindow::generateNames);
    connect(controls.oneCharacterBox, &QAbstractButton::clicked, this,
            &MainWindow::onOption1Clicked);
    connect(controls.twoCharactersBox, &QAbstractButton::clicked, this,
            &MainWindow::onOption2Clicked);
    connect(controls.closeButton, &QAbstractButton::clicked, this, &MainWindow::onCloseClicked);

    auto *status = findChild<StatusBar *>(u"状态条1"_s);
    // Its timer 时钟1 writes the date and the time into the status bar every second.
    new StatusClock(*status, status);
    dragBySurfaces();
    namingForm =
        std::make_unique<WindowForm>(controls, showMessage, *new ResultsFocus(controls, this));
}

// The window moves when dragged by its own surface, the picture box, a group box or a label.
void MainWindow::dragBySurfaces() {
    using Kind = namer::design::Kind;
    auto *drag = new WindowDrag(this);
    drag->watch(this);
    for (const namer::design::Control &designed : namer::design::controls()) {
        if (designed.kind == Kind::pictureBox || designed.kind == Kind::groupBox ||
            designed.kind == Kind::label || designed.kind == Kind::resultLabel)
            drag->watch(findChild<QWidget *>(fromDesign(designed.name)));
    }
}

void MainWindow::setMessageFunction(MessageFunction function) {
    namingForm->setMessageFunction(std::move(function));
}

void MainWindow::setScreenReaderQuery(std::function<bool()> query) {
    namingForm->setScreenReaderQuery(std::move(query));
}

// Each event goes to its handler unless a fatal report is being shown.
void MainWindow::generateNames() {
    if (!namer::handlersStopped())
        namer::generateNames(*namingForm, listStores);
}

void MainWindow::onOption1Clicked() {
    if (!namer::handlersStopped())
        namer::onOption1Clicked(*namingForm);
}

void MainWindow::onOption2Clicked() {
    if (!namer::handlersStopped())
        namer::onOption2Clicked(*namingForm);
}

void MainWindow::onCloseClicked() {
    if (!namer::handlersStopped())
        namer::onCloseClicked(*namingForm);
}

void MainWindow::attachTooltip(namer::FixedTooltip control, const namer::GbkText &text) {
    ::attachTooltip(
        control == namer::FixedTooltip::closeButton ? controls.closeButton : controls.startButton,
        toQString(text));
}
