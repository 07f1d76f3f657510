#pragma once

namespace Reports {

// The tangent phi values of a norm report and the norm's tangent values by power class.
// Only its default record so far: the fields come with the evaluation step that fills it.
class ReportsDataTangentPhi
{
public:
    ReportsDataTangentPhi() = default;
    virtual ~ReportsDataTangentPhi() = default;
};

} // namespace Reports
