// The wizard as a user meets it, offscreen: clicks on the painted buttons, a file dropped on the
// window, builds run by real bash builders, the timer's re-checks, and the drop highlight.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/environment.h"
#include "engine/installer/locations.h"
#include "home_locations.h"
#include "process_probe.h"
#include "widgets/filled_panel.h"
#include "widgets/xp_button.h"
#include "widgets/xp_choices.h"
#include "wizard/license_page.h"
#include "wizard/page_parts.h"
#include "wizard/select_page.h"
#include "wizard_builders.h"
#include "wizard_fixture.h"

namespace kestrune::test {
namespace {

namespace fs = std::filesystem;

// A builder that records its own pid and its sleeping child's, then takes its time.
std::string slowBuilder(const fs::path& pids, const fs::path& failFlag)
{
    // The first echo overwrites the file and the second appends, so a new run starts a new record,
    // and two pids mean that the sleeping child has been started. The flag is looked at only after
    // 0.3 seconds, which leaves a test time to see the build running before it fails. `wait` keeps
    // the script alive as long as its child; KSTN_TEST_WAIT sets how long that is, 0.2 seconds by
    // default.
    return "echo $$ > '" + pids.string() +
        "'\n"
        "echo \"[1/2] Preparing\"\n"
        "sleep 0.3\n"
        "if [ -e '" +
        failFlag.string() +
        "' ]; then echo 'The build stopped at step 1 of 2: Preparing.'; exit 3; fi\n"
        "echo \"[2/2] Waiting\"\n"
        "sleep \"${KSTN_TEST_WAIT:-0.2}\" & echo $! >> '" +
        pids.string() +
        "'\n"
        "wait\n";
}

// Shows a real wizard window and works it with mouse clicks and drag events sent straight to its
// widgets. Each test calls start() itself, so that it can first put the fail flag in place or
// choose the opening page. The helpers settle the queue around each action, because the view
// follows the state through queued work and would otherwise still show the previous page.
class WizardViewTest : public ::testing::Test {
protected:
    void start(Environment extra = {})
    {
        bundle = std::make_unique<TestBundle>(slowBuilder(pids(), failFlag()));
        Environment environment = processEnvironment();
        environment.erase("KSTI_PAGE");
        for (auto& [name, value] : extra) environment[name] = value;
        WizardOptions options;
        options.environment = environment;
        options.resources = bundle->resources().string();
        wizard = std::make_unique<WizardFixture>(options);
        wizard->view->show();
        // The clicks and the grabbed pictures need a window that is really showing. A failed
        // ASSERT leaves only start(), not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard->view.get()));
    }

    fs::path pids() const { return work.path() / "pids"; }
    // In this process's own home: test programs run side by side must not see each other's flag.
    fs::path failFlag() const { return fs::path(test::homeLocations().home) / "fail-at-step-1"; }

    // The row's button with this title, as shown.
    XPButton* button(const QString& title)
    {
        // A refresh may still be queued, so the row is read only once it matches the state. Tests
        // ask for the button again after each step and do not keep the pointer.
        wizard->settle();
        for (QWidget* widget : wizard->view->rowButtons())
            if (auto* shown = qobject_cast<XPButton*>(widget); shown && shown->title() == title) return shown;
        // Null means that the row has no such button; tests also use this to check which buttons
        // are there.
        return nullptr;
    }

    // The click goes to the widget itself, so a disabled button ignores it just as it would for a
    // user.
    void click(const QString& title)
    {
        XPButton* shown = button(title);
        ASSERT_NE(shown, nullptr) << title.toStdString();
        QTest::mouseClick(shown, Qt::LeftButton);
        wizard->settle();
    }

