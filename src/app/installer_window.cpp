#include "app/installer_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPolygon>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include "app/app_icon.h"
#include "platform/compositor.h"
#include "platform/window_manager_move.h"
#include "widgets/accessible_role.h"
#include "widgets/title_bar.h"

namespace kestrune {

namespace {

// The outline as pixels, for a window that cannot show transparency: a hard 1-pixel edge.
QRegion outlineRegion()
{
    return QRegion(WizardFrame::outline().toFillPolygon().toPolygon());
}

}  // namespace

InstallerWindow::InstallerWindow(
    WizardState& state, const ScreenServices& services, Installer& runner, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      state_(state),
      runner_(runner)
{
    // Before the native window exists, so that it gets a visual with alpha.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(tr("Kestrune Native Installer"));

    content_ = new WizardFrame(state, services, this);
    content_->move(0, 0);
    // Assistive technology names the window as the user sees it, a frame like any main window.
    setAccessibleRole(this, QAccessible::Window);
    setAccessibleName(content_->titleBar()->title());
    setFixedSize(content_->size());

    // The painted minimise button minimises the active window; make sure it is this one,
    // whatever the window manager reports as active.
    connect(content_->titleBar()->minimizeButton(), &QAbstractButton::clicked, this, &QWidget::showMinimized);

    // A compositor may come or go while the window shows.
    compositorWatch_.setInterval(2000);
    connect(&compositorWatch_, &QTimer::timeout, this, &InstallerWindow::followCompositor);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void InstallerWindow::runCloseAction()
{
    if (terminating_) return;
    state_.close();
}

void InstallerWindow::terminate()
{
    if (terminating_) return;
    terminating_ = true;
    // The window goes at once; the program stays until the build's clean-up has run (its output
    // still read), or until what is left has been killed after the grace.
    hide();
    runner_.stopBeforeExit(stopGrace, [] { QCoreApplication::quit(); });
}

void InstallerWindow::closeEvent(QCloseEvent* event)
{
    runCloseAction();
    event->accept();
}

void InstallerWindow::keyPressEvent(QKeyEvent* event)
{
    if (!content_->pressForKey(event)) QWidget::keyPressEvent(event);
}

void InstallerWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    followCompositor();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) compositorWatch_.start();
}

bool InstallerWindow::event(QEvent* event)
{
    // The task bar's icon is drawn once the first frame is out: nobody waits for it.
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        QTimer::singleShot(200, this, [this] { setWindowIcon(programIcon()); });
    }
    return QWidget::event(event);
}

void InstallerWindow::followCompositor()
{
    const bool composited = compositorRunning();
    if (composited_ == composited) return;
    composited_ = composited;
    // Without a compositor the transparent corners would show black: cut them away instead.
    if (composited)
        clearMask();
    else
        setMask(outlineRegion());
}

void InstallerWindow::mousePressEvent(QMouseEvent* event)
{
    // Presses that nothing inside took (the background, the painted title bar) move the window:
    // by the window manager's move where one is offered (it follows the pointer from the press),
    // else by our own.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    event->accept();
    if (windowHandle() && windowHandle()->startSystemMove()) {
        movedBySystem_ = true;
        return;
    }
    grabOffset_ = event->globalPosition().toPoint() - pos();
}

void InstallerWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!grabOffset_) return QWidget::mouseMoveEvent(event);
    move(event->globalPosition().toPoint() - *grabOffset_);
    event->accept();
}

void InstallerWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        grabOffset_.reset();
        // The release reached us, so the window manager had not yet taken the pointer: a quick
        // click. Left alone, its move would start now and follow the pointer until the next click.
        if (movedBySystem_) cancelWindowManagerMove(windowHandle());
        movedBySystem_ = false;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace kestrune
