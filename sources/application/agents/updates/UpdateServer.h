#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace Updates {

// Every download of the update service gives up when the server sends nothing for this long, so
// that a silent server never holds the thread that asked.
constexpr int kDownloadTimeoutMs = 15000;

// The update server's root URL (plain HTTP, ending in "/"). The environment variable
// VTL_UPDATE_SERVER replaces the built-in address, a test sets its own loopback server with
// setUpdateServerUrl. Thread-safe.
QUrl updateServerUrl();
// An empty URL returns to the environment or the built-in address.
void setUpdateServerUrl(const QUrl& root);
// The root followed by a path relative to it ("Vtl_UPDATES").
QUrl updateServerResource(const QString& path);

} // namespace Updates
