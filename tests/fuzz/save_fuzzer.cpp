#include "data/save/record_codec.h"
#include "platform/core/world.h"

// A save file's record, as the disk may hand it back: anything must either load or throw RecordError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Chainkeep;
  static World world(CHAINKEEP_FUZZ_CONTENT);
  try {
    const SaveMainData record = DecodeSave({reinterpret_cast<const char*>(data), size});
    // What loads must stay the same through another save and load.
    const std::string json = EncodeSave(record);
    if (EncodeSave(DecodeSave(json)) != json) __builtin_trap();
  } catch (const RecordError&) {
  }
  return 0;
}
