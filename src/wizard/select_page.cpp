/*
 * Lets the user choose the game source and shows the choice that the state holds. The radios and
 * the chooser write to the state, and refresh() reads it back, so the page keeps no choice of its
 * own and a path set elsewhere, such as by a drop, shows in the same way. The path line keeps its
 * full text and shortens it only when it is painted or asked for what it shows.
 */
#include "wizard/select_page.h"

#include <QBoxLayout>
#include <QFile>
#include <QPainter>

#include "product/platform_words.h"
#include "widgets/accessible_role.h"
#include "widgets/filled_panel.h"
#include "widgets/fonts.h"
#include "widgets/frames.h"
#include "widgets/palette.h"
#include "widgets/pressable.h"
#include "widgets/text_block.h"
#include "widgets/wizard_page.h"
#include "widgets/xp_button.h"
#include "widgets/xp_choices.h"
#include "wizard/page_parts.h"
#include "wizard/wizard_state.h"

namespace kestrune {

namespace {

const QColor dropHighlight = colorFromHex(0xB5D2FF);
const QColor emptyGrey = colorFromHex(0x808080);

}  // namespace

MiddleElidedLine::MiddleElidedLine(const QFont& font, QWidget* parent)
    : QWidget(parent),
      font_(font)
{
    // Ignored lets the layout give the line whatever width is left, so a long path is shortened
    // instead of pushing the row wider.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAccessibleRole(this, QAccessible::StaticText);
}

// The accessible name gets the full text, even when the painted one is shortened. The colour is
// compared too, since the same words in another colour still need a repaint.
void MiddleElidedLine::setText(const QString& text, const QColor& colour)
{
    if (text == text_ && colour == colour_) return;
    text_ = text;
    colour_ = colour;
    setAccessibleName(text);
    update();
}

QString MiddleElidedLine::shownText() const
{
    // A line break in a file name must not break the line: show it as a space.
    QString oneLine = text_;
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Measured against the present width at each call, so a resized line needs nothing
    // recalculated. Cutting the middle keeps both the start of the path and the end of the file
    // name in sight.
    return QFontMetricsF(font_).elidedText(oneLine, Qt::ElideMiddle, width());
}

// The height is rounded up so that the text is not clipped: a line height of 13.2 gives 14. The
// width is 0 because the size policy ignores it.
QSize MiddleElidedLine::sizeHint() const
{
    return {0, static_cast<int>(std::ceil(lineHeight(font_)))};
}

QSize MiddleElidedLine::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void MiddleElidedLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawLabel(painter, QRectF(rect()), shownText(), font_, colour_);
}

SelectPage::SelectPage(WizardState& state, const PageServices& services, QWidget* parent)
    : PageWidget(state, services, parent)
{
    // Each radio only tells the state which side was picked; neither switches the other off.
    // refresh() sets both from the one value, useExisting(), so exactly one of them is on.
    existing_ = new XPRadio(platformText(PlatformWord::useGameHere), state.useExisting(),
        [&state] { state.setUseExisting(true); });
    chosen_ = new XPRadio(
        tr("Use this installer or folder:"), !state.useExisting(), [&state] { state.setUseExisting(false); });

    pathLine_ = new MiddleElidedLine(tahoma());
    auto* lineHolder = new QWidget;
    auto* lineLayout = new QHBoxLayout(lineHolder);
    lineLayout->setContentsMargins(4, 0, 4, 0);
    lineLayout->addWidget(pathLine_, 1, Qt::AlignVCenter);
    auto* box = new SunkenBox(lineHolder);
    box->setFixedHeight(21);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    browse_ = new XPButton(tr("Browse\u2026"), false, [this, &state, &services] {
        // The chooser runs a loop of its own: touch nothing of this page once it returns.
        QWidget* owner = window();
        // The window is looked up before the chooser opens, and the result goes straight to the
        // state. A cancelled chooser passes an empty optional on to sourceChosen.
        if (services.chooseSource) state.sourceChosen(services.chooseSource(owner));
    });

    // Behind the row and its margin: light blue while a dragged file hovers over the window.
    pathRow_ = new FilledPanel(Qt::transparent);
    auto* row = new QHBoxLayout(pathRow_);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(8);
    row->addWidget(box, 1, Qt::AlignVCenter);
    row->addWidget(browse_, 0, Qt::AlignVCenter);

    auto* content = new QWidget;
    auto* stack = leadingStack(content, 10);
    // The instruction and the note are held in variables because the same sentences are shown and
    // also given to wizardPage as the page's purpose.
    const QString instruction =
        tr("Choose your GOG installer (setup_kestrune_ashen_vow_1.3_\u2026.exe), or an "
           "unpacked game folder. You can also drag it onto this window.");
    const QString note = tr("The installer is only read; your original is not changed.");
    stack->addWidget(paragraph(instruction, tahoma()));
    stack->addWidget(existing_, 0, Qt::AlignLeft);
    stack->addWidget(chosen_, 0, Qt::AlignLeft);
    stack->addWidget(pathRow_);
    stack->addWidget(paragraph(note, tahoma(), fixed::noteGrey));
    stack->addStretch(1);

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(wizardPage(
        tr("Select Game Source"), tr("Where is your copy of Kestrune?"), content, {instruction, note}));

    refresh();
}

void SelectPage::refresh()
{
    // Without a game on this machine there is nothing to choose between, so both radios go and the
    // path row stands alone.
    const bool gamePresent = state_.installer().gameFolderPresent();
    showIf(existing_, gamePresent);
    showIf(chosen_, gamePresent);
    existing_->setOn(state_.useExisting());
    chosen_->setOn(!state_.useExisting());

    const std::string& path = state_.path();
    // The state keeps the path as the file system's bytes, so it is decoded as a file name before
    // it is shown.
    if (path.empty())
        pathLine_->setText(tr("No file chosen"), emptyGrey);
    else
        pathLine_->setText(QFile::decodeName(QByteArray::fromStdString(path)), Qt::black);
    // The chosen path is heard with the choice it belongs to and with the button that changes it.
    const QString chosen = tr("Chosen: %1").arg(pathLine_->text());
    // Written only when it differs, because setting a description notifies assistive technology
    // and refresh() runs after every change.
    for (QWidget* control : {static_cast<QWidget*>(chosen_), static_cast<QWidget*>(browse_)})
        if (control->accessibleDescription() != chosen) control->setAccessibleDescription(chosen);
    // Only the colour changes during a drag; the panel holds the path and the button, so it stays
    // in place and the layout does not move.
    pathRow_->setColour(state_.targeted() ? dropHighlight : QColor(Qt::transparent));
}

}  // namespace kestrune
