#include "app/services.h"

#include <QDBusConnection>

#include "platform/clipboard_pasteboard.h"
#include "platform/desktop_workspace.h"
#include "platform/logind_keep_awake.h"

namespace kestrune {

DesktopServices::DesktopServices()
    : keepAwake_(std::make_unique<LogindKeepAwake>(QDBusConnection::systemBus())),
      workspace_(std::make_unique<DesktopWorkspace>()),
      pasteboard_(std::make_unique<ClipboardPasteboard>())
{
}

DesktopServices::~DesktopServices() = default;

}  // namespace kestrune
