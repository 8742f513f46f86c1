// The panel that shows whether this computer is ready to build: the compiler tools (with an
// install button while they are missing), the free disk space, and a hint while tools are missing.
#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "widgets/status_rows.h"

namespace kestrune {

class TextBlock;
class XPButton;

// The disk row's finding: judged on the exact figure, shown rounded; not a number is bad.
Level diskLevel(double freeGB);
QString diskText(double freeGB);
// The disk row as speech says it, its state in words: "…: not enough".
QString diskSpoken(double freeGB);

// The heading, the tools row (with "Install…" while they are missing), the disk row, and a
// hint while the tools are missing; the platform's own words name the machine and its tools.
class ReadinessPanel : public QWidget {
    Q_OBJECT
public:
    ReadinessPanel(bool compilerToolsReady, double freeGB, std::function<void()> installCompilerTools,
        QWidget* parent = nullptr);

    // Shows new findings; the install button and the hint come and go with compilerToolsReady. A missing
    // part of the installer (a path) takes the tools row's place, named, without the button.
    void setFindings(bool compilerToolsReady, double freeGB, const QString& missingPart = {});

    bool compilerToolsReady() const { return compilerToolsReady_; }
    double freeGB() const { return freeGB_; }
    const QString& missingPart() const { return missingPart_; }
    // The items shown, top to bottom: three with the tools installed, four without.
    QList<QWidget*> shownItems() const;
    XPButton* installButton() const { return installButton_; }
    XPStatusRow* toolsRow() const { return toolsRow_; }
    XPStatusRow* diskRow() const { return diskRow_; }

private:
    bool compilerToolsReady_ = false;
    double freeGB_ = 0;
    QString missingPart_;
    XPStatusRow* toolsRow_;
    XPStatusRow* diskRow_;
    XPButton* installButton_;
    TextBlock* hint_;
};

}  // namespace kestrune
