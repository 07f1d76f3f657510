#pragma once

#include "Vtl15IwvSettings.h"

namespace Vtl15 {

class Vtl15CpsAggregate;
class Vtl15CpsEvent;
class Vtl15CpsMeasurementPoint;

// Base of the recording-configuration pages whose layout depends on whether the analyzer model
// records power in four quadrants (energy, power coefficients). It picks the layout from the
// model of the current point and switches it whenever the locally edited or the analyzer's
// document changes; the layouts themselves and what they do to the document are the derived
// page's. GUI thread.
class Vtl15IwvSettings4Q : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    explicit Vtl15IwvSettings4Q(QWidget* parent = nullptr);
    ~Vtl15IwvSettings4Q() override = default;

    // Whether the current point of the page's own document is for a four-quadrant model.
    bool isFourQuadrant() const;
    // The layout that slotUpdate last switched to.
    bool isFourQuadrantShown() const { return m_fourQuadrant; }
    // Shows a layout without touching the remembered one (for an opened recording, whose
    // firmware decides).
    void setFourQuadrant(bool fourQuadrant);

    // Whether the model of a point records power in four quadrants.
    static bool supportsFourQuadrantPower(const Vtl15CpsMeasurementPoint& point);

public slots:
    // Re-evaluates the layout against the document of the given source.
    void slotUpdate(Vtl15IwvSettings::SourceType eSourceType);

protected:
    virtual void showFourQuadrant(Vtl15CpsEvent& event, Vtl15CpsAggregate& aggregate) = 0;
    virtual void showTwoQuadrant(Vtl15CpsEvent& event, Vtl15CpsAggregate& aggregate) = 0;
    // Remembers the flags of the two-quadrant measure from the page's document.
    virtual void saveTwoQuadrantState() = 0;

    // Called by the derived constructor once its form is built: shows the layout of the local
    // document and follows the local and the analyzer's document from then on.
    void initializeQuadrants();

private:
    bool m_fourQuadrant = true;
};

} // namespace Vtl15
