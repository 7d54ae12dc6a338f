/*
 * A pickup that reports its collection through onCollectBonus and then deactivates itself.
 * Enabling and disabling both return it to restPosition, so a reused one starts in place with its
 * collider on.
 */
#include "scoring/bonus.h"

#include "core/listener_manager.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/transform.h"

void Bonus::OnCloned(const rt::CloneMap& map) {
    map.Remap(m_collider);
}

void Bonus::OnEnable() {
    transform()->SetLocalPosition(restPosition);
    if (m_collider) m_collider->SetEnabled(true);
}

void Bonus::OnDisable() {
    transform()->SetLocalPosition(restPosition);
    if (m_collider) m_collider->SetEnabled(false);
}

bool Bonus::DOOnTriggerEnter() {
    if (m_collider) m_collider->SetEnabled(false);
    ListenerManager::onCollectBonus->Invoke();
    gameObject()->SetActive(false);
    return false;
}
