#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Chainkeep::Tools {

namespace fs = std::filesystem;

/// Both throw if the file cannot be read or written whole.
std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);

/// A new, uniquely named folder that is removed, with its contents, at the end of the scope.
class ScratchFolder {
 public:
  explicit ScratchFolder(const fs::path& parent = fs::temp_directory_path());
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const fs::path& Path() const { return path; }

 private:
  fs::path path;
};

}  // namespace Chainkeep::Tools
