// The file URI of a local path, byte for byte: every byte outside the unreserved set
// (and "/") is percent-encoded, so spaces, "#", "%" and non-UTF-8 names survive the trip.
#pragma once

#include <QByteArray>
#include <QUrl>

#include <string>

namespace kestrune {

// "file:///a%20b/c.log" for "/a b/c.log". A relative path is taken from the working directory.
QByteArray fileUri(const std::string& path);

// The same, as a QUrl for QDesktopServices.
QUrl fileUrl(const std::string& path);

}  // namespace kestrune
