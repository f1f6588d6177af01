/*
 * Builds the starting ladder record, whose two enemy lists are empty, not null.
 */
#include "records/Ladder.h"

namespace dt {

ADXEntity ADEnemyUtils::InitADEnemy() {
    ADXEntity ladder;
    ladder.id = 1;
    ladder.isMaxAttack = false;
    ladder.enemys.emplace();
    ladder.enemysDes.emplace();
    return ladder;
}

}  // namespace dt
