// Desktop services for tests that remember what they were asked to do.
#pragma once

#include <string>
#include <vector>

#include "engine/base/system_services.h"

namespace kestrune::test {

class RecordingDesktopOpener final : public DesktopOpener {
public:
    void openFile(const std::string& path) override { opened.push_back(path); }
    void openUrl(const std::string& url) override { urls.push_back(url); }
    void reveal(const std::string& path) override { revealed.push_back(path); }
    std::vector<std::string> opened, urls, revealed;
};

class RecordingClipboard final : public Clipboard {
public:
    void setText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

}  // namespace kestrune::test
