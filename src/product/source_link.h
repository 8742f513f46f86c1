// The link to the project's source page, whose address the build is configured with
// (KESTRUNE_SOURCE_URL), shown on the welcome and finished screens.
#pragma once

#include <QUrl>

#include "widgets/xp_choices.h"

namespace kestrune {

// The address of the project's source page, as the build was configured.
QUrl sourcePageUrl();

// A small link to the project's source page, showing the address without its scheme.
class GitHubLink : public XPLink {
    Q_OBJECT
public:
    explicit GitHubLink(QWidget* parent = nullptr);
};

}  // namespace kestrune
