#include "ScanRefusal.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

namespace Vtl15 {

namespace {

constexpr char kContext[] = "Vtl15::ScanRefusal";

struct ReasonRow
{
    ScanRefusal::Reason reason;
    const char* text;
};

// %1 the folder or port, %2 the model, %3 the serial number, %4 the detail.
constexpr ReasonRow kReasonTexts[] = {
    {ScanRefusal::Reason_IdentificationUnreadable,
     QT_TRANSLATE_NOOP("Vtl15::ScanRefusal",
                       "%1 is not an analyzer's card: its identification file (%4 bytes) is not "
                       "one an analyzer writes.")},
    {ScanRefusal::Reason_SerialRefused,
     QT_TRANSLATE_NOOP("Vtl15::ScanRefusal",
                       "%1: the %2 with serial number %3 is not offered: %3 is not a serial "
                       "number of this model (%4).")},
    {ScanRefusal::Reason_CardFileMissing,
     QT_TRANSLATE_NOOP("Vtl15::ScanRefusal",
                       "%1: the card of the %2 with serial number %3 is not offered: its file "
                       "%4 is missing.")},
};

const char* reasonText(ScanRefusal::Reason reason)
{
    for (const ReasonRow& row : kReasonTexts) {
        if (row.reason == reason)
            return row.text;
    }
    return kReasonTexts[0].text;
}

// The pattern with %1 to %4 replaced in one pass, so that a folder name holding "%2" stays as
// it is.
QString filled(const QString& pattern, const QStringList& values)
{
    QString text;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            const int n = pattern.at(i + 1).digitValue();
            if (n >= 1 && n <= values.size()) {
                text += values.at(n - 1);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace

QString ScanRefusal::key() const
{
    // The rules a serial number failed are gathered from several models: not part of the place's
    // refusal.
    return QString::number(int(reason)) + QLatin1Char('|') + location + QLatin1Char('|') + serial
        + QLatin1Char('|') + (reason == Reason_SerialRefused ? QString() : detail);
}

QString ScanRefusal::englishText() const
{
    return filled(QString::fromLatin1(reasonText(reason)), {location, model, serial, detail});
}

QString ScanRefusal::text() const
{
    return filled(QCoreApplication::translate(kContext, reasonText(reason)),
                  {location, model, serial, detail});
}

} // namespace Vtl15
