#pragma once

#include "Vtl15MessageId.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Vtl15 {

// The filled form of one message of the catalogue: what the general message dialog shows.
struct Message
{
    int id = -1;
    QString title;
    QString icon;
    int buttons = -1; // a Vtl15Cdg::ButtonSet; -1 for an id outside the catalogue
    QStringList lines;
};

// The catalogue of the numbered messages kFirstId to kLastId the application shows to the user,
// translated under the dialog factory's context. Arguments are inserted as plain text (escaped for the
// dialog's rich text); a message whose argument is missing shows its text without it.
class MessageCatalogue
{
public:
    static constexpr int kFirstId = Message_ConfirmSettingsOverwrite;
    static constexpr int kLastId = Message_PinNotStored;
    static constexpr char kContext[] = "Vtl15::Vtl15CagDialogFactory";

    // The message of the id with the caller's arguments; an id outside the catalogue gives an empty
    // message (id -1, no buttons).
    static Message message(int id, const QStringList& arguments = QStringList());
    static QString translate(const char* text, const char* disambiguation = nullptr, int n = -1);
};

} // namespace Vtl15
