/*
 * Hands device::SetLinkLog a callback that writes each link log line, unquoted, as a warning of
 * lcLink.
 */
#include "shell/LinkLog.h"

#include <QString>
#include <string>

#include "device/Link.h"

namespace zv {

Q_LOGGING_CATEGORY(lcLink, "zv.link")

void RouteLinkLog() {
  device::SetLinkLog([](const std::string& line) { qCWarning(lcLink).noquote() << QString::fromStdString(line); });
}

}  // namespace zv
