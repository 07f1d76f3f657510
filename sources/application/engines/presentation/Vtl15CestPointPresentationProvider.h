#pragma once

namespace Vtl15 {

class Vtl15CpsMeasurementPoint;
class Vtl15IeaArchiver;

// Fills a measurement point with the settings an archive's recording was made with: the stored
// settings image ("config") through the model's settings adapter, and whether the program
// supports the recording analyzer's firmware and whether that firmware is current. Does all its
// work in the constructor; failures are warnings and leave the point as far as it was filled.
class Vtl15CestPointPresentationProvider
{
public:
    // Warnings "cant acquire config file" for an archive without settings image and "adapt point
    // failed" for an image the model does not convert.
    Vtl15CestPointPresentationProvider(const Vtl15IeaArchiver& archive,
                                       Vtl15CpsMeasurementPoint& point);
    virtual ~Vtl15CestPointPresentationProvider() = default;

    // Whether the point was filled from the archive's image.
    bool isAdapted() const { return m_adapted; }

private:
    bool m_adapted = false;
};

} // namespace Vtl15
