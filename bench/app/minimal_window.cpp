// The floor for the installer's start-up: the least a Qt Widgets program does to show a
// 520 x 400 window, ending once its first frame is painted. With "--text" it also draws a line
// of text, which costs the font database's start.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Plain : public QWidget {
public:
    explicit Plain(bool text)
        : text_(text)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xEC, 0xE9, 0xD8));
        if (text_) painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Kestrune Native Setup"));
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
    }

private:
    bool text_;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Plain window(argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--text"));
    window.setFixedSize(520, 400);
    window.show();
    return app.exec();
}
