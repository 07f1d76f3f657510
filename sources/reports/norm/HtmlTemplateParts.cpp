#include "HtmlTemplateParts.h"

namespace Reports {
namespace {

constexpr int kMarkerNumberDigits = 2;

} // namespace

QString pageBreakMarker(const char* kind, int number, const QString& height)
{
    return QStringLiteral("<!-- PAGE_BREAK_%1_%2=%3 -->")
        .arg(QLatin1String(kind),
             QStringLiteral("%1").arg(number, kMarkerNumberDigits, 10, QLatin1Char('0')), height);
}

QString infoMarker(int number, const QString& height)
{
    return pageBreakMarker("INFO", number, height);
}

QString liteMarker(int number, const QString& height)
{
    return pageBreakMarker("LITE", number, height);
}

QString sectionStartKey(const QString& name)
{
    return placeholder(name + QStringLiteral("_START"));
}

QString sectionStopKey(const QString& name)
{
    return placeholder(name + QStringLiteral("_STOP"));
}

QString optionalSection(const QString& name, const QString& body)
{
    return sectionStartKey(name) + body + sectionStopKey(name);
}

QString placeholder(const QString& name)
{
    return QStringLiteral("##") + name + QStringLiteral("##");
}

QString lineFeedsAsBreaks(const QString& text)
{
    QString result = text;
    return result.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace Reports
