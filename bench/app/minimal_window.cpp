// The floor for the installer's start-up: the least a Qt Widgets program does to show a
// 520 x 400 window, ending once its first frame is painted.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Plain : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0xEC, 0xE9, 0xD8));
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Plain window;
    window.setFixedSize(520, 400);
    window.show();
    return app.exec();
}
