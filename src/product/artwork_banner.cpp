/*
 * Lays a column of logo and optional game icon over a scene that fills the whole banner. The
 * layout places the column, while the scene stays outside it and is resized by hand.
 */
#include "product/artwork_banner.h"

#include <QPainter>
#include <QVBoxLayout>

#include "product/artwork_logo.h"
#include "product/artwork_scene.h"

namespace kestrune {

namespace {

// The built game's icon, stretched to 44 x 44 points, 4 points lower than the stack's gap.
class GameIcon : public QWidget {
public:
    static constexpr int topMargin = 4;
    explicit GameIcon(const QImage& icon)
        : icon_(icon)
    {
        setFixedSize(Banner::iconEdge, Banner::iconEdge + topMargin);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, topMargin, Banner::iconEdge, Banner::iconEdge), icon_);
    }

private:
    QImage icon_;
};

}  // namespace

// The scene is created first, so the children added later stack above it. Adding the logo and icon
// to the layout makes them the banner's children.
Banner::Banner(bool dawn, const QImage& gameIcon, QWidget* parent)
    : QWidget(parent),
      scene_(new SceneArt(dawn, this)),
      gameIcon_(gameIcon)
{
    setFixedWidth(bannerWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 8, 0, 0);
    stack->setSpacing(6);
    // 148 of the 164 points of width leave 8 on each side, matching the top margin.
    logo_ = new Logo(148);
    stack->addWidget(logo_, 0, Qt::AlignHCenter);
    if (!gameIcon_.isNull()) {
        icon_ = new GameIcon(gameIcon_);
        stack->addWidget(icon_, 0, Qt::AlignHCenter);
    }
    stack->addStretch(1);
}

void Banner::resizeEvent(QResizeEvent* event)
{
    scene_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

}  // namespace kestrune