    void dropOnWindow(const QList<QUrl>& urls)
    {
        // The events only point to this data and do not own it, so it has to live until the drop
        // has been handled and is deleted here afterwards.
        auto* mime = new QMimeData;
        mime->setUrls(urls);
        const QPointF centre(260, 200);
        QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(wizard->view.get(), &enter);
        // Lets the view take in the hover before the drop arrives, as it would with a real drag.
        wizard->settle();
        QDropEvent drop(centre, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(wizard->view.get(), &drop);
        wizard->settle();
        delete mime;
    }

    // Empty while the file does not exist, one pid once the script has started, two when its child
    // is running as well.
    std::vector<pid_t> builderProcesses()
    {
        std::vector<pid_t> found;
        std::ifstream in(pids());
        for (pid_t pid; in >> pid;) found.push_back(pid);
        return found;
    }

    // Destroyed last, after the wizard and the bundle, since the builder writes its pids in here.
    TempFolder work;
    std::unique_ptr<TestBundle> bundle;
    std::unique_ptr<WizardFixture> wizard;
};

TEST_F(WizardViewTest, ClicksFromWelcomeToFinish)
{
    start();
    click("Next >");
    ASSERT_EQ(wizard->state().page(), Page::license);

    // The forward button is dead until the notice is accepted.
    EXPECT_FALSE(button("Next >")->isEnabled());
    // click() finds the button and presses it; being disabled, it must leave the page as it is.
    click("Next >");
    EXPECT_EQ(wizard->state().page(), Page::license);
    auto* license = qobject_cast<LicensePage*>(wizard->view->shownPage());
    ASSERT_NE(license, nullptr);
    QTest::mouseClick(license->acceptRadio(), Qt::LeftButton);
    wizard->settle();
    // Both radios are checked, since switching one on has to switch the other off.
    EXPECT_TRUE(license->acceptRadio()->on());
    EXPECT_FALSE(license->declineRadio()->on());
    click("Next >");
    ASSERT_EQ(wizard->state().page(), Page::select);
    EXPECT_FALSE(button("Next >")->isEnabled());

    // A folder dropped on the window; its name survives as it is.
    const fs::path game = bundle->file("my game \xC3\xA9");
    fs::create_directories(game);
    // decodeName turns the name's bytes into Qt's text, and the state must give back the same
    // bytes, accent included.
    dropOnWindow({QUrl::fromLocalFile(QFile::decodeName(game.string().c_str()))});
    EXPECT_EQ(wizard->state().path(), game.string());
    auto* select = qobject_cast<SelectPage*>(wizard->view->shownPage());
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->pathLine()->text(), QFile::decodeName(game.string().c_str()));
    click("Next >");

