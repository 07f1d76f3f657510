/*
 * Converts one wire's interharmonics settings to attributes and back, with separate voltage and
 * current values for visibility, colour and scale. Unlike the harmonics counterpart, it needs no
 * measure table and never falls back to a value already held. Reading sets the values one after
 * another on the model it was given, so a caller that wants all or nothing has to pass a copy, as
 * Vtl15CsxplLiveMode does.
 */
#include "Vtl15CsxplInterharmonicsUser.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CplInterharmonicsUser.h"

namespace Vtl15 {
namespace {

// These names are the stored format and are matched with their exact case, so renaming one makes
// existing values read as absent.
const QString kVoltageVisibility = QStringLiteral("U_visibility");
const QString kCurrentVisibility = QStringLiteral("I_visibility");
const QString kVoltageColor = QStringLiteral("U_color");
const QString kCurrentColor = QStringLiteral("I_color");
const QString kVoltageScale = QStringLiteral("U_scale");
const QString kCurrentScale = QStringLiteral("I_scale");
const QString kActivity = QStringLiteral("activity");
const QString kBackground = QStringLiteral("background");
const QString kGrid = QStringLiteral("grid");

} // namespace

Vtl15CsxplInterharmonicsUser::Vtl15CsxplInterharmonicsUser(Vtl15CplInterharmonicsUser* user,
                                                           QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_user(user)
{
}

QString Vtl15CsxplInterharmonicsUser::tagName() const
{
    return QStringLiteral("InterharmonicsUser");
}

void Vtl15CsxplInterharmonicsUser::writeElement(QDomElement& element)
{
    using User = Vtl15CplInterharmonicsUser;
    // Index_Voltage and Index_Current select the half of the model that belongs to the "U_" and
    // "I_" attributes. The reader must use the same pairing, or the two would swap on a round
    // trip.
    setTextAttribute(element, kVoltageVisibility,
                     boolToText(m_user->isVisible(User::Index_Voltage)));
    setTextAttribute(element, kCurrentVisibility,
                     boolToText(m_user->isVisible(User::Index_Current)));
    setTextAttribute(element, kVoltageColor, colorToText(m_user->color(User::Index_Voltage)));
    setTextAttribute(element, kCurrentColor, colorToText(m_user->color(User::Index_Current)));
    // The scale is written as an on/off text, not as its number.
    setTextAttribute(element, kVoltageScale, onOffToText(m_user->scale(User::Index_Voltage)));
    setTextAttribute(element, kCurrentScale, onOffToText(m_user->scale(User::Index_Current)));
    setTextAttribute(element, kActivity, boolToText(m_user->activity()));
    setTextAttribute(element, kBackground, colorToText(m_user->background()));
    setTextAttribute(element, kGrid, colorToText(m_user->grid()));
}

Status Vtl15CsxplInterharmonicsUser::readElement(const QDomElement& element)
{
    using User = Vtl15CplInterharmonicsUser;
    // The setters take the value first and the index second.
    m_user->setVisible(textToBool(textAttribute(element, kVoltageVisibility)), User::Index_Voltage);
    m_user->setVisible(textToBool(textAttribute(element, kCurrentVisibility)), User::Index_Current);
    m_user->setColor(textToColor(textAttribute(element, kVoltageColor)), User::Index_Voltage);
    m_user->setColor(textToColor(textAttribute(element, kCurrentColor)), User::Index_Current);
    // The on/off text becomes 1 or 0 before it is stored, the reverse of the conversion in
    // writeElement.
    m_user->setScale(textToOnOff(textAttribute(element, kVoltageScale)) ? 1 : 0,
                     User::Index_Voltage);
    m_user->setScale(textToOnOff(textAttribute(element, kCurrentScale)) ? 1 : 0,
                     User::Index_Current);
    // Activity, background and grid belong to the wire as a whole, so they take no index.
    m_user->setActivity(textToBool(textAttribute(element, kActivity)));
    m_user->setBackground(textToColor(textAttribute(element, kBackground)));
    m_user->setGrid(textToColor(textAttribute(element, kGrid)));
    // Unreadable texts are left to the converters, so this codec itself never reports a failure.
    return Status_Ok;
}

} // namespace Vtl15
