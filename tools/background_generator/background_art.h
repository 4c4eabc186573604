// The dashboard's 900 x 600 background: panels, heading bands, empty value boxes, rain
// chart frames, thermometer glass and the compass rose. Everything live is painted over
// it at run time, at the places the layout table gives.
#pragma once

#include <QImage>

namespace calvessa {

QImage DrawDashboardBackground();

}  // namespace calvessa
