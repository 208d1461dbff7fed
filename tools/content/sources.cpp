/*
 * Finds the CSV files of one folder and parses each into a sheet.
 */
#include "content/sources.h"

#include <set>

namespace Chainkeep::Content {

std::vector<Sheet> Sources::ReadSheets(const std::string& folder) const {
  // A directory is listed in no fixed order; the set sorts the paths.
  std::set<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
    if (entry.path().extension() == ".csv") paths.insert(folder / entry.path().filename());
  }
  std::vector<Sheet> sheets;
  sheets.reserve(paths.size());
  for (const std::string& path : paths) sheets.push_back(ReadSheet(path));
  return sheets;
}

}  // namespace Chainkeep::Content
