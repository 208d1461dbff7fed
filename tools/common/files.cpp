/*
 * Reads and writes whole files as raw bytes, and makes scratch folders that last as long as their
 * object.
 */
#include "common/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Chainkeep::Tools {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  // The flush sends buffered bytes out now, so that a full disk throws here and does not go
  // unnoticed in the stream's destructor.
  if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

ScratchFolder::ScratchFolder(const fs::path& parent) {
  fs::create_directories(parent);
  // mkdtemp overwrites the X's in place, so it needs a writable copy.
  std::string name = parent / "scratch-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder in " + parent.string());
  path = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace Chainkeep::Tools
