// The station link and the dashboard that the program runs with.
#pragma once

#include "app/ui/application.h"

namespace calvessa {

LinkFactory DefaultLinkFactory();

}  // namespace calvessa
