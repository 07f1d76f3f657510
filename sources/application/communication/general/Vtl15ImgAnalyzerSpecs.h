#pragma once

namespace Vtl15 {

// A model's analyzer specification: constant answers about what the model can do. Only the
// question the transfer commander asks when it connects is declared here; each model's own class
// adds the rest.
class Vtl15ImgAnalyzerSpecs
{
public:
    virtual ~Vtl15ImgAnalyzerSpecs() = default;

    // The model has a GSM modem (its access data are read after a connect).
    virtual bool hasGsmModem() const = 0;
};

} // namespace Vtl15
