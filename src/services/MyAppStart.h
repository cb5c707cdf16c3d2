#pragma once
// Starts the ad SDK once, before its first frame, and tells it when the app pauses or resumes.
#include "platform/scene/World.h"

#include <string>
#include <string_view>

class MyAppStart : public engine::Cloneable<MyAppStart> {
public:
    std::string appKeyAndroid;  // scene data, from the app's configuration
    std::string appKeyIos;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Stores the iOS key and starts the SDK with it.
    void SetKeyIos(std::string_view key);
};
