#pragma once
// The link's log: the lines of device::SetLinkLog as warnings of the logging category "zv.link".

#include <QLoggingCategory>

namespace zv {

Q_DECLARE_LOGGING_CATEGORY(lcLink)

// Routes the link's log lines (a stale answer dropped, ...) to qCWarning(lcLink).
void RouteLinkLog();

}  // namespace zv
