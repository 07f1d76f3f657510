#pragma once

class QPainter;

namespace Vtl15 {

class Vtl15CegrCoordinateMatrix;
class Vtl15CmgrTariffTopArea;

// Shades the period of one tariff zone over the plot's full height: blue for a tariff area type
// other than 0, orange for type 0. Stateless; the graph makes one for a paint. The painter state
// is saved and restored. GUI thread.
class Vtl15CegrTariffTopAreaPainter
{
public:
    Vtl15CegrTariffTopAreaPainter() = default;
    virtual ~Vtl15CegrTariffTopAreaPainter();

    void paint(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
               const Vtl15CmgrTariffTopArea& area) const;
};

} // namespace Vtl15
