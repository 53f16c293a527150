// The floor of the program's start: the least a Qt program showing the same window must do. A
// frameless 623 x 408 window with a plain widget of each control's kind at its place, with its
// text and state, made from the window's design; the title in the same face; the background
// decoded by libjpeg-turbo straight into the image that is painted, stretched over the picture
// box's inside. No logic, no styling.
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <thread>

#include "bench/startup/coverjpeg.h"
#include "core/windowdesign.h"
#include "data/picturedata.h"

namespace {

namespace design = namer::design;

QString fromDesign(const std::string &text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A picture decoded to cover size; a null image when it cannot be.
QImage coveringImage(std::string_view jpeg, QSize size) {
    const auto decoded = floors::coveringSize(jpeg, size.width(), size.height());
    if (!decoded)
        return {};
    QImage image(decoded->width, decoded->height, QImage::Format_RGB32);
    if (!floors::decodeCovering(jpeg, size.width(), size.height(), image.bits(),
                                image.bytesPerLine()))
        return {};
    return image;
}

// The picture stretched over the inside of the box's one-pixel border, smoothly, as it is
// painted: no scaled copy is made.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget *parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void setPicture(const QImage &decoded) { picture = decoded; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect().adjusted(1, 1, -1, -1), picture);
    }

private:
    QImage picture;
};

// Six labels side by side at the parts' widths; the sunken ones framed.
QWidget *statusBar(QWidget *parent) {
    auto *bar = new QWidget(parent);
    int left = 0;
    for (const design::StatusPart &part : design::statusParts()) {
        auto *label = new QLabel(fromDesign(part.text), bar);
        if (part.sunken)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setGeometry(left, 0, part.width, design::findControl("状态条1")->place.height);
        left += part.width;
    }
    return bar;
}

QLabel *title(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    QFont font;
    QStringList faces;
    for (std::string_view face : design::titleFaces)
        faces.append(QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size())));
    font.setFamilies(faces);
    font.setPixelSize(design::titleFontPixels);
    font.setWeight(static_cast<QFont::Weight>(design::titleFontWeight));
    label->setFont(font);
    return label;
}

QPushButton *imageButton(const QImage &image, QWidget *parent) {
    auto *button = new QPushButton(parent);
    button->setIcon(QPixmap::fromImage(image));
    button->setIconSize(image.size());
    return button;
}

QDateEdit *dateBox(QWidget *parent) {
    auto *box = new QDateEdit(parent);
    box->setCalendarPopup(true);
    return box;
}

QWidget *made(const design::Control &control, QWidget *parent, const QImage &close) {
    const QString text = fromDesign(control.text);
    switch (control.kind) {
        case design::Kind::pictureBox:
            return new PictureBox(parent);
        case design::Kind::statusBar:
            return statusBar(parent);
        case design::Kind::transparentLabel:
            return title(text, parent);
        case design::Kind::imageButton:
            return imageButton(close, parent);
        case design::Kind::groupBox:
            return new QGroupBox(text, parent);
        case design::Kind::flatButton:
            return new QPushButton(text, parent);
        case design::Kind::hyperlink:
        case design::Kind::label:
        case design::Kind::resultLabel:
            return new QLabel(text, parent);
        case design::Kind::editBox:
            return new QLineEdit(parent);
        case design::Kind::radioButton:
            return new QRadioButton(text, parent);
        case design::Kind::checkBox:
            return new QCheckBox(text, parent);
        case design::Kind::dateBox:
            return dateBox(parent);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QString::fromUtf8(design::windowTitle));
    window.setFixedSize(design::windowWidth, design::windowHeight);

    // Decoded beside the making of the controls, for the picture box's inside.
    const design::Rect &box = design::findControl("图片框1")->place;
    QImage background;
    std::thread decoding([&background, &box] {
        background =
            coveringImage(namer::embedded::backgroundJpeg, QSize(box.width - 2, box.height - 2));
    });
    const QImage close = coveringImage(namer::embedded::closeJpeg, QSize(23, 23));
    PictureBox *picture = nullptr;
    for (const design::Control &control : design::controls()) {
        QWidget *parent = control.parent.empty()
                              ? &window
                              : window.findChild<QWidget *>(fromDesign(control.parent));
        QWidget *widget = made(control, parent, close);
        widget->setObjectName(fromDesign(control.name));
        const design::Rect &place = control.place;
        // The picture box's children count from inside its border.
        const int inset = parent == picture ? 1 : 0;
        widget->setGeometry(place.left + inset, place.top + inset, place.width, place.height);
        widget->setVisible(control.visible);
        widget->setEnabled(control.enabled);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setChecked(control.checked);
        if (control.kind == design::Kind::pictureBox)
            picture = static_cast<PictureBox *>(widget);
    }
    decoding.join();
    picture->setPicture(background);
    window.show();
    return app.exec();
}
