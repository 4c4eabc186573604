// What the dashboard view needs of the station link. The station shell hands the view
// the station's own source; tests hand it a fake one.
#pragma once

#include "display/dashboard_texts.h"

namespace calvessa {

class DashboardSource {
  public:
    virtual ~DashboardSource() = default;
    // Starts the link (listener, discovery, poll); called once, on the view's first show.
    virtual void StartLink() = 0;
    // The link's stop flag: closing the window, a language restart, a lost address.
    virtual bool StopRequested() const = 0;
    // One refresh cycle's copy of the station's blocks, made into what the dashboard
    // shows. Quick: it takes the station data's short lock once.
    virtual DashboardFrame CurrentFrame() = 0;
};

}  // namespace calvessa
