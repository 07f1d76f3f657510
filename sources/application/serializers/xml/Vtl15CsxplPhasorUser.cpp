#include "Vtl15CsxplPhasorUser.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CplPhasorUser.h"

#include <array>

namespace Vtl15 {
namespace {

// The phasor quantities, by index: U, I, P, T. The T quantity came later: a file without it
// shows T, in opaque green.
struct Quantity
{
    const char* visibility;
    const char* color;
    const char* absentVisibility;
    const char* absentColor;
};

constexpr std::array<Quantity, 4> kQuantities{{
    {"U_visibility", "U_color", "", ""},
    {"I_visibility", "I_color", "", ""},
    {"P_visibility", "P_color", "", ""},
    {"T_visibility", "T_color", "TRUE", "00ff00ff"},
}};

const QString kAngle = QStringLiteral("angle");
const QString kBackground = QStringLiteral("background");
const QString kGrid = QStringLiteral("grid");

// The attribute's text; the given text when it is absent or empty.
QString textOr(const QDomElement& element, const char* name, const char* absent)
{
    const QString text = textAttribute(element, QString::fromLatin1(name));
    return text.isEmpty() ? QString::fromLatin1(absent) : text;
}

} // namespace

Vtl15CsxplPhasorUser::Vtl15CsxplPhasorUser(Vtl15CplPhasorUser* user, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_user(user)
{
}

QString Vtl15CsxplPhasorUser::tagName() const
{
    return QStringLiteral("PhasorUser");
}

void Vtl15CsxplPhasorUser::writeElement(QDomElement& element)
{
    for (std::size_t i = 0; i < kQuantities.size(); ++i) {
        setTextAttribute(element, QString::fromLatin1(kQuantities[i].visibility),
                         boolToText(m_user->isVisible(int(i))));
    }
    for (std::size_t i = 0; i < kQuantities.size(); ++i) {
        setTextAttribute(element, QString::fromLatin1(kQuantities[i].color),
                         colorToText(m_user->color(int(i))));
    }
    setTextAttribute(element, kAngle, intToText(m_user->angle()));
    setTextAttribute(element, kBackground, colorToText(m_user->background()));
    setTextAttribute(element, kGrid, colorToText(m_user->grid()));
}

Status Vtl15CsxplPhasorUser::readElement(const QDomElement& element)
{
    // An angle that is no unsigned 32-bit decimal reads as 0.
    const quint32 angle = textToUInt(textAttribute(element, kAngle));
    for (std::size_t i = 0; i < kQuantities.size(); ++i) {
        const Quantity& quantity = kQuantities[i];
        m_user->setVisible(
            textToBool(textOr(element, quantity.visibility, quantity.absentVisibility)), int(i));
    }
    for (std::size_t i = 0; i < kQuantities.size(); ++i) {
        const Quantity& quantity = kQuantities[i];
        m_user->setColor(textToColor(textOr(element, quantity.color, quantity.absentColor)),
                         int(i));
    }
    // The model keeps the angle within 0 to 359 degrees.
    m_user->setAngle(angle);
    m_user->setBackground(textToColor(textAttribute(element, kBackground)));
    m_user->setGrid(textToColor(textAttribute(element, kGrid)));
    return Status_Ok;
}

} // namespace Vtl15
