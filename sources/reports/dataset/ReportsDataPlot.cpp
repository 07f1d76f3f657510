#include "ReportsDataPlot.h"
