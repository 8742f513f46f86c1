// The readiness display: severity levels, status rows with a coloured symbol, and the panel
// that shows whether this Mac has the command line tools and enough free disk space.
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

#include "widgets/symbols.h"

namespace kestrune {

class TextBlock;
class XPButton;

enum class Level { ok, bad, warn, info };

Symbol levelSymbol(Level level);
QColor levelColor(Level level);

// A severity symbol, a wrapping text and an optional control pushed to the trailing end.
class XPStatusRow : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of action, which may be null.
    XPStatusRow(Level level, const QString& text, QWidget* action = nullptr, QWidget* parent = nullptr);

    Level level() const { return level_; }
    QString text() const;
    void setStatus(Level level, const QString& text);

private:
    Level level_;
    SymbolView* symbol_;
    TextBlock* text_;
};

// The disk row's finding: judged on the exact figure, shown rounded; not a number is bad.
Level diskLevel(double freeGB);
QString diskText(double freeGB);

// "Checking this Mac": the heading, the tools row (with "Install…" while they are missing),
// the disk row, and a hint while the tools are missing.
class XPMacChecks : public QWidget {
    Q_OBJECT
public:
    XPMacChecks(bool cltOK, double freeGB, std::function<void()> installCLT, QWidget* parent = nullptr);

    // Shows new findings; the install button and the hint come and go with cltOK.
    void setFindings(bool cltOK, double freeGB);

    bool cltOK() const { return cltOK_; }
    double freeGB() const { return freeGB_; }
    // The items shown, top to bottom: three with the tools installed, four without.
    QList<QWidget*> shownItems() const;
    XPButton* installButton() const { return installButton_; }

private:
    bool cltOK_ = false;
    double freeGB_ = 0;
    XPStatusRow* toolsRow_;
    XPStatusRow* diskRow_;
    XPButton* installButton_;
    TextBlock* hint_;
};

}  // namespace kestrune
