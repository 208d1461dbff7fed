#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Chainkeep::Server {

/// The web game's files, served from one folder beside the API, so that the page and its backend share an
/// origin. Only regular files that lie inside the folder once every link is followed are served. A file is
/// sent as its `.br` or `.gz` sibling where the client takes that encoding and the sibling is not older;
/// otherwise text, scripts, WebAssembly and data are compressed here, once per version of the file, large
/// ones on a thread of their own while they go out as they are. For one thread at a time.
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
  /// A file, and whether it is gzipped.
  using Key = std::pair<std::filesystem::path, bool>;
  struct Held {
    std::string version;
    std::shared_ptr<const std::string> bytes;
  };
  struct Job {
    std::string version;
    std::future<std::string> result;
  };

  /// What `make` makes of that version of the file, made once and shared by the answers under way.
  std::shared_ptr<const std::string> Hold(const Key& key, const std::string& version,
                                          const std::function<std::string()>& make);
  /// The file gzipped, or null while that is being done.
  std::shared_ptr<const std::string> Compressed(const std::filesystem::path& file, const std::string& version,
                                                std::uintmax_t size);

  std::filesystem::path root;
  std::map<Key, Held> held;
  std::size_t heldBytes = 0;
  /// Last, so that it goes first: a job under way is waited for, and hands its bytes to nobody.
  std::map<std::filesystem::path, Job> compressing;
};

}  // namespace Chainkeep::Server
