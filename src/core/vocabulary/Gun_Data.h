#pragma once

/// One simple gun, authored as an asset; shared and read-only at run time.
struct Gun_Data {
    float speed_rate = 0;       ///< seconds between two shots
    float power_bullet = 0;     ///< authored; nothing reads it
    float quantity_bullet = 0;  ///< authored; nothing reads it
};
