// The JSON reader: any text either parses within the depth limit or is an error, and a parsed
// document read as records, vectors or integers is checked, never converted unchecked.
#include "FuzzInput.h"
#include "data/DataLevel.h"
#include "data/DataUpGrade.h"
#include "platform/json/Json.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::QuietLog quiet;
    const auto document = engine::Json::ParseDocument(fuzz::Text(data, size));
    if (!document) return 0;
    (void)engine::Json::From<std::vector<unsigned>>(*document);
    (void)engine::Json::From<std::vector<std::int8_t>>(*document);
    (void)engine::Json::From<std::vector<float>>(*document);
    (void)engine::Json::From<int>(*document);
    (void)engine::Json::From<ListDataLevel>(*document);
    (void)engine::Json::From<ListDataUpGrade>(*document);
    (void)document->dump();
    return 0;
}
