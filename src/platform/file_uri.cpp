/*
 * Makes a path absolute, then percent-encodes its raw bytes; the QUrl is parsed from that same
 * text.
 */
#include "platform/file_uri.h"

#include <filesystem>
#include <system_error>

namespace kestrune {

QByteArray fileUri(const std::string& path)
{
    std::string absolute = path;
    if (!path.empty() && path.front() != '/') {
        std::error_code error;
        const auto made = std::filesystem::absolute(path, error);
        if (!error) absolute = made.string();
    }
    const QByteArray bytes(absolute.data(), static_cast<qsizetype>(absolute.size()));
    return QByteArrayLiteral("file://") + bytes.toPercentEncoding("/");
}

QUrl fileUrl(const std::string& path)
{
    // Already encoded: "%" in a name arrives as "%25", so it isn't taken for an escape.
    return QUrl::fromEncoded(fileUri(path), QUrl::StrictMode);
}

}  // namespace kestrune
