#pragma once

namespace Reports {

// The current samples of an NEC 220.87 load study in a norm report.
// Only its default record so far: the fields come with the evaluation step that fills it.
class ReportsDataCurrentSamplesNEC22087
{
public:
    ReportsDataCurrentSamplesNEC22087() = default;
    virtual ~ReportsDataCurrentSamplesNEC22087() = default;
};

} // namespace Reports
