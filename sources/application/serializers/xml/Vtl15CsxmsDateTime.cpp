#include "Vtl15CsxmsDateTime.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CmsDateTime.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <array>
#include <limits>

namespace Vtl15 {
namespace {

constexpr quint64 kNanosecondsPerMicrosecond = 1000;
constexpr quint64 kNanosecondsPerMillisecond = 1000 * kNanosecondsPerMicrosecond;
constexpr quint64 kNanosecondsPerSecond = 1000 * kNanosecondsPerMillisecond;

constexpr quint32 kMaxWord = std::numeric_limits<quint16>::max();
constexpr quint32 kMaxByte = std::numeric_limits<quint8>::max();

// The fields in file order, with the widest value each may hold.
struct Field
{
    const char* name;
    quint32 maximum;
};

constexpr std::array<Field, 8> kFields = {{{"Year", kMaxWord},
                                           {"Month", kMaxByte},
                                           {"Day", kMaxByte},
                                           {"Hour", kMaxByte},
                                           {"Minute", kMaxByte},
                                           {"Second", kMaxByte},
                                           {"MSecond", kMaxWord},
                                           {"USecond", kMaxWord}}};

} // namespace

Vtl15CsxmsDateTime::Vtl15CsxmsDateTime(Vtl15CmsDateTime* dateTime, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_dateTime(dateTime)
{
}

QString Vtl15CsxmsDateTime::tagName() const
{
    return QStringLiteral("DateTime");
}

void Vtl15CsxmsDateTime::writeElement(QDomElement& element)
{
    const Vtl15CmsDateTime& t = *m_dateTime;
    const quint64 subSecond = t.nanoseconds() % kNanosecondsPerSecond;
    const bool set = t.Vtl15CmtDateTime::isValid();
    const std::array<quint32, 8> values = {
        set ? quint32(t.year()) : 0u,
        set ? quint32(t.month()) : 0u,
        set ? quint32(t.day()) : 0u,
        set ? quint32(t.hour()) : 0u,
        set ? quint32(t.minute()) : 0u,
        set ? quint32(t.second()) : 0u,
        quint32(subSecond / kNanosecondsPerMillisecond),
        quint32(subSecond % kNanosecondsPerMillisecond / kNanosecondsPerMicrosecond)};
    for (std::size_t i = 0; i < kFields.size(); ++i)
        setTextAttribute(element, QLatin1String(kFields[i].name), intToText(values[i]));
}

Status Vtl15CsxmsDateTime::readElement(const QDomElement& element)
{
    std::array<quint32, 8> values{};
    bool withinWidths = true;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        // A text that is no unsigned 32-bit number reads as 0, as every number of the file does.
        values[i] = textToUInt(textAttribute(element, QLatin1String(kFields[i].name)));
        if (values[i] > kFields[i].maximum)
            withinWidths = false;
    }
    Vtl15CmtDateTime read;
    if (withinWidths)
        read.setDateTime(quint16(values[0]), quint8(values[1]), quint8(values[2]),
                         quint8(values[3]), quint8(values[4]), quint8(values[5]),
                         quint16(values[6]), quint16(values[7]));
    // An unset time stamp is written as zero fields. Fields that form no date and time, or a field
    // beyond its width (never cut to an unrelated date), give the unset time stamp as well, and
    // the element around it is read all the same.
    const bool allZero =
        std::all_of(values.begin(), values.end(), [](quint32 v) { return v == 0; });
    if (!read.isValid() && !allZero) {
        qWarning() << "invalid date time:" << values[0] << values[1] << values[2] << values[3]
                   << values[4] << values[5];
        read = Vtl15CmtDateTime();
    }
    *m_dateTime = read;
    return Status_Ok;
}

} // namespace Vtl15
