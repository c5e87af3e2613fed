/*
 * Contact enter and exit turn the assigned body's kinematic flag on and off.
 */
#include "tools/Star_Ship_Collider.h"

#include "platform/physics/Rigidbody.h"

void Star_Ship_Collider::OnCollisionEnter(const platform::Collision&) {
    if (rb) rb->SetIsKinematic(true);
}

void Star_Ship_Collider::OnCollisionExit(const platform::Collision&) {
    if (rb) rb->SetIsKinematic(false);
}
