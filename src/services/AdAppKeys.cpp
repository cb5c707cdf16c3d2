/*
 * Holds one process-wide set of keys; Use replaces it whole, and references from Current see the
 * change.
 */
#include "services/AdAppKeys.h"

#include <utility>

namespace {
AdAppKeys& Keys() {
    static AdAppKeys keys;
    return keys;
}
}  // namespace

const AdAppKeys& AdAppKeys::Current() { return Keys(); }

void AdAppKeys::Use(AdAppKeys keys) { Keys() = std::move(keys); }
