// What the dashboard view needs of the station link. The application hands the view the
// station's own source; tests hand it a fake one.
#pragma once

#include "display/ui/dashboard_painter.h"

namespace calvessa {

class DashboardSource {
  public:
    virtual ~DashboardSource() = default;
    // Starts the link (listener, discovery, poll); called once, on the view's first show.
    virtual void StartLink() = 0;
    // The link's stop flag: closing the window, a language restart, a lost address.
    virtual bool StopRequested() const = 0;
    // On the refresh thread: copy the blocks out of the station data and rebuild the
    // snapshot's value texts and live numbers (captions stay as they are).
    virtual void Rebuild(DashboardSnapshot& snapshot) = 0;
};

}  // namespace calvessa
