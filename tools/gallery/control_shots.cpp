// Gallery shots of the kit's controls: symbols, push buttons, radio buttons, check boxes,
// links, frames, scrolling areas, status rows and the readiness panel, in each state.
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <memory>

#include "gallery.h"
#include "product/platform_words.h"
#include "product/readiness_panel.h"
#include "widgets/fonts.h"
#include "widgets/frames.h"
#include "widgets/palette.h"
#include "widgets/status_rows.h"
#include "widgets/symbols.h"
#include "widgets/text_block.h"
#include "widgets/xp_button.h"
#include "widgets/xp_choices.h"
#include "widgets/xp_scroll.h"
#include "widgets/xp_static.h"

namespace kestrune::gallery {

namespace {

// A patch of dialog face with a margin around the element, as a page would show it.
class Backdrop : public QWidget {
public:
    // The layout reparents the element to this widget, so the backdrop owns it from here on and
    // deletes it in its own destructor. The margin goes on all four sides: with the default 8, a
    // 100 x 50 element makes a 116 x 66 backdrop.
    explicit Backdrop(QWidget* element, QColor color = xpBeige(), int margin = 8)
        : color_(color)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(margin, margin, margin, margin);
        layout->addWidget(element);
    }

protected:
    // Fills the margin as well as the area behind the element, so no part of the backdrop's
    // rectangle stays transparent in the image.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color_); }

private:
    QColor color_;
};

// Takes ownership of the element: the frame lives on the stack and deletes its child on return,
// after the image has been made. Pass a widget created with new and do not touch it afterwards. A
// default QSize is -1 x -1 and thus invalid, which leaves the element to the size the layout gives
// it; {300, 20} pins it, for a frame of 316 x 36.
Shot shoot(const QString& name, QWidget* element, QSize size = {}, QColor backdrop = xpBeige())
{
    Backdrop frame(element, backdrop);
    if (size.isValid()) element->setFixedSize(size);
    // Has to follow setFixedSize, since the frame takes its size from the element's constraints
    // and render uses the size the frame has at that moment.
    frame.adjustSize();
    return {name, render(frame)};
}

// Paints one symbol large enough to judge its shape, on a backdrop that shows the cut-outs.
class SymbolSample : public QWidget {
public:
    // The square is 1.6 times the symbol's size, cut down to whole pixels, which leaves room
    // around the shape: size 13 gives 20.8 and so 20, size 9 gives 14.
    SymbolSample(Symbol symbol, double size, QColor color, bool heavy)
        : symbol_(symbol),
          size_(size),
          color_(color),
          heavy_(heavy)
    {
        setFixedSize(static_cast<int>(size * 1.6), static_cast<int>(size * 1.6));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The centre is taken in floating point because an integer QRect rounds it: for a side of
        // 20 QRectF gives 10, where QRect would give 9 and shift the symbol off centre.
        drawSymbol(painter, symbol_, QRectF(rect()).center(), size_, color_, heavy_);
    }

private:
    Symbol symbol_;
    double size_;
    QColor color_;
    bool heavy_;
};

// Makes one shot per table row. The symbol's name becomes part of the shot's name, so a row that
// repeats a name with other colours would produce two shots called the same.
void addSymbols(Shots& shots)
{
    struct Sample {
        const char* name;
        double size;
        QColor color;
        bool heavy;
        // Chosen per symbol for contrast: the white minus and xmark would hardly show on the beige
        // dialog face, so they sit on blue.
        QColor backdrop;
    };
    const QColor blue = colorFromHex(0x2253D8);
    const Sample samples[] = {
        {"checkmark", 9, fixed::checkGreen, true, fixed::white},
        {"checkmark.square.fill", 13, colorFromHex(0x8A8A8A), false, xpBeige()},
        {"checkmark.circle.fill", 13, levelColor(Level::ok), false, xpBeige()},
        {"xmark.circle.fill", 13, levelColor(Level::bad), false, xpBeige()},
        {"exclamationmark.circle.fill", 13, levelColor(Level::warn), false, xpBeige()},
        {"info.circle.fill", 13, levelColor(Level::info), false, xpBeige()},
        {"minus", 10, fixed::white, true, blue},
        {"xmark", 10, fixed::white, true, blue},
    };
    for (const Sample& sample : samples) {
        // The result is dereferenced unchecked, so each name in the table must be one that
        // symbolNamed knows.
        const Symbol symbol = *symbolNamed(QString::fromLatin1(sample.name));
        shots.push_back(shoot(QStringLiteral("symbol-%1").arg(sample.name),
            new SymbolSample(symbol, sample.size, sample.color, sample.heavy), {}, sample.backdrop));
    }
}

void addButtons(Shots& shots)
{
    // The three flags are independent of each other, and the name must be kept in step with them
    // by hand: "default-pressed" is true, true, true.
    struct State {
        const char* name;
        bool isDefault, enabled, pressed;
    };
    const State states[] = {
        {"normal", false, true, false},
        {"default", true, true, false},
        {"pressed", false, true, true},
        {"default-pressed", true, true, true},
        {"disabled", false, false, false},
        {"default-disabled", true, false, false},
    };
    for (const State& state : states) {
        auto* button = new XPButton(QStringLiteral("Next >"), state.isDefault);
        button->setEnabled(state.enabled);
        // The pressed look is set directly, as no mouse event ever reaches these widgets.
        button->setDown(state.pressed);
        shots.push_back(shoot(QStringLiteral("button-%1").arg(state.name), button));
    }
    shots.push_back(shoot("button-long-title", new XPButton(QStringLiteral("Play Kestrune Native"))));
    for (XPTheme theme : {XPTheme::olive, XPTheme::red}) {
        // The theme is a global that widgets may read when built or when painted. Both happen
        // inside shoot, within this scope, and the scope's end restores the earlier theme before
        // the next pass. The shots above use whichever theme was set on entry.
        ThemeScope scope(theme);
        shots.push_back(shoot(QStringLiteral("button-default-%1").arg(themeName(theme)),
            new XPButton(QStringLiteral("Install"), true)));
    }
}

void addChoices(Shots& shots)
{
    shots.push_back(shoot("radio-on", new XPRadio("I accept the terms of this notice", true, {})));
    shots.push_back(shoot("radio-off", new XPRadio("I do not accept the terms of this notice", false, {})));
    // Builds a check box with working state behind it. The getter and the setter share one
    // heap-allocated bool, which lives as long as either of them does; a captured reference to a
    // local would dangle once this lambda returned.
    auto check = [](const char* title, bool on, bool locked) {
        auto flag = std::make_shared<bool>(on);
        return new XPCheck(title, {[flag] { return *flag; }, [flag](bool v) { *flag = v; }}, locked);
    };
    shots.push_back(shoot("check-on", check("Intro movies: download ffmpeg (about 28 MB)", true, false)));
    shots.push_back(shoot("check-off", check("Launch Kestrune Native", false, false)));
    shots.push_back(shoot("check-locked-on", check("Locked and on", true, true)));
    shots.push_back(shoot("check-locked-off", check("Locked and off", false, true)));
    for (XPTheme theme : {XPTheme::olive, XPTheme::red}) {
        ThemeScope scope(theme);
        auto* row = new QWidget;
        auto* layout = new QVBoxLayout(row);
        // No margin here, because the Backdrop that shoot adds already supplies the 8 pixels
        // around the group.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new XPRadio("Radio on", true, {}));
        layout->addWidget(new XPRadio("Radio off", false, {}));
        layout->addWidget(check("Check on", true, false));
        layout->addWidget(check("Check off", false, false));
        shots.push_back(shoot(QStringLiteral("choices-%1").arg(themeName(theme)), row));
    }
    const QUrl url(QStringLiteral("https://github.com/kestrune/kestrune-native"));
    shots.push_back(shoot("link", new XPLink(url, "github.com/kestrune/kestrune-native")));
    shots.push_back(shoot("link-size-10", new XPLink(url, "github.com/kestrune/kestrune-native", 10)));
    auto* staticLink = new XPLink(url, "github.com/kestrune/kestrune-native", 10);
    // Framed by hand instead of through shoot, which offers no chance to mark the frame between
    // building and rendering it. The frame owns the link and deletes it when the function returns.
    Backdrop frame(staticLink);
    setXpStatic(&frame, true);
    frame.adjustSize();
    shots.push_back({"link-static", render(frame)});
}

// Ten lines before any wrapping, counting the blank ones, so that the scrolling areas have a long
// text to hold.
const char* const notice =
    "Kestrune Native is not affiliated with the makers of Kestrune. It contains no game code: it "
    "builds a native version of the game from your own copy, on your own computer.\n\n"
    "The build downloads free tools (Ghidra, Java and Unicorn) and runs them on the game's files. "
    "Nothing is sent anywhere.\n\n"
    "Use it at your own risk. Keep your original installer: the build does not change it.\n\n"
    "Line five of the notice.\nLine six of the notice.\nLine seven of the notice.\nThe last line.";

// Returns a widget without a parent, which the caller must hand to an owner. Each shot needs a
// fresh one, since a widget has a single parent and is deleted along with it.
QWidget* noticeText()
{
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(new TextBlock(notice, tahoma(), fixed::black));
    return holder;
}

// A widget that shows the TopRounded outline filled with the dialog face and stroked in xpBorder.
class OutlineSample : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPainterPath outline = TopRounded().path(rect());
        painter.fillPath(outline, xpBeige());
        // A stroke is centred on its path, so half of the 2-pixel pen would fall outside the
        // outline. Clipping to the outline keeps only the inner pixel, and the border stays within
        // the shape.
        painter.setClipPath(outline);
        painter.strokePath(outline, QPen(xpBorder(), 2));
    }
};

