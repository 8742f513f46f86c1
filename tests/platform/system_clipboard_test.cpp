/*
 * Checks that text set through SystemClipboard replaces what Qt's clipboard held and is read as
 * UTF-8. The tests read back through QClipboard, so they need a running QGuiApplication.
 */
#include "platform/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace kestrune {
namespace {

QClipboard& clipboard()
{
    return *QGuiApplication::clipboard();
}

TEST(SystemClipboard, ReplacesEveryFormatTheClipboardHeld)
{
    // setMimeData takes ownership, so the test neither deletes this nor uses it afterwards.
    auto* rich = new QMimeData;
    rich->setHtml(QStringLiteral("<b>old</b>"));
    rich->setText(QStringLiteral("old"));
    rich->setUrls({QUrl(QStringLiteral("file:///old"))});
    clipboard().setMimeData(rich);

    SystemClipboard().setText("[7/13] Analysing\nlithtech.exe  import+analysis 112s");

    const QMimeData* now = clipboard().mimeData();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->text(), QStringLiteral("[7/13] Analysing\nlithtech.exe  import+analysis 112s"));
    EXPECT_FALSE(now->hasHtml());
    EXPECT_FALSE(now->hasUrls());
}

TEST(SystemClipboard, TakesTheTextAsUtf8)
{
    SystemClipboard().setText("Kästrüne \xe2\x80\x94 \xe6\x97\xa5\xe6\x9c\xac");
    EXPECT_EQ(clipboard().text(), QStringLiteral("Kästrüne — 日本"));
}

TEST(SystemClipboard, EmptyTextLeavesAnEmptyClipboard)
{
    // Put there first, so that the empty result below cannot come from a clipboard that was empty
    // already.
    SystemClipboard().setText("something");
    SystemClipboard().setText("");
    EXPECT_EQ(clipboard().text(), QString());
}

}  // namespace
}  // namespace kestrune
