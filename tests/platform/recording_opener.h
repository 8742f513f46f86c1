// Stands in for the desktop's handler of files and addresses: remembers what it was asked to open.
#pragma once

#include <QUrl>
#include <vector>

#include "platform/desktop_opener.h"

namespace kestrune::test {

struct RecordingOpener {
    std::vector<QUrl> opened;
    UrlOpener opener()
    {
        return [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
    }
};

}  // namespace kestrune::test
