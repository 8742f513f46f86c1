/*
 * Builds the link from the configured address, used whole as the target and without its scheme as
 * the label.
 */
#include "product/source_link.h"

namespace kestrune {

QUrl sourcePageUrl()
{
    return QUrl(QStringLiteral(KESTRUNE_SOURCE_URL));
}

namespace {

// "https://host/path" shows as "host/path".
QString withoutScheme(const QUrl& url)
{
    QString shown = url.toDisplayString(QUrl::RemoveScheme);
    // RemoveScheme leaves "//host/path", so the two slashes go separately.
    if (shown.startsWith(QStringLiteral("//"))) shown.remove(0, 2);
    return shown;
}

}  // namespace

GitHubLink::GitHubLink(QWidget* parent)
    : XPLink(sourcePageUrl(), withoutScheme(sourcePageUrl()), 10, parent)
{
}

}  // namespace kestrune
