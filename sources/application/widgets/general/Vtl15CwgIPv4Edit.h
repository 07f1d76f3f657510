#pragma once

#include "Vtl15CevIp4Validator.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtNetwork/QHostAddress>
#include <QtWidgets/QWidget>

class QHBoxLayout;
class QLineEdit;

namespace Vtl15 {

// An IPv4 address editor: four small fields for the decimal octets, each taking only a number
// from 0 to 255, read and written as a QHostAddress. GUI thread.
class Vtl15CwgIPv4Edit : public QWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgIPv4Edit(QWidget* parent = nullptr);
    ~Vtl15CwgIPv4Edit() override;

    // A null address empties the fields; an address of another protocol is refused with a
    // warning and leaves them.
    void setAddress(const QHostAddress& address);
    // Null while a field is empty; every field counts as the decimal number it shows.
    QHostAddress address() const;
    // The address of four octet texts, each read as the decimal number it shows (the address
    // parser would take a leading zero for an octal number, "010" for 8); null when a text is
    // not a number from 0 to 255 or there are not four.
    static QHostAddress addressOfOctets(const QStringList& octets);
    void clear();

signals:
    // Every change of a field's text, by the user or by code.
    void signalChanged();

private:
    QHBoxLayout* m_layout = nullptr;
    QList<QLineEdit*> m_fields;
    Vtl15CevIp4Validator m_validator;
};

} // namespace Vtl15
