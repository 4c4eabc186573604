// The former name of "link/ipv4_sockets.h" (IPv4 socket helpers), kept until no code includes it.
#pragma once

#include "link/ipv4_sockets.h"
