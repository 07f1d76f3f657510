#pragma once

#include "Vtl15Iws.h"

namespace Vtl15 {

// A report window; signalTitleChanged() tells the main window's Window menu of a new title.
class Vtl15CwsReport : public Vtl15Iws
{
    Q_OBJECT

public:
    explicit Vtl15CwsReport(QWidget* parent = nullptr);
    ~Vtl15CwsReport() override = default;

    void setReportTitle(const QString& title);
    void retranslate() override { }

signals:
    void signalTitleChanged();
};

} // namespace Vtl15
