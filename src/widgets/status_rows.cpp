#include "widgets/status_rows.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cstdio>

#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/text_block.h"
#include "widgets/xp_button.h"

namespace kestrune {

namespace {

// Symbols stand at the size of the text around them, as symbol images do.
constexpr double symbolSizeInRows = 13;

}  // namespace

Symbol levelSymbol(Level level)
{
    switch (level) {
    case Level::ok:
        return Symbol::checkmarkCircleFill;
    case Level::bad:
        return Symbol::xmarkCircleFill;
    case Level::warn:
        return Symbol::exclamationmarkCircleFill;
    case Level::info:
        return Symbol::infoCircleFill;
    }
    return Symbol::infoCircleFill;
}

QColor levelColor(Level level)
{
    switch (level) {
    case Level::ok:
        return colorFromHex(0x21A121);
    case Level::bad:
        return colorFromHex(0xC8381A);
    case Level::warn:
        return colorFromHex(0xE08A00);
    case Level::info:
        return colorFromHex(0x8A8A8A);
    }
    return colorFromHex(0x8A8A8A);
}

// ---- XPStatusRow ----

XPStatusRow::XPStatusRow(Level level, const QString& text, QWidget* action, QWidget* parent)
    : QWidget(parent),
      level_(level)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    symbol_ = new SymbolView(levelSymbol(level), symbolSizeInRows, levelColor(level), this);
    text_ = new TextBlock(text, tahoma(), fixed::black, this);
    row->addWidget(symbol_, 0, Qt::AlignVCenter);
    row->addWidget(text_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    if (action) row->addWidget(action, 0, Qt::AlignVCenter);
}

QString XPStatusRow::text() const
{
    return text_->text();
}

void XPStatusRow::setStatus(Level level, const QString& text)
{
    level_ = level;
    symbol_->setSymbol(levelSymbol(level), levelColor(level));
    if (text != text_->text()) text_->setText(text);
}

// ---- XPMacChecks ----

Level diskLevel(double freeGB)
{
    return freeGB >= 4.0 ? Level::ok : Level::bad;
}

QString diskText(double freeGB)
{
    // The C library's formatting, as printf rounds (halves to even), not Qt's.
    char text[96];
    std::snprintf(text, sizeof text, "Free disk space: %.0f GB (about 4 GB are needed).", freeGB);
    return QString::fromUtf8(text);
}

XPMacChecks::XPMacChecks(bool cltOK, double freeGB, std::function<void()> installCLT, QWidget* parent)
    : QWidget(parent)
{
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(9);
    const QString heading = QCoreApplication::translate("XPMacChecks", "Checking this Mac");
    stack->addWidget(new TextBlock(heading, tahoma(11, true), fixed::black, this));
    installButton_ = new XPButton(QStringLiteral("Install\u2026"), false, std::move(installCLT));
    toolsRow_ = new XPStatusRow(Level::ok, {}, installButton_, this);
    diskRow_ = new XPStatusRow(Level::ok, {}, nullptr, this);
    // Translatable texts are keyed by themselves.
    hint_ = new TextBlock(QCoreApplication::translate("XPMacChecks",
                              "Click Install\u2026, follow Apple's window (about 10 minutes), "
                              "then come back here. This page notices by itself."),
        tahoma(), colorFromHex(0x555555), this);
    stack->addWidget(toolsRow_);
    stack->addWidget(diskRow_);
    stack->addWidget(hint_);
    setFindings(cltOK, freeGB);
}

void XPMacChecks::setFindings(bool cltOK, double freeGB)
{
    cltOK_ = cltOK;
    freeGB_ = freeGB;
    if (cltOK)
        toolsRow_->setStatus(Level::ok, QStringLiteral("Apple Command Line Tools are installed."));
    else
        toolsRow_->setStatus(Level::bad,
            QStringLiteral("Apple Command Line Tools are missing. "
                           "They are free and need no Apple ID."));
    // A hidden widget takes no room in the layout, so no gap is left where it was.
    installButton_->setVisible(!cltOK);
    hint_->setVisible(!cltOK);
    diskRow_->setStatus(diskLevel(freeGB), diskText(freeGB));
}

QList<QWidget*> XPMacChecks::shownItems() const
{
    QList<QWidget*> items;
    for (int i = 0; i < layout()->count(); ++i)
        if (QWidget* item = layout()->itemAt(i)->widget(); item && !item->isHidden()) items.append(item);
    return items;
}

}  // namespace kestrune
