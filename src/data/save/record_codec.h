#pragma once

#include <string>
#include <string_view>

#include "data/save/save_main_data.h"
#include "platform/storage/json.h"

// The stored records to and from JSON. What is decoded may come from anywhere, so it is checked here: kinds
// exist, and levels, numbers and indexes lie within the tables that they select from. Each Decode and
// Validate throws RecordError.
namespace Chainkeep {

std::string EncodeSave(const SaveMainData& record, size_t expectedSize = 0);
/// The same with its CRC-32, for the save file.
ChecksummedText EncodeSaveForFile(const SaveMainData& record, size_t expectedSize);
SaveMainData DecodeSave(std::string_view json);

/// The body of a tower record, before compression.
std::string EncodeTowerRun(const EveryonesTowerEnemyData& run);
EveryonesTowerEnemyData DecodeTowerRun(std::string_view json);

void Validate(const SaveDataBackedUp& record);

}  // namespace Chainkeep
