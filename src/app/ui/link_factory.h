// The station link and the dashboard that the program runs with.
#pragma once

#include <string>

#include "app/ui/application.h"

namespace calvessa {

// `mqttUrl` (--mqtt): the MQTT broker for this run, over the configuration file's.
LinkFactory DefaultLinkFactory(std::string mqttUrl = {});

}  // namespace calvessa
