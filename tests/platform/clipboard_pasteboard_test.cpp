/*
 * Writes text through ClipboardPasteboard and reads it back through Qt's own clipboard. That
 * clipboard is shared by the whole process, so a test that depends on earlier content puts it
 * there first.
 */
#include "platform/clipboard_pasteboard.h"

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

TEST(ClipboardPasteboard, ReplacesEveryFormatTheClipboardHeld)
{
    // setMimeData() takes ownership of the object, so it is not deleted here.
    auto* rich = new QMimeData;
    rich->setHtml(QStringLiteral("<b>old</b>"));
    rich->setText(QStringLiteral("old"));
    rich->setUrls({QUrl(QStringLiteral("file:///old"))});
    clipboard().setMimeData(rich);

    ClipboardPasteboard().setText("[7/13] Analysing\nlithtech.exe  import+analysis 112s");

    const QMimeData* now = clipboard().mimeData();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->text(), QStringLiteral("[7/13] Analysing\nlithtech.exe  import+analysis 112s"));
    EXPECT_FALSE(now->hasHtml());
    EXPECT_FALSE(now->hasUrls());
}

TEST(ClipboardPasteboard, TakesTheTextAsUtf8)
{
    // The escapes are the UTF-8 bytes of the dash and the two Japanese characters, three bytes
    // each.
    ClipboardPasteboard().setText("Kästrüne \xe2\x80\x94 \xe6\x97\xa5\xe6\x9c\xac");
    EXPECT_EQ(clipboard().text(), QStringLiteral("Kästrüne — 日本"));
}

TEST(ClipboardPasteboard, EmptyTextLeavesAnEmptyClipboard)
{
    ClipboardPasteboard().setText("something");
    // The earlier text makes sure that the emptiness comes from this call.
    ClipboardPasteboard().setText("");
    EXPECT_EQ(clipboard().text(), QString());
}

}  // namespace
}  // namespace kestrune
