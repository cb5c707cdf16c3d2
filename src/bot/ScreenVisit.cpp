/*
 * Searches the message pool for the failed-save text and hands over the notes a visit has
 * gathered.
 */
#include "bot/ScreenVisit.h"

#include "map/SCR_Pool.h"
#include "ui/UIController.h"
#include "ui/motion/SmallMotions.h"

bool NotSavedMessageShown() {
    const UIController* ui = UIController::Instance();
    if (!ui || !ui->objMessager) return false;
    for (const engine::Ref<engine::GameObject>& shown : SCR_Pool::GetObjectList(ui->objMessager.get())) {
        // A pool entry counts only while active, whatever text it holds.
        const CanvasMessage* message = shown && shown->activeSelf() ? shown->GetComponent<CanvasMessage>() : nullptr;
        if (message && message->txtText && message->txtText->text == UIController::kNotSavedMessage) return true;
    }
    return false;
}

std::vector<std::string> ScreenVisit::TakeWins() {
    std::vector<std::string> wins;
    // Swapping empties wins_, so each note is handed over once.
    wins.swap(wins_);
    return wins;
}
