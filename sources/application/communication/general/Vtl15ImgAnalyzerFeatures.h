#pragma once

namespace Vtl15 {

// A model's analyzer specification: constant answers about what the model can do. Only the
// question the transfer commander asks when it connects is declared here; each model's own class
// adds the rest.
class Vtl15ImgAnalyzerFeatures
{
public:
    virtual ~Vtl15ImgAnalyzerFeatures() = default;

    // The model has a GSM modem (its access data are read after a connect).
    virtual bool hasGsmModem() const = 0;
};

} // namespace Vtl15
