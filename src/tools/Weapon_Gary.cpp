/*
 * Overrides the framework weapon's Fire with an empty body that ignores its argument.
 */
#include "tools/Weapon_Gary.h"

void Weapon_Gary::Fire(float) {}
