// The program's icon, drawn once: a sun behind a thermometer.
#pragma once

#include <QIcon>

namespace calvessa {

QIcon AppIcon();

}  // namespace calvessa
