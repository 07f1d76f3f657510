#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Vtl15 {

// Why a scan did not offer what it found: a folder that looks like an analyzer's card but is
// none, or an analyzer (on a port or a card) that its model refuses. Built by the transports on
// the scanning thread, shown by the connection dialog and written to the log once per scan
// result. A plain value: copied across threads.
struct ScanRefusal
{
    // Stored with the value only, never written to a file: the order is free.
    enum Reason : int {
        // The identification file at the card's root cannot be decoded, or decoded it is not
        // laid out as the model's (another size). detail: the file's size in bytes.
        Reason_IdentificationUnreadable = 0,
        // The model's validator refuses the serial number. detail: the serial number patterns.
        Reason_SerialRefused = 1,
        // A file the connection needs is missing from the card. detail: its path below the root.
        Reason_CardFileMissing = 2,
    };

    Reason reason = Reason_IdentificationUnreadable;
    // The module of the transport that refused; several models may refuse the same folder for
    // the same reason (key leaves the module out).
    QString module;
    // The card folder or the port.
    QString location;
    // The analyzer's model name and serial number as the analyzer gave them; empty when the
    // folder is no analyzer's.
    QString model;
    QString serial;
    QString detail;

    // The same refusal of the same place, whichever model found it.
    QString key() const;
    // The sentence in the program's fixed English (the log).
    QString englishText() const;
    // The same sentence in the user's language (the connection dialog).
    QString text() const;

    friend bool operator==(const ScanRefusal& a, const ScanRefusal& b)
    {
        return a.key() == b.key();
    }
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::ScanRefusal)
