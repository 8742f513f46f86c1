// The product's logo: the picture shipped as Resources/logo.jpg, loaded once, and the views
// that show it as a rounded square with a soft shadow (Logo, and the 1024-point AppIconArt).
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include "widgets/scaled_cache.h"

namespace kestrune {

// Where the kit finds its pictures: <folder of the executable>/../Resources, unless a test or
// the gallery points it elsewhere before the logo is first drawn.
QString pictureFolder();
void setPictureFolder(const QString& folder);

// The picture in a file; a null image when it is missing or is not a picture.
QImage loadLogoImage(const QString& path);

// logo.jpg from the resource folder, loaded on first use and kept for the life of the process.
// Null when missing: every view then shows a plain square of the fallback colour.
const QImage& logoImage();
QColor logoFallbackColour();

// How the picture meets its square: inside it with bands (fit), or covering it, cropped (fill).
enum class PictureFit { fit, fill };

struct PictureShadow {
    double opacity;  // of black
    double blur;     // radius in points
    double offsetY;  // points downwards
};

// A picture clipped to a square with continuous rounded corners, casting a blurred drop shadow
// outside its bounds.
class RoundedPicture : public QWidget {
    Q_OBJECT
public:
    RoundedPicture(double size, const QImage& picture, PictureFit fit, double cornerRadius,
        PictureShadow shadow, QWidget* parent = nullptr);

    // Paints the clipped picture (or the fallback square) without its shadow.
    static void paintContent(
        QPainter& painter, const QRectF& square, const QImage& picture, PictureFit fit, double cornerRadius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    PictureFit fit_;
    double cornerRadius_;
    ScaledCache content_;  // the clipped picture at the last target scale
};

// The logo at size x size points: fitted, corners 0.16 x size, shadow 60 % with blur 0.04 x size.
class Logo : public RoundedPicture {
    Q_OBJECT
public:
    explicit Logo(double size, QWidget* parent = nullptr);
};

// The 1024-point application icon: an 824-point square that the picture fills, corners 180.
// Given a smaller edge, the same art is laid out at that size (square, corners and shadow in
// proportion), so that a small icon is drawn for its size rather than scaled down.
class AppIconArt : public QWidget {
    Q_OBJECT
public:
    static constexpr int frame = 1024;
    static constexpr int square = 824;
    explicit AppIconArt(QWidget* parent = nullptr);
    explicit AppIconArt(int edge, QWidget* parent = nullptr);
};

}  // namespace kestrune
