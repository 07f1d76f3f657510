#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmsSocketAddress.h"
#include "Vtl15IagSingleton.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QStringList>

namespace Vtl15 {

// The time-outs and repeat counts of the TCP links of the R35 family, one table each, and the
// user's list of analyzer socket addresses ("sockets.xml" in the program's settings folder),
// reached through instance(). Every tracker starts with the production values, and every reload
// puts them back; tests lower the waits with setTimeout and keep the counts. Reads and writes may
// come from any thread (they take the tracker's lock).
class Vtl15CctTcpSocketSettingsTracker : public QObject,
                                         public Vtl15IagSingleton<Vtl15CctTcpSocketSettingsTracker>
{
    Q_OBJECT

public:
    enum Timeout : int {
        // Wait for a connection to be established.
        Timeout_Connect = 0,
        // Wait for the socket to become disconnected after a disconnect request.
        Timeout_Disconnect = 1,
        // Pause after a disconnection before anything else.
        Timeout_AfterDisconnect = 2,
        // Each wait for incoming data of an answer.
        Timeout_Answer = 3,
        // Length of one reconnection window after a lost connection.
        Timeout_ReconnectWindow = 4,
        // Least time from the start of one reconnection attempt to the start of the next.
        Timeout_ReconnectAttempt = 5,
        // Sleep step while waiting for the next reconnection attempt.
        Timeout_ReconnectStep = 6
    };
    enum Retry : int {
        // Attempts (the first one included) of a telegram whose answer fails its CRC check.
        Retry_InvalidCrc = 0,
        // Attempts (the first one included) of a telegram whose answer did not come in time.
        Retry_TimedOut = 1
    };

    // listFolder: the folder whose "sockets.xml" is read; empty for the program's settings
    // folder (settingsFolder(), asked at every reload).
    explicit Vtl15CctTcpSocketSettingsTracker(const QString& listFolder = QString());
    ~Vtl15CctTcpSocketSettingsTracker() override = default;

    // Milliseconds; 0 for a key outside the table.
    unsigned int timeout(Timeout key) const;
    // Attempts; 1 for a key outside the table.
    unsigned int retries(Retry key) const;
    void setTimeout(Timeout key, unsigned int milliseconds);
    void setRetries(Retry key, unsigned int count);
    // Put one table back to the production values.
    void resetTimeouts();
    void resetRetries();
    // Puts both tables back to the production values.
    void restoreDefaults();

    // The addresses of the list; a copy of the one at index, or the invalid default address
    // (localhost, port 0) outside the list.
    int addressCount() const;
    Vtl15CmsSocketAddress address(int index) const;
    // Appends the address unless it is not valid (null host or port 0) or already listed (same
    // host and port); each refusal is a warning. True when it entered the list.
    bool addAddress(const Vtl15CmsSocketAddress& address);
    // The address is in the list.
    bool containsAddress(const Vtl15CmsSocketAddress& address) const;
    // Empties the address list and fills it again from the candidate files that exist, in their
    // order, by the rule of addAddress; then puts both tables back to the production values.
    // Never fails as a whole.
    void reload();
    // "sockets.xml" in the list folder, then the program's resource of addresses.
    QStringList addressFiles() const;
    // The folder of the program's settings files, where the user keeps "sockets.xml".
    static QString settingsFolder();

    // The production values.
    static const Vtl15CmgMap<Timeout, unsigned int>& defaultTimeouts();
    static const Vtl15CmgMap<Retry, unsigned int>& defaultRetries();

private:
    // The rule of addAddress over a list.
    static bool addTo(QList<Vtl15CmsSocketAddress>& addresses,
                      const Vtl15CmsSocketAddress& address);

    const QString m_listFolder;
    mutable QMutex m_mutex;
    Vtl15CmgMap<Timeout, unsigned int> m_timeouts;
    Vtl15CmgMap<Retry, unsigned int> m_retries;
    QList<Vtl15CmsSocketAddress> m_addresses;
};

} // namespace Vtl15