    ASSERT_EQ(wizard->state().page(), Page::components);
    click("Install");
    EXPECT_EQ(wizard->state().page(), Page::install);
    // The builder sleeps for at least 0.5 seconds in all, which leaves time to see the row while
    // the build runs.
    EXPECT_FALSE(button("< Back")->isEnabled());
    EXPECT_FALSE(button("Next >")->isEnabled());
    ASSERT_TRUE(wizard->waitFor([&] { return wizard->installer().phase().isDone(); }));
    wizard->settle();
    ASSERT_NE(button("Finish"), nullptr);
    // Finish replaces the whole row; no disabled Back or Next stays beside it.
    EXPECT_EQ(wizard->view->rowButtons().size(), 1);
    EXPECT_EQ(wizard->installer().chosen(), std::optional<std::string>(game.string()));
    click("Finish");
    EXPECT_EQ(wizard->machine.terminations, 1);
}

TEST_F(WizardViewTest, AFailureLeadsToTheFailedPageAndBack)
{
    std::ofstream(failFlag()) << "";
    start({{"KSTI_PAGE", "components"}});
    // Takes the place of the sample source that a wizard opened on this page starts with.
    wizard->state().sourceChosen("/some/setup.exe");
    click("Install");
    ASSERT_TRUE(wizard->waitFor([&] { return wizard->installer().phase().isFailed(); }));
    ASSERT_NE(button("Try Again"), nullptr);
    EXPECT_TRUE(button("Try Again")->isDefault());

    click("Try Again");
    // The flag is still there, so this run fails as well, but only after its first 0.3 seconds;
    // until then it must show as running.
    EXPECT_TRUE(wizard->installer().phase().isRunning());
    EXPECT_EQ(wizard->state().page(), Page::install);
    ASSERT_TRUE(wizard->waitFor([&] { return wizard->installer().phase().isFailed(); }));
    // The home folder outlives this test, and a flag left in it would make later builds fail.
    fs::remove(failFlag());

    click("< Back");
    EXPECT_EQ(wizard->state().page(), Page::select);
    EXPECT_TRUE(wizard->installer().phase().isIdle());
    EXPECT_NE(qobject_cast<SelectPage*>(wizard->view->shownPage()), nullptr);
}

TEST_F(WizardViewTest, CancelReturnsToComponentsAndLeavesNoProcess)
{
    // The child would sleep for a minute, so when it is gone within the 5 seconds allowed below,
    // the cancel ended it.
    start({{"KSTI_PAGE", "components"}, {"KSTN_TEST_WAIT", "60"}});
    wizard->state().sourceChosen("/some/setup.exe");
    click("Install");
    // Cancelling only once both pids are recorded makes sure there is a child below the script to
    // be stopped.
    ASSERT_TRUE(wizard->waitFor([&] { return builderProcesses().size() == 2; }));
    click("Cancel");
    ASSERT_TRUE(wizard->waitFor([&] { return wizard->state().page() == Page::components; }));
    EXPECT_TRUE(wizard->installer().phase().isIdle());
    EXPECT_EQ(wizard->machine.terminations, 0);
    EXPECT_NE(button("Install"), nullptr);
    // The pids are still in the file after the cancel; the shell and its child must both be gone.
    for (pid_t pid : builderProcesses())
        EXPECT_TRUE(wizard->waitFor([pid] { return isGone(pid); }, 5000)) << pid;
}

TEST_F(WizardViewTest, ToolsThatAppearEnableInstallWithoutAClick)
{
    wizard.reset();
    start({{"KSTI_PAGE", "components"}});
    wizard->machine.toolsReady = false;
    // The page opened with the fake's earlier answer, so a tick by hand makes it look again at
    // once.
    wizard->state().timerTick();
    wizard->settle();
    ASSERT_FALSE(button("Install")->isEnabled());
    wizard->machine.toolsReady = true;
    // The view's own one-second timer notices.
    EXPECT_TRUE(wizard->waitFor([&] { return button("Install")->isEnabled(); }));
}

TEST_F(WizardViewTest, OnlyLocalFilesLightTheRowAndLand)
{
    start({{"KSTI_PAGE", "select"}});
    auto* select = qobject_cast<SelectPage*>(wizard->view->shownPage());
    ASSERT_NE(select, nullptr);
    const QPoint centre(260, 200);

    // A web address dragged from a browser is refused and does not light the row.
    auto* web = new QMimeData;
    web->setUrls({QUrl("https://example.org/setup.exe")});
    QDragEnterEvent webEnter(centre, Qt::CopyAction, web, Qt::LeftButton, Qt::NoModifier);
    // Sent directly to the view, so that isAccepted() below is the view's own answer.
    QCoreApplication::sendEvent(wizard->view.get(), &webEnter);
    wizard->settle();
    EXPECT_FALSE(webEnter.isAccepted());
    EXPECT_FALSE(wizard->state().targeted());
    delete web;

    // A local file lights it while it hovers, and the light goes when it leaves.
    auto* file = new QMimeData;
    file->setUrls({QUrl::fromLocalFile("/downloads/setup.exe")});
    QDragEnterEvent enter(centre, Qt::CopyAction, file, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(wizard->view.get(), &enter);
    wizard->settle();
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(wizard->state().targeted());
    // Both pictures are taken now and compared at the end, because the highlight is gone by then.
    const QImage lit = wizard->view->grab().toImage();
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(wizard->view.get(), &leave);
    wizard->settle();
    EXPECT_FALSE(wizard->state().targeted());
    const QImage unlit = wizard->view->grab().toImage();
    delete file;

    // The row's margin shows the highlight: #B5D2FF while lit, the page's face after.
    const QPoint corner = select->pathRow()->mapTo(wizard->view.get(), QPoint(1, 1)) * lit.devicePixelRatio();
    // A grabbed picture is in device pixels, hence the scaling of the corner: with a ratio of 2, a
    // row at (10, 20) in the view is read at (22, 42). One pixel in from the row's edge is its
    // margin, clear of the widgets inside.
    EXPECT_EQ(lit.pixelColor(corner).name(), QString("#b5d2ff"));
    EXPECT_NE(unlit.pixelColor(corner).name(), QString("#b5d2ff"));

    // Three files dropped: the first is taken.
    dropOnWindow(
        {QUrl::fromLocalFile("/a/first.exe"), QUrl::fromLocalFile("/b/second"), QUrl::fromLocalFile("/c")});
    EXPECT_EQ(wizard->state().path(), "/a/first.exe");
    // No leave event follows a drop, so the drop itself has to put the light out.
    EXPECT_FALSE(wizard->state().targeted());
}

}  // namespace
}  // namespace kestrune::test
