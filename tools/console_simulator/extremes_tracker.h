// The console's max/min memory: each extreme kept in base units with the local time it
// occurred, and sent in the units the SETUP block selects at the time of the read.
#pragma once

#include <array>
#include <cstdint>

#include "console_simulator/weather_model.h"
#include "link/blocks.h"

namespace calvessa::sim {

class ExtremesTracker {
  public:
    void Update(const Weather& w, std::int64_t localMs);
    void Clear();
    ExtremesRecord Encode(const UnitSettings& units, double luxPerWm2) const;

  private:
    struct Entry {
        bool set = false;
        double value = 0.0;
        ReadingTime time;
    };
    std::array<Entry, ExtremesRecord::kCount> entries_{};
};

}  // namespace calvessa::sim
