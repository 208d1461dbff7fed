#include "server/http/static_files.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <zlib.h>

#include "platform/storage/file_layer.h"

namespace Chainkeep::Server {
namespace {

namespace fs = std::filesystem;

/// Files smaller than this gain too little from compression to be worth it.
constexpr std::uintmax_t MIN_COMPRESSED_BYTES = 1024;
/// Larger files are compressed on a thread of their own, and sent as they are until that is done, as
/// compressing a game's data takes seconds that nobody else should wait.
constexpr std::uintmax_t MAX_COMPRESSED_AT_ONCE_BYTES = 512 << 10;
/// What is held in memory at most; past it, everything is let go and read again.
constexpr std::size_t MAX_HELD_BYTES = 256 << 20;

constexpr std::pair<std::string_view, std::string_view> TYPES[] = {
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".data", "application/octet-stream"},
    {".png", "image/png"},
    {".ogg", "audio/ogg"},
    {".json", "application/json"},
    {".webmanifest", "application/manifest+json"},
    {".css", "text/css; charset=utf-8"},
    {".svg", "image/svg+xml"},
    {".ico", "image/x-icon"},
    {".txt", "text/plain; charset=utf-8"},
};

/// Pictures and sounds are compressed already.
bool IsCompressible(std::string_view type) { return type != "image/png" && type != "audio/ogg"; }

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

/// Calls `each` with every item of a header's comma-separated list, trimmed.
template <typename F>
void ForEachItem(std::string_view list, F each) {
  while (!list.empty()) {
    const std::size_t comma = std::min(list.find(','), list.size());
    if (const auto item = Trim(list.substr(0, comma)); !item.empty()) each(item);
    list.remove_prefix(std::min(comma + 1, list.size()));
  }
}

/// Whether an Accept-Encoding header takes `coding`: named, or covered by "*", with a weight above zero.
bool Accepts(std::string_view header, std::string_view coding) {
  std::optional<bool> named, any;
  ForEachItem(header, [&](std::string_view item) {
    const std::size_t semicolon = std::min(item.find(';'), item.size());
    const auto name = Trim(item.substr(0, semicolon));
    bool wanted = true;
    for (auto rest = item.substr(semicolon); !rest.empty();) {
      rest.remove_prefix(1);
      const std::size_t next = std::min(rest.find(';'), rest.size());
      const auto parameter = Trim(rest.substr(0, next));
      if (parameter.size() > 2 && SameLetters(parameter.substr(0, 2), "q=")) {
        const auto weight = Trim(parameter.substr(2));
        wanted = weight.find_first_not_of("0.") != std::string_view::npos;
      }
      rest.remove_prefix(next);
    }
    if (SameLetters(name, coding)) named = wanted;
    if (name == "*") any = wanted;
  });
  return named.value_or(any.value_or(false));
}

bool Matches(std::string_view ifNoneMatch, const std::string& tag) {
  bool found = false;
  ForEachItem(ifNoneMatch, [&](std::string_view item) {
    if (item.starts_with("W/")) item.remove_prefix(2);
    found |= item == "*" || item == tag;
  });
  return found;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(c));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

/// The target's path below the root, decoded. Nothing for one that is not a plain path, or that names
/// something hidden or above: any part that begins with a dot, holds a control character or a backslash, or a
/// drive.
std::optional<fs::path> RelativePath(std::string_view target) {
  target = target.substr(0, target.find_first_of("?#"));
  if (!target.starts_with('/')) return std::nullopt;
  std::string decoded;
  for (std::size_t i = 0; i < target.size(); ++i) {
    if (target[i] != '%') {
      decoded += target[i];
      continue;
    }
    if (i + 2 >= target.size() || HexDigit(target[i + 1]) < 0 || HexDigit(target[i + 2]) < 0)
      return std::nullopt;
    decoded += static_cast<char>(HexDigit(target[i + 1]) * 16 + HexDigit(target[i + 2]));
    i += 2;
  }
  fs::path path;
  bool valid = true;
  for (std::string_view rest = decoded; valid && !rest.empty();) {
    const std::size_t slash = std::min(rest.find('/'), rest.size());
    const std::string_view part = rest.substr(0, slash);
    rest.remove_prefix(std::min(slash + 1, rest.size()));
    if (part.empty()) continue;
    valid =
        !part.starts_with('.') && part.find('\\') == std::string_view::npos && part.find(':') == part.npos &&
        std::ranges::none_of(part, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    path /= part;
  }
  if (!valid) return std::nullopt;
  return path;
}

bool IsInside(const fs::path& file, const fs::path& root) {
  const auto [end, _] = std::ranges::mismatch(root, file);
  return end == root.end();
}

std::string Gzip(const std::string& bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("Cannot start compressing");
  }
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("Cannot compress");
  return out;
}

/// The file itself, if it is a regular file inside the root once its links are followed.
std::optional<fs::path> Resolve(const fs::path& path, const fs::path& root) {
  std::error_code error;
  fs::path file = fs::canonical(path, error);
  if (error || !IsInside(file, root)) return std::nullopt;
  if (fs::is_directory(file, error)) return Resolve(file / "index.html", root);
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  return file;
}

struct Stamp {
  std::uintmax_t size = 0;
  fs::file_time_type time;
  /// Changes whenever the file is written, as far as its size and time of change tell.
  std::string Version() const { return fmt::format("{:x}-{:x}", size, time.time_since_epoch().count()); }
};

std::optional<Stamp> StampOf(const fs::path& file) {
  std::error_code error;
  Stamp stamp{.size = fs::file_size(file, error)};
  if (!error) stamp.time = fs::last_write_time(file, error);
  if (error) return std::nullopt;
  return stamp;
}

StaticFiles::Answer NotFound() {
  return {404,
          std::make_shared<const std::string>("Not found\n"),
          {{"Content-Type", "text/plain; charset=utf-8"}, {"Cache-Control", "no-store"}}};
}

}  // namespace

