#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdbGsmSettings.h"

#include <QtCore/QList>
#include <QtNetwork/QHostAddress>

class QLineEdit;
class QShowEvent;

namespace Vtl15 {

class Vtl15CevIp4Validator;
class Vtl15CevPortValidator;
class Vtl15CevStringLengthValidator;

// The page of the analyzer database window that shows and edits the GSM settings of an analyzer:
// the IPv4 address and port under which it is reached over GSM, and the APN, user name and
// password of its modem's data connection. Offline only the address and port (for the database
// entry) can be edited; online the address, APN, user name and password (for the analyzer). The
// page stores and sends nothing; it validates and signals acceptance. GUI thread.
class Vtl15CdbGsmSettings : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdbGsmSettings(QWidget* parent = nullptr);
    ~Vtl15CdbGsmSettings() override;

    void setOffline(bool offline);
    bool isOffline() const { return m_offline; }
    // Fills the address, port, APN and user name; the password field keeps its text.
    void setValues(const QHostAddress& address, quint16 port, const QString& apn,
                   const QString& user);
    // Null when the four address fields do not make an address.
    QHostAddress address() const;
    // 0 when the port field is empty or no number.
    quint16 port() const;
    QString apn() const;
    QString user() const;
    QString password() const;
    void clearAddress();
    void clearAll();
    // An address, and online an APN as well.
    bool isInputValid() const;

    void retranslate() override;

signals:
    void signalAccept();
    void signalReject();
    void signalChangeGsmPin();

public slots:
    void slotUpdateIP();
    void slotUpdateButtons();
    void slotAccept();
    void slotReject();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void dropInvalidText(QLineEdit* field);

    Vtl15CevIp4Validator* m_ipValidator = nullptr;
    Vtl15CevPortValidator* m_portValidator = nullptr;
    Vtl15CevStringLengthValidator* m_apnValidator = nullptr;
    Vtl15CevStringLengthValidator* m_userValidator = nullptr;
    Vtl15CevStringLengthValidator* m_passwordValidator = nullptr;
    bool m_offline = false;
    Ui_Vtl15CdbGsmSettings m_ui{};
    // The address fields in their order: four for IPv4, the other four kept hidden.
    QList<QLineEdit*> m_ip;
};

} // namespace Vtl15