void addFrames(Shots& shots)
{
    shots.push_back(shoot("etched", new Etched, {240, 2}));
    {
        // Rendered without a Backdrop, so no dialog face is painted behind the area outside the
        // outline. With no layout to size it, the widget needs the explicit resize.
        OutlineSample outline;
        outline.resize(160, 90);
        shots.push_back({"top-rounded", render(outline)});
    }
    shots.push_back(shoot("sunken-box-100x50", new SunkenBox(new QWidget), {100, 50}));
    for (XPTheme theme : {XPTheme::olive, XPTheme::red}) {
        ThemeScope scope(theme);
        shots.push_back(shoot(
            QStringLiteral("sunken-box-%1").arg(themeName(theme)), new SunkenBox(new QWidget), {100, 50}));
    }
    shots.push_back(shoot("scroll-interactive", new SunkenBox(new XPScroll(noticeText())), {360, 160}));
    // The counterpart of the shot above: one line in a box 60 high, against the whole notice in
    // one of 160.
    shots.push_back(shoot("scroll-short",
        new SunkenBox(new XPScroll(new TextBlock("One short line.", tahoma(), fixed::black))), {360, 60}));
    {
        auto* text = new TextBlock(
            "[7/13] Analysing the code with Ghidra\nA selected output line.", monospaced(10), fixed::black);
        text->setSelectable(true);
        // Selected in code before the shot, because shoot renders at once and no user input takes
        // part.
        text->selectAll();
        shots.push_back(shoot("text-selected", new SunkenBox(text)));
    }
    {
        // Same content and size as "scroll-interactive", so the two images differ only by the
        // static mark on the frame. That mark is again why shoot is not used.
        auto* scroll = new SunkenBox(new XPScroll(noticeText()));
        Backdrop frame(scroll);
        scroll->setFixedSize(360, 160);
        setXpStatic(&frame, true);
        frame.adjustSize();
        shots.push_back({"scroll-static", render(frame)});
    }
}

