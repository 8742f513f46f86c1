// kestrune-logo OUTPUT.jpg: paints the Kestrune Native emblem, a kestrel crossing a low sun over
// night hills, as a 1024 x 1024 JPEG. The shipped resources/logo.jpg is this program's output.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cstdio>

namespace {

constexpr int edge = 1024;
constexpr double centre = edge / 2.0;

// The right half of the bird, from the crown down to the middle of the tail;
// the left half is its mirror image.
QPainterPath kestrelHalf()
{
    QPainterPath half;
    half.moveTo(centre, 350);
    half.quadTo(centre + 20, 352, centre + 22, 380);                        // crown to nape
    half.quadTo(centre + 24, 404, centre + 30, 426);                        // neck
    half.cubicTo(centre + 110, 380, centre + 230, 330, centre + 362, 268);  // leading edge to the tip
    half.cubicTo(centre + 306, 336, centre + 268, 370, centre + 236, 392);  // outer primaries
    half.lineTo(centre + 250, 408);
    half.cubicTo(centre + 190, 436, centre + 146, 456, centre + 112, 470);  // secondaries
    half.lineTo(centre + 122, 486);
    half.cubicTo(centre + 90, 500, centre + 62, 512, centre + 44, 530);  // wing root
    half.cubicTo(centre + 38, 570, centre + 34, 610, centre + 40, 652);  // flank to tail corner
    half.quadTo(centre + 22, 668, centre, 664);                          // fanned tail
    return half;
}

QPainterPath kestrel()
{
    const QPainterPath right = kestrelHalf();
    const QPainterPath left = QTransform(-1, 0, 0, 1, edge, 0).map(right).toReversed();
    QPainterPath bird = right;
    bird.connectPath(left);
    bird.closeSubpath();
    return bird;
}

void paintEmblem(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // Night sky, lightest behind the sun.
    QRadialGradient sky(QPointF(centre, 600), 760);
    sky.setColorAt(0, QColor(0x3A, 0x3F, 0x96));
    sky.setColorAt(0.55, QColor(0x1B, 0x2A, 0x6B));
    sky.setColorAt(1, QColor(0x0A, 0x0F, 0x33));
    painter.fillRect(0, 0, edge, edge, sky);

    // The low sun, a warm disc with a soft rim of light.
    const QPointF sun(centre, 590);
    QRadialGradient glow(sun, 420);
    glow.setColorAt(0, QColor(255, 210, 122, 120));
    glow.setColorAt(1, QColor(255, 210, 122, 0));
    painter.setBrush(glow);
    painter.drawEllipse(sun, 420, 420);
    QLinearGradient disc(0, sun.y() - 280, 0, sun.y() + 280);
    disc.setColorAt(0, QColor(0xFF, 0xE3, 0x9A));
    disc.setColorAt(0.6, QColor(0xF3, 0xA4, 0x5E));
    disc.setColorAt(1, QColor(0xD0, 0x5E, 0x3A));
    painter.setBrush(disc);
    painter.drawEllipse(sun, 280, 280);

    // Two bands of hills cut the sun at the bottom.
    QPainterPath far;
    far.moveTo(0, edge);
    far.lineTo(0, 790);
    far.cubicTo(200, 730, 330, 760, 470, 800);
    far.cubicTo(620, 840, 800, 740, edge, 780);
    far.lineTo(edge, edge);
    painter.setBrush(QColor(0x2A, 0x21, 0x47));
    painter.drawPath(far);
    QPainterPath near;
    near.moveTo(0, edge);
    near.lineTo(0, 870);
    near.cubicTo(260, 820, 420, 880, 600, 870);
    near.cubicTo(780, 860, 900, 830, edge, 850);
    near.lineTo(edge, edge);
    painter.setBrush(QColor(0x12, 0x10, 0x2C));
    painter.drawPath(near);

    // The kestrel, dark against the sun, with a thin gold edge so it reads on the night too.
    const QPainterPath bird = kestrel();
    painter.setBrush(QColor(0x0B, 0x0A, 0x1C));
    painter.setPen(QPen(QColor(0xFF, 0xC8, 0x57), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(bird);

    // A gold ring frames the emblem.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xFF, 0xC8, 0x57), 14));
    painter.drawEllipse(QPointF(centre, centre), 452, 452);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrune-logo OUTPUT.jpg\n");
        return 2;
    }
    QImage image(edge, edge, QImage::Format_RGB32);
    QPainter painter(&image);
    paintEmblem(painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[1]), "JPG", 90)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
