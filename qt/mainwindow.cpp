#include "qt/mainwindow.h"

#include <future>
#include <limits>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QUrl>

#include "qt/birthdaybox.h"
#include "qt/checkboxaccessible.h"
#include "qt/deferredicon.h"
#include "qt/flatbutton.h"
#include "qt/gbklengthvalidator.h"
#include "qt/hyperlinklabel.h"
#include "qt/imagebutton.h"
#include "qt/longtextedit.h"
#include "qt/look.h"
#include "qt/maker.h"
#include "qt/picturebox.h"
#include "qt/pictures.h"
#include "qt/radiobutton.h"
#include "qt/resultlabel.h"
#include "qt/shadowlabel.h"
#include "qt/statusbar.h"
#include "qt/statusclock.h"
#include "qt/textbridge.h"
#include "qt/tooltipfacility.h"
#include "qt/windowdrag.h"
#include "qt/windownamingform.h"

using namespace Qt::StringLiterals;

namespace {

// Names the control and puts it at geometry, which counts from its parent's client area: inside
// the picture box's border, the whole of any other parent.
template <typename Control>
Control *placed(Control *control, const QString &name, const QRect &geometry) {
    control->setObjectName(name);
    const auto *picture = qobject_cast<const PictureBox *>(control->parentWidget());
    control->setGeometry(picture != nullptr ? geometry.translated(picture->clientOrigin())
                                            : geometry);
    return control;
}

QLabel *panelLabel(QWidget *parent, const QString &name, const QRect &geometry, const QString &text,
                   Qt::Alignment alignment) {
    // Plain text: an "&" is shown, never taken as a mnemonic.
    auto *label = placed(new QLabel(text, parent), name, geometry);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(alignment);
    applyPanelLook(label);
    return label;
}

template <typename Control>
Control *panelControl(QWidget *parent, const QString &name, const QRect &geometry,
                      const QString &text) {
    auto *control = placed(new Control(text, parent), name, geometry);
    applyPanelLook(control);
    return control;
}

template <typename Edit = QLineEdit>
Edit *panelEdit(QWidget *parent, const QString &name, const QRect &geometry,
                const QString &accessibleName) {
    auto *edit = placed(new Edit(parent), name, geometry);
    edit->setAlignment(Qt::AlignCenter);
    edit->setAccessibleName(accessibleName);
    // A new box has never reported its caret, so its first focus reports a caret move to 0 ahead
    // of the focus; a screen reader takes that move for the focus and never says the box's label.
    // Reporting the caret now, before anyone listens, keeps the first focus a plain focus.
    edit->setCursorPosition(0);
    applyPanelLook(edit);
    return edit;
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

}  // namespace

MainWindow::MainWindow(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    // Before the option boxes exist, so that a screen reader's toggle runs their click handlers.
    installCheckBoxAccessibility();
    setWindowTitle(u"Tavelin宝宝起名软件 v1.1        [Tavelin科技]"_s);
    setFixedSize(623, 408);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect whole = screen->geometry();
        move(whole.left() + (whole.width() - width()) / 2,
             whole.top() + (whole.height() - height()) / 2);
    }

    setIconAfterFirstPaint(this, programIcon);

    auto *picture = placed(new PictureBox(this), u"图片框1"_s, QRect(0, 0, 623, 408));
    // Decoded for the box's inside, within its one-pixel border, in device pixels, on a thread
    // of its own while the controls are made.
    const QSizeF inside = picture->size() - QSize(2, 2);
    std::future<QImage> background = std::async(std::launch::async, backgroundPicture,
                                                (inside * picture->devicePixelRatioF()).toSize());
    auto *status = placed(new StatusBar(this), u"状态条1"_s, QRect(1, 387, 621, 20));
    createTopControls(picture);
    picture->setImage(background.get());
    // Its timer 时钟1 writes the date and the time into the status bar every second.
    new StatusClock(*status, status);
    dragSurfaces.push_back(picture);
    dragBySurfaces();
    namingForm = std::make_unique<WindowNamingForm>(controls, showMessage);

