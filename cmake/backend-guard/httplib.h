#pragma once
// Stands in for the library header outside its backend (see VAULTER_BACKEND_GUARD).
#error "<httplib.h> is for the remote configuration's backend (platform/remote/http/) only; use the engine instead: platform/remote/RemoteConfig.h"
