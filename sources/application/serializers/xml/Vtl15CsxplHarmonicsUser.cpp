/*
 * Converts one wire's harmonics settings to attributes and back, using two tables that pair
 * measure codes with attribute names. Reading goes through the model's setters one by one on the
 * live object, without a fresh copy, so values change as they are read. Measure visibilities and
 * colours fall back to the value already held, while the other attributes pass their text to the
 * converter even when absent.
 */
#include "Vtl15CsxplHarmonicsUser.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CplHarmonicsUser.h"

#include <array>

namespace Vtl15 {
namespace {

// Measure types of the harmonics view and their attributes, by code. The active and reactive
// power harmonics (18, 19) have a colour only.
struct MeasureAttribute
{
    // Key handed to the model's visibility and colour accessors.
    int measureType;
    // Plain Latin-1 text, turned into a QString at each use.
    const char* name;
};

// A row added here is both written and read without further code. The array size must grow with
// it, and a size above the number of rows would leave entries with a null name.
constexpr std::array<MeasureAttribute, 7> kVisibilities{{
    {9, "Cos_visibility"},
    {15, "U_visibility"},
    {16, "I_visibility"},
    {17, "Phi_visibility"},
    {24, "K_visibility"},
    {224, "PhiVoltage_visibility"},
    {225, "PhiCurrent_visibility"},
}};

constexpr std::array<MeasureAttribute, 9> kColors{{
    {9, "Cos_color"},
    {15, "U_color"},
    {16, "I_color"},
    {17, "Phi_color"},
    {18, "P_color"},
    {19, "Q_color"},
    {24, "K_color"},
    {224, "PhiVoltage_color"},
    {225, "PhiCurrent_color"},
}};

// Positions of the voltage and current scales in the model's scale accessors.
constexpr int kVoltageScaleIndex = 0;
constexpr int kCurrentScaleIndex = 1;

// XML names are case-sensitive: this element uses "U_Scale" and "Activity", whereas
// InterharmonicsUser uses "U_scale" and "activity". Aligning the spelling would make existing
// settings unreadable.
const QString kVoltageScale = QStringLiteral("U_Scale");
const QString kCurrentScale = QStringLiteral("I_Scale");
const QString kActivity = QStringLiteral("Activity");
const QString kUnit = QStringLiteral("Unit");
const QString kMode3d = QStringLiteral("Mode3d");
const QString kBackground = QStringLiteral("background");
const QString kGrid = QStringLiteral("grid");

// The attribute's text; the given text when the attribute is absent.
QString textOr(const QDomElement& element, const char* name, const QString& absent)
{
    // The fallback applies only to a missing attribute; one that is present but empty is returned
    // as empty text.
    return xmlCarriedText(element.attribute(QString::fromLatin1(name), absent));
}

// A unit without an entry in the model's name table is written under the name of Unit_Native.
QString unitToText(int unit)
{
    const auto& names = Vtl15CplHarmonicsUser::unitNames();
    const auto row = names.constFind(static_cast<Vtl15CplHarmonicsUser::Unit>(unit));
    return row != names.constEnd() ? row.value() : names.value(Vtl15CplHarmonicsUser::Unit_Native);
}

// Searches the name table backwards from value to key, with an exact, case-sensitive match. A text
// that matches no name gives Unit_Native.
int textToUnit(const QString& text)
{
    const auto& names = Vtl15CplHarmonicsUser::unitNames();
    for (auto row = names.constBegin(); row != names.constEnd(); ++row) {
        if (row.value() == text)
            return row.key();
    }
    return Vtl15CplHarmonicsUser::Unit_Native;
}

} // namespace

Vtl15CsxplHarmonicsUser::Vtl15CsxplHarmonicsUser(Vtl15CplHarmonicsUser* user, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_user(user)
{
}

QString Vtl15CsxplHarmonicsUser::tagName() const
{
    return QStringLiteral("HarmonicsUser");
}

void Vtl15CsxplHarmonicsUser::writeElement(QDomElement& element)
{
    for (const MeasureAttribute& row : kVisibilities) {
        setTextAttribute(element, QString::fromLatin1(row.name),
                         boolToText(m_user->isMeasureVisible(row.measureType)));
    }
    // Scales use the on/off texts and the other switches the boolean texts, so readElement has to
    // pair each attribute with the matching converter.
    setTextAttribute(element, kVoltageScale, onOffToText(m_user->scale(kVoltageScaleIndex)));
    setTextAttribute(element, kCurrentScale, onOffToText(m_user->scale(kCurrentScaleIndex)));
    setTextAttribute(element, kActivity, boolToText(m_user->activity()));
    setTextAttribute(element, kUnit, unitToText(m_user->unit()));
    setTextAttribute(element, kMode3d, boolToText(m_user->mode3d()));
    for (const MeasureAttribute& row : kColors) {
        setTextAttribute(element, QString::fromLatin1(row.name),
                         colorToText(m_user->measureColor(row.measureType)));
    }
    setTextAttribute(element, kBackground, colorToText(m_user->background()));
    setTextAttribute(element, kGrid, colorToText(m_user->grid()));
}

Status Vtl15CsxplHarmonicsUser::readElement(const QDomElement& element)
{
    for (const MeasureAttribute& row : kVisibilities) {
        // The current value is turned into text first, so that an absent attribute takes the same
        // conversion path as a present one. If measure 24 is visible and "K_visibility" is
        // missing, the text for true is read back and it stays visible.
        const QString held = boolToText(m_user->isMeasureVisible(row.measureType));
        m_user->setMeasureVisible(textToBool(textOr(element, row.name, held)), row.measureType);
    }
    // setScale takes a number, so on is stored as 1 and off as 0.
    m_user->setScale(textToOnOff(textAttribute(element, kVoltageScale)) ? 1 : 0,
                     kVoltageScaleIndex);
    m_user->setScale(textToOnOff(textAttribute(element, kCurrentScale)) ? 1 : 0,
                     kCurrentScaleIndex);
    // No held value is passed from here to the mode, so a missing attribute overwrites the setting
    // with whatever the converter makes of the missing text.
    m_user->setActivity(textToBool(textAttribute(element, kActivity)));
    m_user->setUnit(textToUnit(textAttribute(element, kUnit)));
    m_user->setMode3d(textToBool(textAttribute(element, kMode3d)));
    for (const MeasureAttribute& row : kColors) {
        // Same fallback as for the visibilities, here over all nine colour rows, including 18 and
        // 19.
        const QString held = colorToText(m_user->measureColor(row.measureType));
        m_user->setMeasureColor(textToColor(textOr(element, row.name, held)), row.measureType);
    }
    m_user->setBackground(textToColor(textAttribute(element, kBackground)));
    m_user->setGrid(textToColor(textAttribute(element, kGrid)));
    // No text is refused, so callers get Status_Ok even when values fell back.
    return Status_Ok;
}

} // namespace Vtl15
