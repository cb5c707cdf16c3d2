/*
 * Lights the slot at count, then advances count, which stops at the last slot.
 */
#include "ui/motion/DiamondUI.h"

void DiamondUI::showDiamondUi() {
    const int slots = static_cast<int>(OnDiamond.size());
    if (count < 0 || count >= slots) return;
    if (const engine::Ref<engine::GameObject>& mark = OnDiamond[static_cast<size_t>(count)]) mark->SetActive(true);
    if (count < slots - 1) ++count;
}
