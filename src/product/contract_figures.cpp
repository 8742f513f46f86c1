#include "product/contract_figures.h"

#include <QCoreApplication>
#include <QLocale>

#include "engine/build/builder_contract.h"

namespace kestrune {

namespace {

QString said(const char* text)
{
    return QCoreApplication::translate("ContractFigures", text);
}

// The shortest figure that reads back as the value (4 as "4", 0.8 as "0.8"), in the language's
// own decimal sign.
QString figure(double value)
{
    return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

QString neededSpaceText()
{
    return said(QT_TRANSLATE_NOOP("ContractFigures", "about %1 GB")).arg(figure(contract::neededFreeGB));
}

QString buildDurationText()
{
    return said(QT_TRANSLATE_NOOP("ContractFigures", "%1 to %2 minutes"))
        .arg(
            QLocale().toString(contract::buildMinutesFewest), QLocale().toString(contract::buildMinutesMost));
}

QString buildToolsSizeText()
{
    return said(QT_TRANSLATE_NOOP("ContractFigures", "about %1 GB")).arg(figure(contract::buildToolsGB));
}

QString movieToolSizeText()
{
    return said(QT_TRANSLATE_NOOP("ContractFigures", "about %1 MB"))
        .arg(QLocale().toString(contract::movieToolMB));
}

QString buildToolsText()
{
    // The names stay as they are; only the list's joining words are the language's.
    static_assert(contract::buildTools.size() == 3);
    const auto name = [](std::string_view tool) {
        return QString::fromUtf8(tool.data(), qsizetype(tool.size()));
    };
    return said(QT_TRANSLATE_NOOP("ContractFigures", "%1, %2 and %3"))
        .arg(name(contract::buildTools[0]), name(contract::buildTools[1]), name(contract::buildTools[2]));
}

}  // namespace kestrune
