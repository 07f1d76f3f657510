#pragma once

class QCoreApplication;

namespace Vtl15 {
namespace SemiFunctionalTestingSpace {

// The plot run of the scripted checks ("sft"): on the analysis screen it shows the
// measurements, selects the table's first two quantity columns (voltage and frequency of a
// recording) by their headers and opens their time plot. The program keeps running. GUI thread.
class DefaultChartLoader
{
public:
    explicit DefaultChartLoader(QCoreApplication* application);

    void goToVoltageAndFrequencyPlot();

private:
    QCoreApplication* m_application = nullptr;
};

} // namespace SemiFunctionalTestingSpace
} // namespace Vtl15
