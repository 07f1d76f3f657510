#pragma once

#include <QtWidgets/QProxyStyle>

namespace Vtl15 {

// The style of the main window's menu bar on high-definition displays: the application style with
// menu icons (the small-icon size) of kMenuIconSizePx, so that the large icon set is not shrunk to
// the standard menu size. GUI thread.
class QMenuIconSizeProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int kMenuIconSizePx = 32;

    // No base style: wraps the application style.
    QMenuIconSizeProxyStyle();
    ~QMenuIconSizeProxyStyle() override = default;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace Vtl15