void addStatusRows(Shots& shots)
{
    for (Level level : {Level::ok, Level::bad, Level::warn, Level::info}) {
        // Indexed by the numeric value of the level, so the order must match the enumerators of
        // Level, and a new level needs its name added here as well as in the loop.
        const char* names[] = {"ok", "bad", "warn", "info"};
        shots.push_back(shoot(QStringLiteral("status-row-%1").arg(names[static_cast<int>(level)]),
            new XPStatusRow(level, QStringLiteral("A finding of this level.")), {300, 20}));
    }
    auto* wrapped = new XPStatusRow(
        Level::bad, platformText(PlatformWord::toolsMissing), new XPButton(QStringLiteral("Install\u2026")));
    // Only the width is fixed, so the height can follow from the wrapped text; a size passed to
    // shoot would pin both.
    wrapped->setFixedWidth(300);
    shots.push_back(shoot("status-row-wrapped", wrapped));
    struct Panel {
        const char* name;
        bool compilerToolsReady;
        double freeGB;
    };
    // One panel with everything in order, then one with the tools missing and one with little disk
    // space, so each of those two findings appears on its own.
    for (const Panel& panel :
        {Panel {"ready", true, 120.4}, Panel {"tools-missing", false, 52}, Panel {"disk-3.96", true, 3.96}}) {
        auto* checks = new ReadinessPanel(panel.compilerToolsReady, panel.freeGB, {});
        checks->setFixedWidth(488);
        // A QWidget whose height does not depend on its width answers -1 here, and the size hint's
        // height is used instead. The width asked about must stay equal to the 488 fixed above, or
        // the panel gets a height meant for another width.
        checks->setFixedHeight(
            checks->heightForWidth(488) > 0 ? checks->heightForWidth(488) : checks->sizeHint().height());
        shots.push_back(shoot(QStringLiteral("mac-checks-%1").arg(panel.name), checks));
    }
}

}  // namespace

// Needs a running QApplication, since widgets are created throughout. Each helper appends to the
// same vector, so the call order is the order of the shots, and the theme is back to its initial
// value on return.
Shots controlShots()
{
    Shots shots;
    addSymbols(shots);
    addButtons(shots);
    addChoices(shots);
    addFrames(shots);
    addStatusRows(shots);
    return shots;
}

}  // namespace kestrune::gallery
