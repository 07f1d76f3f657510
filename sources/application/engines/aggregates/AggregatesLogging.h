#pragma once

#include <QtCore/QLoggingCategory>

// Debug output of the aggregated-data layer (column models, descriptions, calculators); off by
// default.
Q_DECLARE_LOGGING_CATEGORY(lcAggregates)
