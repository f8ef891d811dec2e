// The reference for the start-up time: the least that a Qt program does to paint a window.

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdio>

namespace {

class EmptyWindow : public QWidget {
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        std::puts("painted");
        std::fflush(stdout);
        QApplication::exit();
    }
};

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    EmptyWindow window;
    window.resize(600, 800);
    window.show();
    return QApplication::exec();
}
