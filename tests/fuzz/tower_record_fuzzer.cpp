#include "data/save/record_codec.h"
#include "dungeon/tower/foreign_record.h"
#include "dungeon/tower/string_compressor.h"
#include "platform/core/world.h"

// Another player's tower run. An input that begins with 'z' is taken as the compressed body itself; any
// other is compressed first, so that most of the time goes into the record rather than into the Inflate.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Chainkeep;
  static World world(CHAINKEEP_FUZZ_CONTENT);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::uint8_t> bytes;
  if (text.starts_with('z')) {
    bytes.assign(data + 1, data + size);
  } else {
    bytes = StringCompressor::Compress(text);
  }
  try {
    const EveryonesTowerEnemyData run =
        ReadForeignRecord(std::vector<std::int64_t>(bytes.begin(), bytes.end()));
    const auto packed = StringCompressor::Compress(EncodeTowerRun(run));
    ReadForeignRecord(std::vector<std::int64_t>(packed.begin(), packed.end()));
  } catch (const RecordError&) {
  }
  return 0;
}
