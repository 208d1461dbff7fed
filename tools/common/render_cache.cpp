/*
 * Keeps rendered files in folders named by the SHA-256 of their inputs, and copies them out on
 * request. A lookup that finds its folder never calls the renderer.
 */
#include "common/render_cache.h"

#include <array>

#include <fmt/ranges.h>
#include <openssl/sha.h>

namespace Chainkeep::Tools {

fs::path RenderCache::Fetch(std::string_view inputs,
                            const std::function<void(const fs::path&)>& render) const {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(inputs.data()), inputs.size(), digest.data());
  fs::path entry = root / fmt::format("{:02x}", fmt::join(digest, ""));
  if (fs::exists(entry)) return entry;

  // Lies within the root so that the rename stays on one file system. If the render throws, the
  // half-filled folder goes with the scratch folder and no entry appears.
  const ScratchFolder scratch(root);
  const fs::path fresh = scratch.Path() / "entry";
  fs::create_directory(fresh);
  render(fresh);
  std::error_code error;
  fs::rename(fresh, entry, error);
  // Losing the race to another build is no failure: its render is the same.
  if (!fs::exists(entry)) throw std::system_error(error, "cannot store " + entry.string());
  return entry;
}

void Install(const fs::path& entry, const fs::path& folder) {
  fs::create_directories(folder);
  // Entries are flat: copy_file fails on a subfolder.
  for (const fs::path& file : fs::directory_iterator(entry)) {
    fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing);
  }
}

}  // namespace Chainkeep::Tools
