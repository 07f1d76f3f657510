#pragma once

#include <QString>

class QWidget;

namespace Vtl15 {

// Opens, without waiting, the message window that tells the user a save did not happen: an Ok
// button, the title, the exclamation picture, the first line and, when known, the reason below
// it. The window is a child of parent named objectName and deletes itself when closed. The
// texts come translated from the caller.
void showSaveFailureMessage(QWidget* parent, const QString& objectName, const QString& title,
                            const QString& firstLine, const QString& reason);

} // namespace Vtl15
