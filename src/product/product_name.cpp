#include "product/product_name.h"

#include <QCoreApplication>
#include <string_view>

#include "engine/base/release.h"

namespace kestrune {

namespace {

// The translators' tools read only a literal; the packaged desktop entry's Name is this message.
constexpr const char* nameSource = QT_TRANSLATE_NOOP("DesktopEntry", "Kestrune Native Installer");
static_assert(std::string_view(nameSource) == release::productName);

}  // namespace

QString productName()
{
    return QCoreApplication::translate("DesktopEntry", nameSource);
}

}  // namespace kestrune
