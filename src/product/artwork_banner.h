// The tall picture on the left of the welcome, installing and finished screens: the scene with
// the logo, and the built game's icon when there is one.
#pragma once

#include <QImage>
#include <QWidget>

namespace kestrune {

class SceneArt;

class Banner : public QWidget {
    Q_OBJECT
public:
    static constexpr int bannerWidth = 164;
    static constexpr int iconEdge = 44;

    explicit Banner(bool dawn, const QImage& gameIcon = QImage(), QWidget* parent = nullptr);

    bool hasGameIcon() const { return !gameIcon_.isNull(); }
    QWidget* logo() const { return logo_; }
    QWidget* icon() const { return icon_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SceneArt* scene_;
    QWidget* logo_;
    QWidget* icon_ = nullptr;
    QImage gameIcon_;
};

}  // namespace kestrune
