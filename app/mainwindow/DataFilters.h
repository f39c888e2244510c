// The stored record filter and sort live with the data refresh.
#pragma once

#include "app/datarefresh/DataFilters.h"
