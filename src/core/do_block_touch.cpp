/*
 * Raises doBlockTouch with true on each update and with false on disable.
 */
#include "core/do_block_touch.h"

#include "core/listener_manager.h"

void DoBlockTouch::Update() {
    ListenerManager::doBlockTouch->Invoke(true);
}

void DoBlockTouch::OnDisable() {
    ListenerManager::doBlockTouch->Invoke(false);
}
