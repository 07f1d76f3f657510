#pragma once

namespace Vtl15 {

// Merges one column's values over a longer averaging period: reset at the start of the period,
// add once per source row while the reader stands on it, result at the end (result does not
// change the state). Column models are not owned. Not synchronised.
class Vtl15ImstAvgCalculator
{
public:
    virtual ~Vtl15ImstAvgCalculator() = default;

    virtual void reset() = 0;
    virtual void add() = 0;
    virtual double result() const = 0;
};

} // namespace Vtl15