    // Tab walks the controls in reading order and ends on the close button; the first keystroke
    // belongs to the surname.
    tabStops.insert(tabStops.end(), {controls.startButton, controls.closeButton});
    for (size_t i = 1; i < tabStops.size(); ++i)
        setTabOrder(tabStops[i - 1], tabStops[i]);
    controls.surnameBox->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::dragBySurfaces() {
    auto *drag = new WindowDrag(this);
    drag->watch(this);
    for (QWidget *surface : dragSurfaces)
        drag->watch(surface);
}

void MainWindow::createTopControls(QWidget *picture) {
    placed(new ShadowLabel(u"Tavelin宝宝起名软件"_s, picture), u"透明标签2"_s,
           QRect(196, 10, 368, 47));

    auto *closeButton = placed(new ImageButton(picture), u"按钮2"_s, QRect(598, 0, 24, 24));
    controls.closeButton = closeButton;
    closeButton->setImage(closePicture());
    // The button has no caption: screen readers name it by what it does.
    closeButton->setAccessibleName(u"关闭软件."_s);
    connect(closeButton, &QAbstractButton::clicked, this, &MainWindow::onCloseClicked);

    auto *babyGroup =
        panelControl<QGroupBox>(picture, u"分组框1"_s, QRect(255, 90, 182, 118), u"宝宝资料："_s);
    auto *optionGroup =
        panelControl<QGroupBox>(picture, u"分组框2"_s, QRect(437, 90, 168, 118), u"起名选择："_s);
    auto *resultGroup =
        panelControl<QGroupBox>(picture, u"分组框3"_s, QRect(255, 247, 350, 135), QString());
    dragSurfaces.insert(dragSurfaces.end(), {babyGroup, optionGroup, resultGroup});
    createBabyControls(babyGroup);
    createOptionControls(optionGroup);
    createResultLabels(resultGroup);
    resultGroup->hide();
    // The group has no caption; screen readers name it by what it holds.
    resultGroup->setAccessibleName(u"起名结果"_s);
    // It can hold the focus after a run (without a focus policy a group passes the focus on to
    // its children), but is no Tab stop.
    resultGroup->setFocusPolicy(Qt::ClickFocus);
    controls.resultGroup = resultGroup;

    auto *startButton =
        placed(new FlatButton(u"开 始 起 名"_s, picture), u"超级按钮1"_s, QRect(282, 211, 300, 40));
    connect(startButton, &QAbstractButton::clicked, this, &MainWindow::generateNames);
    controls.startButton = startButton;

    placed(new HyperlinkLabel(u"Tavelin软件："_s + QString::fromUtf16(makerAddress),
                              QUrl(QString::fromUtf16(makerHomePage)), picture),
           u"超级链接框1"_s, QRect(66, 355, 139, 17));
}

void MainWindow::createBabyControls(QWidget *group) {
    constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    QLabel *surnameLabel =
        panelLabel(group, u"标签1"_s, QRect(21, 20, 48, 24), u"宝宝姓："_s, left);
    // A pasted surname may be megabytes long.
    QLineEdit *surnameBox =
        panelEdit<LongTextEdit>(group, u"编辑框1"_s, QRect(69, 22, 71, 20), surnameLabel->text());
    // The surname has no length limit; the toolkit's default would stop it at 32,767.
    surnameBox->setMaxLength(std::numeric_limits<int>::max());
    controls.surnameBox = surnameBox;
    surnameLabel->setBuddy(surnameBox);

    QLabel *sexLabel = panelLabel(group, u"标签2"_s, QRect(8, 51, 58, 24), u"宝宝性别："_s, left);
    auto *boyButton =
        panelControl<RadioButton>(group, u"单选框1"_s, QRect(70, 53, 31, 24), u"男"_s);
    boyButton->setChecked(true);
    controls.boyButton = boyButton;
    auto *girlButton =
        panelControl<RadioButton>(group, u"单选框2"_s, QRect(108, 53, 31, 24), u"女"_s);

    QLabel *birthdayLabel =
        panelLabel(group, u"标签3"_s, QRect(8, 83, 58, 24), u"宝宝生日："_s, left);
    dragSurfaces.insert(dragSurfaces.end(), {surnameLabel, sexLabel, birthdayLabel});
    auto *birthday = placed(new BirthdayBox(group), u"日期框1"_s, QRect(68, 84, 107, 20));
    usePlatformColours(birthday);
    birthday->setAccessibleName(birthdayLabel->text());
    birthdayLabel->setBuddy(birthday);
    tabStops.insert(tabStops.end(), {surnameBox, boyButton, girlButton, birthday});
}

void MainWindow::createOptionControls(QWidget *group) {
    auto *oneCharacterBox =
        panelControl<QCheckBox>(group, u"选择框1"_s, QRect(11, 20, 70, 24), u"取单字名"_s);
    oneCharacterBox->setChecked(true);
    connect(oneCharacterBox, &QAbstractButton::clicked, this, &MainWindow::onOption1Clicked);
    controls.oneCharacterBox = oneCharacterBox;
    auto *fiveElementsBox =
        panelControl<QCheckBox>(group, u"选择框3"_s, QRect(91, 20, 70, 24), u"五行风水"_s);
    auto *twoCharactersBox =
        panelControl<QCheckBox>(group, u"选择框2"_s, QRect(11, 50, 70, 24), u"取双字名"_s);
    connect(twoCharactersBox, &QAbstractButton::clicked, this, &MainWindow::onOption2Clicked);
    controls.twoCharactersBox = twoCharactersBox;
    auto *eightTrigramsBox =
        panelControl<QCheckBox>(group, u"选择框4"_s, QRect(91, 49, 70, 24), u"易经八卦"_s);

    QLabel *middleLabel = panelLabel(group, u"标签4"_s, QRect(10, 82, 72, 24), u"指定中间字："_s,
                                     Qt::AlignLeft | Qt::AlignVCenter);
    dragSurfaces.push_back(middleLabel);
    QLineEdit *middleBox =
        panelEdit(group, u"编辑框4"_s, QRect(86, 84, 70, 20), middleLabel->text());
    // Two Chinese characters, or four ASCII ones.
    middleBox->setValidator(new GbkLengthValidator(4, middleBox));
    middleBox->setEnabled(false);
    controls.middleBox = middleBox;
    middleLabel->setBuddy(middleBox);
    tabStops.insert(tabStops.end(), {oneCharacterBox, fiveElementsBox, twoCharactersBox,
                                     eightTrigramsBox, middleBox});
}

void MainWindow::createResultLabels(QWidget *group) {
    // Slot order runs down each column, the columns from left to right.
    constexpr int lefts[] = {6, 75, 145, 214, 282};
    constexpr int tops[] = {13, 44, 74, 104};
    int slot = 0;
    for (int left : lefts) {
        for (int top : tops) {
            auto *label = placed(new ResultLabel(group), u"标签"_s + QString::number(slot + 5),
                                 QRect(left, top, 63, 24));
            applyPanelLook(label);
            controls.resultLabels[slot++] = label;
            dragSurfaces.push_back(label);
        }
    }
}

void MainWindow::setMessageFunction(MessageFunction function) {
    namingForm->setMessageFunction(std::move(function));
}

void MainWindow::setScreenReaderQuery(std::function<bool()> query) {
    namingForm->setScreenReaderQuery(std::move(query));
}

void MainWindow::generateNames() {
    namer::generateNames(*namingForm, listStores);
}

void MainWindow::onOption1Clicked() {
    namer::onOption1Clicked(*namingForm);
}

void MainWindow::onOption2Clicked() {
    namer::onOption2Clicked(*namingForm);
}

void MainWindow::onCloseClicked() {
    namer::onCloseClicked(*namingForm);
}

void MainWindow::attachTooltip(namer::FixedTooltip control, const namer::GbkText &text) {
    ::attachTooltip(
        control == namer::FixedTooltip::closeButton ? controls.closeButton : controls.startButton,
        toQString(text));
}
