// The choice of the game source: the installer file or game folder (chosen, or dropped on the
// window), or the game already on this machine when there is one.
#pragma once

#include "wizard/page_widget.h"

namespace kestrune {

class FilledPanel;
class XPButton;
class XPRadio;

// One line of text shortened in its middle with an ellipsis when it does not fit.
class MiddleElidedLine : public QWidget {
    Q_OBJECT
public:
    MiddleElidedLine(const QFont& font, QWidget* parent = nullptr);
    void setText(const QString& text, const QColor& colour);
    const QString& text() const { return text_; }
    const QColor& colour() const { return colour_; }
    // What fits in the width the line has now.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font_;
    QString text_;
    QColor colour_;
};

class SelectPage : public PageWidget {
    Q_OBJECT
public:
    SelectPage(WizardState& state, const PageServices& services, QWidget* parent = nullptr);
    void refresh() override;

    // Present only while a game is already on this machine.
    XPRadio* existingRadio() const { return existing_; }
    XPRadio* chosenRadio() const { return chosen_; }
    MiddleElidedLine* pathLine() const { return pathLine_; }
    FilledPanel* pathRow() const { return pathRow_; }
    XPButton* browseButton() const { return browse_; }

private:
    XPRadio* existing_;
    XPRadio* chosen_;
    FilledPanel* pathRow_;
    MiddleElidedLine* pathLine_;
    XPButton* browse_;
};

}  // namespace kestrune
