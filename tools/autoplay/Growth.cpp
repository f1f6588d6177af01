// Growth: the hero grows by levels from fights alone, as yet. Skills, tasks, draws and the timed
// bonuses belong here, opened from home.

#include "autoplay/Strategy.h"

namespace dt::autoplay {

void TendGrowth(Run& /*run*/, Moment /*moment*/) {}

}  // namespace dt::autoplay
