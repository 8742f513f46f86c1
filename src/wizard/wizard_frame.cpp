#include "wizard/wizard_frame.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "product/artwork_logo.h"
#include "widgets/frames.h"
#include "widgets/keyboard_cues.h"
#include "widgets/keyboard_order.h"
#include "widgets/palette.h"
#include "widgets/title_bar.h"
#include "widgets/xp_button.h"
#include "wizard/page_list.h"

namespace kestrune {

namespace {

// Lies over everything the view holds: takes away what falls outside the rounded-top outline
// (smoothly, so the cut corners stay crisp at any scale) and strokes the outline over it.
class OutlineOverlay : public QWidget {
public:
    explicit OutlineOverlay(QWidget* parent)
        : QWidget(parent),
          outline_(WizardFrame::outline())
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        // The view's size is fixed, so both shapes are too: worked out once, not on every paint
        // (the overlay repaints with whatever repaints beneath it, the progress bar ten times a second).
        QPainterPath all;
        all.addRect(QRectF(0, 0, WizardFrame::viewWidth, WizardFrame::viewHeight).adjusted(-1, -1, 1, 1));
        outside_ = all.subtracted(outline_);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(outside_, Qt::black);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        QPen pen(xpBorder(), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.strokePath(outline_, pen);
    }

private:
    QPainterPath outline_;
    QPainterPath outside_;
};

// The local paths a drag carries, in its order; empty when its first item is no local file
// (a web address dragged from a browser, say).
std::vector<std::string> localPaths(const QMimeData* mime)
{
    std::vector<std::string> paths;
    if (!mime || !mime->hasUrls()) return paths;
    const QList<QUrl> urls = mime->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) return paths;
    for (const QUrl& url : urls)
        if (url.isLocalFile()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    return paths;
}

}  // namespace

WizardFrame::WizardFrame(WizardState& state, const PageServices& services, QWidget* parent)
    : QWidget(parent),
      state_(state),
      services_(services)
{
    setFixedSize(viewWidth, viewHeight);
    setAttribute(Qt::WA_TranslucentBackground);
    setAcceptDrops(true);

    titleBar_ = new XPTitleBar(tr("Kestrune Native Setup"), [this] { state_.close(); });
    titleBar_->setEmblem(new Logo(22));

    auto* pageHolder = new QWidget;
    pageArea_ = new QVBoxLayout(pageHolder);
    pageArea_->setContentsMargins(0, 0, 0, 0);
    pageArea_->setSpacing(0);

    auto* rowHolder = new QWidget;
    buttonRow_ = new QHBoxLayout(rowHolder);
    buttonRow_->setContentsMargins(14, 10, 14, 10);
    buttonRow_->setSpacing(8);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(titleBar_);
    stack->addWidget(pageHolder, 1);
    stack->addWidget(new Etched);
    stack->addWidget(rowHolder);

    new KeyboardCues(this);

    auto* overlay = new OutlineOverlay(this);
    overlay->setGeometry(rect());
    overlay->raise();

    stateWatch_ = state_.subscribe([this] { scheduleRefresh(); });
    clock_.setInterval(1000);
    clock_.setTimerType(Qt::PreciseTimer);
    connect(&clock_, &QTimer::timeout, this, [this] { state_.timerTick(); });

    refresh();
}

WizardFrame::~WizardFrame()
{
    // The pages read the state while they go: take them down first.
    stateWatch_.reset();
    delete shownPage_;
    shownPage_ = nullptr;
}

QPainterPath WizardFrame::outline()
{
    return TopRounded().path(QRectF(0, 0, viewWidth, viewHeight));
}

QList<QWidget*> WizardFrame::rowButtons() const
{
    QList<QWidget*> buttons;
    for (int i = 0; i < buttonRow_->count(); ++i)
        if (QWidget* widget = buttonRow_->itemAt(i)->widget()) buttons.append(widget);
    return buttons;
}

void WizardFrame::scheduleRefresh()
{
    if (refreshScheduled_) return;
    refreshScheduled_ = true;
    QMetaObject::invokeMethod(
        this, [this] { refresh(); }, Qt::QueuedConnection);
}

void WizardFrame::refresh()
{
    refreshScheduled_ = false;
    const PageMaker maker = pageEntry(state_.page()).maker(installer().phase().kind());
    const bool newPage = maker != shownMaker_;
    if (newPage) {
        PageWidget* fresh = maker(state_, services_);
        if (shownPage_) {
            // The layout hands back the item that held the old page; it is ours to delete.
            delete pageArea_->replaceWidget(shownPage_, fresh);
            shownPage_->hide();
            shownPage_->deleteLater();
        } else {
            pageArea_->addWidget(fresh, 1);
        }
        shownPage_ = fresh;
        shownMaker_ = maker;
    }
    shownPage_->refresh();
    rebuildButtons(newPage);
    const QString unavailable = shownPage_->whyForwardUnavailable();
    for (QWidget* button : rowButtons())
        if (static_cast<XPButton*>(button)->isDefault() && button->accessibleDescription() != unavailable)
            button->setAccessibleDescription(unavailable);
    if (newPage) {
        chainTabOrder(shownPage_, rowButtons());
        // Once the new page and row are shown (their layouts show them when the loop next runs).
        QMetaObject::invokeMethod(
            this,
            [this] {
                QWidget* defaultButton = nullptr;
                for (QWidget* button : rowButtons())
                    if (static_cast<XPButton*>(button)->isDefault()) defaultButton = button;
                focusFirstControl(shownPage_, defaultButton, rowButtons());
            },
            Qt::QueuedConnection);
    }
}

void WizardFrame::rebuildButtons(bool newPage)
{
    std::vector<WizardButton> wanted = state_.buttons();
    if (wanted == shownButtons_ && !newPage) return;
    const auto sameButton = [](const WizardButton& a, const WizardButton& b) {
        return a.title == b.title && a.action == b.action;
    };
    // On the same page the same buttons change in place, so that their focus stays and assistive
    // technology hears the change. A new page gets new buttons: a press that began on the last
    // page's button must not end on the new one's.
    if (!newPage &&
        std::equal(wanted.begin(), wanted.end(), shownButtons_.begin(), shownButtons_.end(), sameButton)) {
        const QList<QWidget*> shown = rowButtons();
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            auto* button = static_cast<XPButton*>(shown[static_cast<qsizetype>(i)]);
            button->setDefault(wanted[i].isDefault);
            button->setEnabled(wanted[i].enabled);
        }
        shownButtons_ = std::move(wanted);
        return;
    }
    const QList<QWidget*> oldRow = rowButtons();
    const bool rowHadFocus =
        std::any_of(oldRow.begin(), oldRow.end(), [](QWidget* b) { return b->hasFocus(); });
    while (QLayoutItem* item = buttonRow_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    buttonRow_->addStretch(1);
    for (const WizardButton& button : wanted) {
        const ButtonAction action = button.action;
        auto* shown = new XPButton(QCoreApplication::translate("WizardButtons", button.title.c_str()),
            button.isDefault, [this, action] { state_.press(action); });
        shown->setEnabled(button.enabled);
        buttonRow_->addWidget(shown);
    }
    shownButtons_ = std::move(wanted);
    if (!newPage) {
        chainTabOrder(shownPage_, rowButtons());
        if (rowHadFocus) focusFirstControl(shownPage_, nullptr, rowButtons());
    }
}

bool WizardFrame::pressForKey(QKeyEvent* event)
{
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    const int key = event->key();
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!plain || (!isReturn && key != Qt::Key_Escape)) return false;
    event->accept();
    // A held key presses once: it must not run through the pages.
    if (event->isAutoRepeat()) return true;
    // Escape presses the button that ends the program; Cancel while building stops the build
    // instead, which a stray key must never do.
    const auto wanted = [isReturn](const WizardButton& button) {
        return button.enabled && (isReturn ? button.isDefault : button.action == ButtonAction::quit);
    };
    const auto found = std::find_if(shownButtons_.begin(), shownButtons_.end(), wanted);
    const QList<QWidget*> shown = rowButtons();
    const auto index = static_cast<qsizetype>(found - shownButtons_.begin());
    if (found != shownButtons_.end() && index < shown.size()) static_cast<XPButton*>(shown[index])->click();
    return true;
}

void WizardFrame::keyPressEvent(QKeyEvent* event)
{
    if (!pressForKey(event)) QWidget::keyPressEvent(event);
}

void WizardFrame::paintEvent(QPaintEvent*)
{
    // The dialog face behind the pages; the overlay trims it to the outline.
    QPainter painter(this);
    painter.fillRect(rect(), xpBeige());
}

void WizardFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!clock_.isActive()) clock_.start();
}

void WizardFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (localPaths(event->mimeData()).empty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    state_.setTargeted(true);
}

void WizardFrame::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void WizardFrame::dragLeaveEvent(QDragLeaveEvent* event)
{
    state_.setTargeted(false);
    event->accept();
}

void WizardFrame::dropEvent(QDropEvent* event)
{
    state_.setTargeted(false);
    if (state_.drop(localPaths(event->mimeData())))
        event->acceptProposedAction();
    else
        event->ignore();
}

}  // namespace kestrune
