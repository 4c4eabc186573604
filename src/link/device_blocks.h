// The former name of "link/alarm_calibration_factory_blocks.h" (ALARM, CALIBRATION and FACTORY
// blocks), kept until no code includes it.
#pragma once

#include "link/alarm_calibration_factory_blocks.h"
