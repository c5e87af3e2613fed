#pragma once
// The spawn gun's own gun: pulling its trigger does nothing. The spawn gun places what the
// spawn menu chose only through the spawn button.
#include "tools/Gun.h"

class Gun_Spawn_NPC : public Gun {
  public:
    void Shot_Gun() override {}
    void End_Shot_Gun() override {}
};
