// The former name of "link/block_limits.h" (markers and ranges), kept until no code includes it.
#pragma once

#include "link/block_limits.h"
