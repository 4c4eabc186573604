// Every block of the console, typed: the readings blocks, the five blocks of the
// SETUP write, and ALARM, CALIBRATION and FACTORY, with their markers and ranges.
#pragma once

#include "link/alarm_calibration_factory_blocks.h"
#include "link/block_limits.h"
#include "link/readings_blocks.h"
#include "link/setup_blocks.h"
