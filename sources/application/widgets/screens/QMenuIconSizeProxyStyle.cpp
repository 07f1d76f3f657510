/*
 * Answers the small-icon size with the fixed menu icon size and passes other metrics on to the
 * wrapped style, so the rest keeps its usual look.
 */
#include "QMenuIconSizeProxyStyle.h"

namespace Vtl15 {

QMenuIconSizeProxyStyle::QMenuIconSizeProxyStyle()
    : QProxyStyle(static_cast<QStyle*>(nullptr))
{
}

int QMenuIconSizeProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                         const QWidget* widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return kMenuIconSizePx;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace Vtl15
