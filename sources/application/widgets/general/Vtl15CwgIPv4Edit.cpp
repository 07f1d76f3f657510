/*
 * Spreads an IPv4 address over four line edits and reads it back from their texts. The fields are
 * the only store: no address is kept beside them, so address() reflects what they show at that
 * moment. It leaves the checking to addressOfOctets, which uses no widget and also serves texts
 * from elsewhere.
 */
#include "Vtl15CwgIPv4Edit.h"

#include <QtCore/QDebug>
#include <QtCore/QStringList>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>

namespace Vtl15 {

namespace {

constexpr int kOctets = 4;
constexpr int kFieldWidthPx = 45;
constexpr int kSpacingPx = 3;
constexpr int kOctetMaximum = 255;

} // namespace

Vtl15CwgIPv4Edit::Vtl15CwgIPv4Edit(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(kSpacingPx);
    for (int i = 0; i < kOctets; ++i) {
        auto* field = new QLineEdit();
        field->setFixedWidth(kFieldWidthPx);
        // One validator serves all the fields. As a member it is destroyed before QWidget deletes
        // the fields, its children, so the destructor detaches it first.
        field->setValidator(&m_validator);
        m_layout->addWidget(field);
        connect(field, &QLineEdit::textChanged, this, &Vtl15CwgIPv4Edit::signalChanged);
        m_fields.append(field);
    }
    // The spacer takes the spare width, which keeps the fixed-width fields together at the left.
    m_layout->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
}

Vtl15CwgIPv4Edit::~Vtl15CwgIPv4Edit()
{
    // The fields forget the validator before it goes.
    for (QLineEdit* field : m_fields)
        field->setValidator(nullptr);
}

void Vtl15CwgIPv4Edit::setAddress(const QHostAddress& address)
{
    // Tested before the protocol: a null address is not an IPv4 one either and would end in the
    // warning with the fields still filled.
    if (address.isNull()) {
        clear();
        return;
    }
    if (address.protocol() != QAbstractSocket::IPv4Protocol) {
        qWarning() << "Protocol not supported:" << address.protocol();
        return;
    }
    const QStringList parts = address.toString().split(QLatin1Char('.'));
    if (parts.size() != m_fields.size())
        return;
    for (int i = 0; i < parts.size(); ++i)
        m_fields.at(i)->setText(parts.at(i));
}

QHostAddress Vtl15CwgIPv4Edit::address() const
{
    QStringList octets;
    for (const QLineEdit* field : m_fields)
        octets.append(field->text());
    return addressOfOctets(octets);
}

QHostAddress Vtl15CwgIPv4Edit::addressOfOctets(const QStringList& octets)
{
    constexpr int kOctets = 4;
    if (octets.size() != kOctets)
        return QHostAddress();
    QStringList parts;
    for (const QString& text : octets) {
        bool ok = false;
        const int octet = text.toInt(&ok, 10);
        if (!ok || octet < 0 || octet > kOctetMaximum)
            return QHostAddress();
        // Written back from the number, so "007" reaches the address parser as "7".
        parts.append(QString::number(octet));
    }
    QHostAddress result;
    if (!result.setAddress(parts.join(QLatin1Char('.'))))
        return QHostAddress();
    return result;
}

void Vtl15CwgIPv4Edit::clear()
{
    // One signal comes for each field that was not empty, and address() is null from the first of
    // them on.
    for (QLineEdit* field : m_fields)
        field->clear();
}

} // namespace Vtl15
