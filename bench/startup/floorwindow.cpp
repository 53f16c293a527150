// The floor of the program's start: the least a Qt program showing the same window must do. A
// frameless 623 x 408 window with the title in the same CJK face and size and one line of
// Chinese in the default face, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(623, 408);

    auto *title = new QLabel(u"Tavelin宝宝起名软件"_s, &window);
    QFont titleFont;
    titleFont.setFamilies({u"微软雅黑"_s, u"WenQuanYi Micro Hei"_s});
    titleFont.setPixelSize(40);
    titleFont.setWeight(QFont::Bold);
    title->setFont(titleFont);
    title->setGeometry(196, 10, 368, 47);

    auto *line = new QLabel(u"宝宝姓：开 始 起 名"_s, &window);
    line->setGeometry(255, 110, 300, 24);

    window.show();
    return app.exec();
}
