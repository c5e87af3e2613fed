#pragma once
#include "platform/core/Component.h"

/// Marks a spawnable physics object in the templates. No fields, no behaviour.
class Object_Data : public platform::Component {};
