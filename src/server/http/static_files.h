#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Chainkeep::Server {

/// The web game's files, served from one folder beside the API, so that the page and its backend share an
/// origin. Only regular files that lie inside the folder once every link is followed are served. A file is
/// sent as its
/// `.br` or `.gz` sibling where the client takes that encoding and the sibling is not older; otherwise text,
/// scripts, WebAssembly and data are compressed here, once per version of the file. For one thread at a time.
class StaticFiles {
 public:
  struct Answer {
    int status = 404;
    std::shared_ptr<const std::string> body;
    /// Header names and values, in the order they are to be sent.
    std::vector<std::pair<std::string, std::string>> headers;
  };

  /// Throws std::runtime_error if `folder` is not a folder.
  explicit StaticFiles(const std::filesystem::path& folder);

  /// Answers a GET. `target` is the request's target, query included; the others are the values of the
  /// request's Accept-Encoding and If-None-Match headers, empty where they are missing.
  Answer Get(std::string_view target, std::string_view acceptEncoding = {},
             std::string_view ifNoneMatch = {});

  /// For "x.html": "text/html; charset=utf-8". Types not listed are "application/octet-stream".
  static std::string_view TypeOf(const std::filesystem::path& file);

 private:
  struct Held {
    std::string version;
    std::shared_ptr<const std::string> bytes;
  };

  /// The file's bytes, gzipped if `compresses`, read (and compressed) once for each version, so that answers
  /// under way share them.
  std::shared_ptr<const std::string> Hold(const std::filesystem::path& file, const std::string& version,
                                          bool compresses);

  std::filesystem::path root;
  std::map<std::pair<std::filesystem::path, bool>, Held> held;
  std::size_t heldBytes = 0;
};

}  // namespace Chainkeep::Server
