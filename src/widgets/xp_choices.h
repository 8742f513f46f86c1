// The small choice and navigation controls: radio buttons, check boxes and links.
#pragma once

#include <QUrl>
#include <functional>

#include "widgets/pressable.h"

namespace kestrune {

// A radio button with its label. It shows the state its creator gives it and reports clicks;
// the creator decides which radio button of a group is on and calls setOn.
class XPRadio : public XPPressable {
    Q_OBJECT
public:
    XPRadio(const QString& title, bool on, std::function<void()> action, QWidget* parent = nullptr);

    bool on() const { return on_; }
    void setOn(bool on);

    QSize sizeHint() const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::RadioButton; }
    std::optional<bool> accessibleChecked() const override { return on_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool on_;
};

// A check box bound both ways to a flag its creator owns: it reads the flag on every redraw
// and a click writes back its negation. A locked check box shows the flag but never changes it.
class XPCheck : public XPPressable {
    Q_OBJECT
public:
    struct Binding {
        std::function<bool()> get;
        std::function<void(bool)> set;
    };

    XPCheck(const QString& title, Binding on, bool locked = false, QWidget* parent = nullptr);

    bool on() const { return binding_.get(); }
    bool locked() const { return locked_; }
    void setLocked(bool locked);

    QSize sizeHint() const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::CheckBox; }
    std::optional<bool> accessibleChecked() const override { return on(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void toggle();
    Binding binding_;
    bool locked_;
};

// Underlined blue text that opens a web address with the desktop's browser.
// Where xpStatic holds it is plain text: same look, no pointer, no action.
class XPLink : public XPPressable {
    Q_OBJECT
public:
    XPLink(const QUrl& url, const QString& text, double size = 11, QWidget* parent = nullptr);

    const QUrl& url() const { return url_; }
    double textSize() const { return size_; }
    void setTextSize(double size);
    bool isStatic() const;
    // Who opens the address on a click; the desktop's browser through Qt when unset.
    void setOpener(std::function<void(const QUrl&)> opener);

    QSize sizeHint() const override;
    QAccessible::Role accessibleRole() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void open();
    QUrl url_;
    double size_;
    std::function<void(const QUrl&)> opener_;
};

}  // namespace kestrune
