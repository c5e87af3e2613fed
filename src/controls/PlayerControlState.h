#pragma once
// Marks an entity of the alternate rig's control hierarchy; it carries no state.
#include "platform/core/Component.h"

class PlayerControlState : public platform::Component {};
