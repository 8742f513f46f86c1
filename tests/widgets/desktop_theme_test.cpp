// A kit element must look the same under any desktop theme: neither the application's palette
// nor its style may show anywhere in what the kit draws.
#include <QApplication>
#include <QLayout>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "render.h"
#include "widgets/fonts.h"
#include "widgets/frames.h"
#include "widgets/status_rows.h"
#include "widgets/text_block.h"
#include "widgets/xp_button.h"
#include "widgets/xp_choices.h"
#include "widgets/xp_scroll.h"

using namespace kestrune;

namespace {

// A page-like column with one of each control on it.
std::unique_ptr<QWidget> samplePage(bool& flag)
{
    auto page = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(page.get());
    column->addWidget(new XPButton("Next >", true));
    column->addWidget(new XPButton("Disabled"));
    column->itemAt(1)->widget()->setEnabled(false);
    column->addWidget(new XPRadio("I accept the terms of this notice", true, {}));
    column->addWidget(new XPCheck("Intro movies", {[&] { return flag; }, [&](bool v) { flag = v; }}));
    column->addWidget(new XPLink(QUrl("https://example.org"), "example.org"));
    column->addWidget(new Etched);
    auto* notice = new TextBlock(QString("A line of the notice.\n").repeated(20), tahoma(), Qt::black);
    auto* box = new SunkenBox(new XPScroll(notice));
    box->setFixedHeight(80);
    column->addWidget(box);
    // A finding with its control, as a readiness panel shows it, and a grey note.
    column->addWidget(new XPStatusRow(Level::bad, "The tools are missing.", new XPButton("Install\u2026")));
    column->addWidget(
        new TextBlock("Click Install\u2026, then come back here.", tahoma(), QColor(0x55, 0x55, 0x55)));
    page->resize(420, 420);
    return page;
}

TEST(DesktopTheme, NeitherPaletteNorStyleShowsInTheKit)
{
    bool flag = true;
    const auto plain = samplePage(flag);
    const QImage before = test::renderWidget(*plain, 2);

    const QPalette savedPalette = QApplication::palette();
    const QString savedStyle = QApplication::style()->name();
    QPalette garish(Qt::magenta, Qt::darkGreen);
    garish.setColor(QPalette::WindowText, Qt::yellow);
    garish.setColor(QPalette::Text, Qt::cyan);
    garish.setColor(QPalette::ButtonText, Qt::red);
    garish.setColor(QPalette::Base, Qt::darkBlue);
    garish.setColor(QPalette::Highlight, Qt::green);
    QApplication::setPalette(garish);
    const QStringList styles = QStyleFactory::keys();
    QApplication::setStyle(styles.contains("Windows") ? "Windows" : styles.front());

    const auto themed = samplePage(flag);
    const QImage after = test::renderWidget(*themed, 2);

    QApplication::setStyle(savedStyle);
    QApplication::setPalette(savedPalette);
    EXPECT_EQ(before, after);
}

}  // namespace
