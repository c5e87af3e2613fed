/*
 * Hides the label by deactivating the whole entity, not just this component.
 */
#include "core/flow/Fps_Init.h"

#include "platform/core/Entity.h"

void Fps_Init::Start() {
    GetEntity().SetActive(false);
}