StaticFiles::StaticFiles(const fs::path& folder) {
  std::error_code error;
  root = fs::canonical(folder, error);
  if (error || !fs::is_directory(root)) throw std::runtime_error("There is no folder " + folder.string());
}

std::string_view StaticFiles::TypeOf(const fs::path& file) {
  const std::string extension = file.extension().string();
  const auto* type =
      std::ranges::find_if(TYPES, [&](const auto& entry) { return SameLetters(entry.first, extension); });
  return type == std::end(TYPES) ? "application/octet-stream" : type->second;
}

StaticFiles::Answer StaticFiles::Get(std::string_view target, std::string_view acceptEncoding,
                                     std::string_view ifNoneMatch) {
  const auto relative = RelativePath(target);
  const auto file = relative ? Resolve(root / *relative, root) : std::nullopt;
  const auto stamp = file ? StampOf(*file) : std::nullopt;
  if (!stamp) return NotFound();

  const std::string_view type = TypeOf(*file);
  std::string_view encoding;
  fs::path source = *file;
  std::optional<Stamp> sourceStamp = stamp;
  for (const auto& [coding, suffix] : {std::pair{"br", ".br"}, {"gzip", ".gz"}}) {
    if (!encoding.empty() || !Accepts(acceptEncoding, coding)) continue;
    const auto sibling = Resolve(file->string() + suffix, root);
    const auto siblingStamp = sibling ? StampOf(*sibling) : std::nullopt;
    if (siblingStamp && siblingStamp->time >= stamp->time) {
      encoding = coding;
      source = *sibling;
      sourceStamp = siblingStamp;
    }
  }
  std::shared_ptr<const std::string> body;
  if (encoding.empty() && IsCompressible(type) && Accepts(acceptEncoding, "gzip") &&
      stamp->size >= MIN_COMPRESSED_BYTES) {
    try {
      body = Compressed(*file, stamp->Version(), stamp->size);
    } catch (const std::exception&) {
      return NotFound();  // Gone while being read.
    }
    if (body) encoding = "gzip";
  }

  Answer answer{.status = 200};
  const std::string tag = fmt::format("\"{}{}{}\"", stamp->Version(), encoding.empty() ? "" : "-", encoding);
  // The page plays on the server that it came from when it sees this.
  answer.headers = {{"Cache-Control", "no-cache"},
                    {"ETag", tag},
                    {"Vary", "Accept-Encoding"},
                    {"X-Chainkeep-Backend", "same-origin"}};
  if (Matches(ifNoneMatch, tag)) {
    answer.status = 304;
    answer.body = std::make_shared<const std::string>();
    return answer;
  }
  try {
    answer.body =
        body ? body : Hold({source, false}, sourceStamp->Version(), [&] { return ReadFile(source); });
  } catch (const std::exception&) {
    return NotFound();  // Gone while being read.
  }
  answer.headers.emplace_back("Content-Type", type);
  answer.headers.emplace_back("X-Content-Type-Options", "nosniff");
  if (!encoding.empty()) {
    answer.headers.emplace_back("Content-Encoding", encoding);
    // Content-Length is the compressed size: the page counts the bytes that it unpacks against this.
    answer.headers.emplace_back("X-Decoded-Length", std::to_string(stamp->size));
  }
  return answer;
}

std::shared_ptr<const std::string> StaticFiles::Hold(const Key& key, const std::string& version,
                                                     const std::function<std::string()>& make) {
  if (const auto entry = held.find(key); entry != held.end() && entry->second.version == version) {
    return entry->second.bytes;
  }
  auto kept = std::make_shared<const std::string>(make());
  if (auto entry = held.find(key); entry != held.end()) {
    heldBytes -= entry->second.bytes->size();
    held.erase(entry);
  }
  if (heldBytes + kept->size() > MAX_HELD_BYTES) {
    held.clear();
    heldBytes = 0;
  }
  held[key] = {version, kept};
  heldBytes += kept->size();
  return kept;
}

std::shared_ptr<const std::string> StaticFiles::Compressed(const fs::path& file, const std::string& version,
                                                           std::uintmax_t size) {
  const Key key{file, true};
  if (const auto entry = held.find(key); entry != held.end() && entry->second.version == version) {
    return entry->second.bytes;
  }
  if (size <= MAX_COMPRESSED_AT_ONCE_BYTES) return Hold(key, version, [&] { return Gzip(ReadFile(file)); });

  auto& job = compressing[file];
  if (job.result.valid() && job.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return nullptr;
  }
  if (job.result.valid()) {
    const std::string madeOf = job.version;
    std::optional<std::string> bytes;
    try {
      bytes = job.result.get();
    } catch (const std::exception&) {
      // Gone while being read: the next request tries again.
    }
    compressing.erase(file);
    // A file that changed while it was being read is compressed again.
    if (bytes && madeOf == version && StampOf(file) && StampOf(file)->Version() == version) {
      return Hold(key, version, [&] { return std::move(*bytes); });
    }
    return nullptr;
  }
  job = {version, std::async(std::launch::async, [file] { return Gzip(ReadFile(file)); })};
  return nullptr;
}

}  // namespace Chainkeep::Server
