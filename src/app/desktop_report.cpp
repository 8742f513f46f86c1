#include "app/desktop_report.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cmath>

#include "app/app_icon.h"
#include "engine/base/release.h"
#include "platform/launcher_entry.h"
#include "platform/window_activation.h"
#include "product/product_name.h"
#include "wizard/installing_page.h"
#include "wizard/page_list.h"
#include "wizard/wizard_state.h"

namespace kestrune {

namespace {

// Notification servers show icons at about 48 pixels; the picture is drawn a little finer.
constexpr int noticeIconSize = 64;

QString appId()
{
    return QString::fromUtf8(release::appId.data(), static_cast<qsizetype>(release::appId.size()));
}

}  // namespace

int buildPercent(std::int64_t step, std::int64_t steps)
{
    // Whole percent, rounded down: 100 only once every step is done.
    return static_cast<int>(std::floor(stepFraction(step, steps) * 100.0));
}

QString DesktopReport::windowTitle(std::optional<int> percent)
{
    if (!percent) return productName();
    return tr("%1 % \u2013 %2").arg(*percent).arg(productName());
}

std::optional<Notification> DesktopReport::endNotice(
    const Phase& phase, std::int64_t step, std::int64_t steps, const std::string& stepTitle)
{
    Notification notice;
    notice.icon = appId();
    notice.desktopEntry = appId();
    if (phase.isDone()) {
        notice.summary = tr("Kestrune Native is ready to play");
        notice.body = tr("The build has finished. Kestrune Native is in the Applications folder in your "
                         "home folder.");
        notice.actions = {{clickAction, tr("Play")}, {playAction, tr("Play")}};
        return notice;
    }
    if (phase.isFailed()) {
        notice.summary = tr("Kestrune Native could not be built");
        // Where it stopped, in the words of the installing page.
        notice.body = stepLineText(step, steps, stepTitle);
        notice.actions = {{clickAction, tr("Show")}, {showAction, tr("Show")}};
        return notice;
    }
    return std::nullopt;
}

DesktopReport::DesktopReport(WizardState& state, QWidget& window, std::function<QDBusConnection()> sessionBus)
    : state_(state),
      window_(window),
      sessionBus_(std::move(sessionBus)),
      lastPhase_(state.installer().phase())
{
    stateWatch_ = state_.subscribe([this] { scheduleLook(); });
    installerWatch_ = state_.installer().subscribe([this] { scheduleLook(); });
    window_.installEventFilter(this);
    look();
}

DesktopReport::~DesktopReport() = default;

bool DesktopReport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::ActivationChange && windowActive()) userReturned();
    return QObject::eventFilter(watched, event);
}

void DesktopReport::scheduleLook()
{
    // Inside a notice the model is not yet written: look once the burst is over.
    if (lookPosted_) return;
    lookPosted_ = true;
    QTimer::singleShot(0, this, [this] {
        lookPosted_ = false;
        look();
    });
}

void DesktopReport::look()
{
    const Installer& inst = state_.installer();
    const Phase phase = inst.phase();
    const bool building = phase.isRunning() && pageEntry(state_.page()).isBuildPage;
    const int percent = buildPercent(inst.step(), inst.steps());

    const QString title = windowTitle(building ? std::optional<int>(percent) : std::nullopt);
    if (window_.windowTitle() != title) window_.setWindowTitle(title);

    if (building) {
        connectToDesktop();
        launcher_->setProgress(stepFraction(inst.step(), inst.steps()));
    } else if (launcher_) {
        // A build that ended well fills the bar before it goes.
        if (phase.isDone() && lastPhase_.isRunning()) launcher_->completeProgress();
        launcher_->hideProgress();
    }

    if (phase.isRunning()) {
        if (!lastPhase_.isRunning()) {
            // A new build: what the last one left on the desktop is old news.
            stopAsked_ = false;
            if (notifications_) notifications_->withdraw();
            if (launcher_) launcher_->setUrgent(false);
        }
        stopAsked_ = stopAsked_ || inst.stopping();
    } else if (lastPhase_.isRunning()) {
        buildEnded(phase);
    }
    lastPhase_ = phase;
}

void DesktopReport::buildEnded(const Phase& phase)
{
    // A stop the user asked for, or a user who is looking: nothing to tell.
    if (stopAsked_ || windowActive()) return;
    const Installer& inst = state_.installer();
    std::optional<Notification> notice = endNotice(phase, inst.step(), inst.steps(), inst.stepTitle());
    if (!notice) return;
    notice->image = appIconImage(noticeIconSize);
    connectToDesktop();
    notifications_->show(*notice, [this](const QString& key) { actOn(key); });
    launcher_->setUrgent(true);
    QApplication::alert(&window_);
}

void DesktopReport::userReturned()
{
    if (notifications_) notifications_->withdraw();
    if (launcher_) launcher_->setUrgent(false);
}

void DesktopReport::actOn(const QString& key)
{
    const Phase phase = state_.installer().phase();
    if (phase.isDone() && (key == playAction || key == clickAction)) {
        // What Finish does with the launch box ticked: the game starts as the user's, and we end.
        state_.setLaunch(true);
        state_.press(ButtonAction::finish);
    } else if (phase.isFailed() && (key == showAction || key == clickAction)) {
        // The wizard is on its failed screen: bring it to the front.
        window_.showNormal();
        activateForUser(&window_);
    }
}

bool DesktopReport::windowActive() const
{
    return window_.isVisible() && window_.isActiveWindow() && !window_.isMinimized();
}

void DesktopReport::connectToDesktop()
{
    if (launcher_) return;
    const QDBusConnection bus = sessionBus_();
    notifications_ = std::make_unique<DesktopNotifications>(
        bus, QApplication::applicationName().isEmpty() ? productName() : QApplication::applicationName());
    launcher_ = std::make_unique<LauncherEntry>(bus, appId());
}

}  // namespace kestrune
