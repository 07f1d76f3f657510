/*
 * Builds a message window on the heap and opens it without blocking the caller.
 */
#include "SaveFailureMessage.h"

#include "Vtl15Cdg.h"

#include <QStringList>

namespace Vtl15 {

void showSaveFailureMessage(QWidget* parent, const QString& objectName, const QString& title,
                            const QString& firstLine, const QString& reason)
{
    auto* message = new Vtl15Cdg(parent);
    message->setObjectName(objectName);
    // Without this attribute each closed message would live on until its parent is destroyed.
    message->setAttribute(Qt::WA_DeleteOnClose);
    QStringList lines{firstLine};
    if (!reason.isEmpty())
        lines << reason;
    // Iterating by reference escapes the lines in place: "R&D" becomes "R&amp;D".
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    message->setContent(Vtl15Cdg::ButtonSet_Ok, title,
                        QStringLiteral(":/pixmaps/dialogs/generals/graphs/dialog_exclamation.png"),
                        lines);
    message->open();
}

} // namespace Vtl15
