/*
 * Puts the director and the bot on one object; the director gets its level limit and callback
 * right after it is added, before the bot joins it.
 */
#include "bot/Autoplay.h"

#include "bot/AutoplayBot.h"
#include "platform/scene/GameObject.h"

AutoplayDirector* StartAutoplay(int levels, std::function<void(const std::string&)> onRunRecorded) {
    engine::GameObject* autoplay = engine::GameObject::Create("Autoplay");
    engine::DontDestroyOnLoad(autoplay);
    auto* director = autoplay->AddComponent<AutoplayDirector>();
    director->levels = levels;
    director->onRunRecorded = std::move(onRunRecorded);
    autoplay->AddComponent<AutoplayBot>();
    return director;
}
