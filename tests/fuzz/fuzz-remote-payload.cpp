// Remote payloads: the server's answer read as remote values, then judged as the loader judges a
// fetched set before it may be activated (each table from its value, or the shipped text).
#include "FuzzInput.h"
#include "platform/remote/RemoteValuesJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::QuietLog quiet;
    const auto values = engine::ParseRemoteValues(fuzz::Text(data, size));
    if (!values) return 0;
    (void)engine::RemoteValuesToJson(*values);
    (void)ParseRemoteTables(*values, fuzz::ShippedTables(), fuzz::ShippedMapLimits());
    return 0;
}
