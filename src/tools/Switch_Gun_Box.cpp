#include "tools/Switch_Gun_Box.h"

#include "platform/core/Entity.h"

void Switch_Gun_Box::ChooseAds() {
    GetEntity().SetActive(false);
}
