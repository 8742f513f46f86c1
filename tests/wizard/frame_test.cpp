// The root view's frame: its size on every page and in every phase, the cut corners, the
// outline's colour, the button row's places, at 1x and 2x.
#include <gtest/gtest.h>

#include <QDir>

#include "widgets/palette.h"
#include "widgets/title_bar.h"
#include "wizard_fixture.h"

namespace kestrune::test {
namespace {

const std::vector<std::string> samplePages = {
    "", "license", "select", "components", "install", "done", "failed"};

Environment sample(const std::string& page)
{
    if (page.empty()) return {};
    return {{"KSTI_PAGE", page}};
}

TEST(Frame, IsFixedSizeWithCutCornersAndOutlineOnEveryPage)
{
    for (const std::string& page : samplePages) {
        SCOPED_TRACE(page);
        WizardOptions options;
        options.environment = sample(page);
        WizardFixture wizard(options);
        for (const qreal scale : {1.0, 2.0}) {
            const QImage image = renderView(*wizard.view, scale);
            ASSERT_EQ(image.size(), QSize(520, 400) * scale);
            // The very corners are cut off and left transparent.
            EXPECT_EQ(pixelAt(image, 0, 0).alpha(), 0);
            EXPECT_EQ(pixelAt(image, 519.5, 0).alpha(), 0);
            EXPECT_EQ(pixelAt(image, 1, 1).alpha(), 0);
            // The bottom corners are square and opaque.
            EXPECT_EQ(pixelAt(image, 0, 399.5).alpha(), 255);
            EXPECT_EQ(pixelAt(image, 519.5, 399.5).alpha(), 255);
            // The outline is stroked on every side: half a point of it lies inside the view, one
            // whole pixel at 2x.
            const QColor border = xpBorder();
            for (const QPointF point : {QPointF(0.25, 200), QPointF(519.75, 200), QPointF(260, 399.75)}) {
                if (scale < 2) break;
                const QColor seen = image.pixelColor(int(point.x() * scale), int(point.y() * scale));
                EXPECT_LE(std::abs(seen.red() - border.red()) + std::abs(seen.green() - border.green()) +
                        std::abs(seen.blue() - border.blue()),
                    12)
                    << point.x() << "," << point.y() << " " << seen.name().toStdString();
            }
            if (const char* dump = std::getenv("KESTRUNE_DUMP_DIR"))
                image.save(
                    QDir(dump).filePath(QString("screen-%1-%2x.png")
                                            .arg(page.empty() ? "welcome" : QString::fromStdString(page))
                                            .arg(scale)));
        }
        EXPECT_EQ(wizard.view->titleBar()->geometry(), QRect(0, 0, 520, 30));
    }
}

TEST(Frame, ButtonsStandAtTheRightEndEightPointsApart)
{
    WizardFixture wizard;
    wizard.view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.view.get()));
    const QList<QWidget*> buttons = wizard.view->rowButtons();
    ASSERT_EQ(buttons.size(), 3);
    QRect previous;
    for (QWidget* button : buttons) {
        const QRect place(button->mapTo(wizard.view.get(), QPoint(0, 0)), button->size());
        if (!previous.isNull()) {
            EXPECT_EQ(place.left() - previous.right() - 1, 8);
        }
        EXPECT_EQ(place.bottom(), 400 - 10 - 1);
        previous = place;
    }
    EXPECT_EQ(previous.right(), 520 - 14 - 1);
}

}  // namespace
}  // namespace kestrune::test
