#pragma once
// The ad network's app keys: configuration of an installed app (the command line's --ad-app-key,
// through RunServices), copied into the loading scene's MyAppStart. Keys are never written to the log.
#include <string>
#include <string_view>

struct AdAppKeys {
    // The local ad network takes any key that is not empty; a real network issues one per app.
    static constexpr std::string_view kLocalNetwork = "vaulter-local";

    std::string android{kLocalNetwork};
    std::string ios;

    // The keys in force; the defaults unless the run (RunServices) set others.
    static const AdAppKeys& Current();
    static void Use(AdAppKeys keys);
};
