#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>

class QWidget;

namespace Vtl15 {

// Asks the user whether to install the announced program version. No (or closing) stores the
// version as the one to skip when "don't ask again" is checked, else clears that choice, and
// saves the user configuration. Yes downloads, checks and starts the installer; when it started,
// the program ends (true), otherwise the failure message is shown. GUI thread.
bool offerNewVersion(QWidget* window, const QString& version, const QUrl& installerUrl,
                     const QByteArray& installerMd5);

// Starts the start-up update checks on a worker owned by the window, as the program
// configuration asks; a newer program version is offered when the check finds one.
void startStartupUpdateCheck(QWidget* window);

} // namespace Vtl15
