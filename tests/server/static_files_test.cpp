#include "server/http/static_files.h"

#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <zlib.h>

#include "support/temp_dir.h"

namespace Chainkeep::Server {
namespace {

using namespace testing;
namespace fs = std::filesystem;

std::string Gunzip(const std::string& bytes) {
  z_stream stream{};
  EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
  std::string out(8 << 20, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  inflateEnd(&stream);
  return out;
}

std::string Header(const StaticFiles::Answer& answer, std::string_view name) {
  const auto found = std::ranges::find(answer.headers, name, &std::pair<std::string, std::string>::first);
  return found == answer.headers.end() ? "" : found->second;
}

/// A built web game in `site`, and a secret beside it.
class WebFolder : public Test {
 protected:
  WebFolder() {
    fs::create_directories(site / "sub");
    Write(outside / "secret.txt", "the secret");
    Write(site / "index.html", "<!doctype html>" + std::string(2000, ' '));
    Write(site / "sub" / "index.html", "<p>sub</p>");
    for (const auto* name : {"game.js", "game.wasm", "game.data", "logo.png", "theme.ogg", "table.json",
                             "look.css", "icon.svg", "favicon.ico", "notes.txt", "blob.bin"}) {
      Write(site / name, std::string(name) + std::string(4000, 'x'));
    }
    Write(site / ".hidden", "hidden");
    fs::create_symlink(outside / "secret.txt", site / "leak.txt");
    fs::create_directory_symlink(outside, site / "out");
    fs::create_symlink(site / "game.js", site / "alias.js");
  }

  static void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  TempDir folder;
  fs::path outside = folder.Path();
  fs::path site = folder.Path() / "site";
};

TEST_F(WebFolder, OnlyFilesInsideTheFolderAreServed) {
  StaticFiles files(site);
  const std::string_view hostile[] = {
      "/../secret.txt",
      "/sub/../../secret.txt",
      "/%2e%2e/secret.txt",
      "/%2E%2E%2Fsecret.txt",
      "/..%2fsecret.txt",
      "/sub/..%5c..%5csecret.txt",
      "/leak.txt",
      "/out/secret.txt",
      "/.hidden",
      "/index.html%00.png",
      "/%00",
      "/%zz",
      "/index.html%",
      "/C:/secret.txt",
      "http://host/../secret.txt",
      "*",
      "",
      "/missing.js",
      "/sub/missing/",
  };
  for (const auto target : hostile) {
    const auto answer = files.Get(target);
    EXPECT_EQ(answer.status, 404) << target;
    EXPECT_THAT(*answer.body, Not(HasSubstr("secret"))) << target;
  }
  const std::pair<std::string_view, std::string_view> served[] = {
      {"/", "<!doctype"},           {"/?lang=ja", "<!doctype"},
      {"/index.html", "<!doctype"}, {"//index.html", "<!doctype"},
      {"/sub/", "<p>sub"},          {"/sub/index%2Ehtml", "<p>sub"},
      {"/alias.js", "game.js"},
  };
  for (const auto& [target, start] : served) {
    const auto answer = files.Get(target);
    EXPECT_EQ(answer.status, 200) << target;
    EXPECT_THAT(*answer.body, StartsWith(start)) << target;
  }
}

TEST_F(WebFolder, EachFileHasItsType) {
  StaticFiles files(site);
  const std::pair<std::string_view, std::string_view> types[] = {
      {"/", "text/html; charset=utf-8"},
      {"/game.js", "text/javascript; charset=utf-8"},
      {"/game.wasm", "application/wasm"},
      {"/game.data", "application/octet-stream"},
      {"/logo.png", "image/png"},
      {"/theme.ogg", "audio/ogg"},
      {"/table.json", "application/json"},
      {"/look.css", "text/css; charset=utf-8"},
      {"/icon.svg", "image/svg+xml"},
      {"/favicon.ico", "image/x-icon"},
      {"/notes.txt", "text/plain; charset=utf-8"},
      {"/blob.bin", "application/octet-stream"},
  };
  for (const auto& [target, type] : types) {
    const auto answer = files.Get(target);
    EXPECT_EQ(Header(answer, "Content-Type"), type) << target;
    EXPECT_EQ(Header(answer, "X-Content-Type-Options"), "nosniff") << target;
  }
}

TEST_F(WebFolder, FilesComeCompressedAsTheClientTakesThem) {
  Write(site / "game.wasm.br", "brotli bytes");
  Write(site / "game.wasm.gz", "gzip bytes");
  Write(site / "old.js", std::string(4000, 'o'));
  Write(site / "tiny.js", "small");
  Write(site / "old.js.gz", "stale");
  fs::last_write_time(site / "old.js.gz", fs::last_write_time(site / "old.js") - std::chrono::hours(1));
  StaticFiles files(site);
  const std::string js = std::string("game.js") + std::string(4000, 'x'), old(4000, 'o');
  struct Case {
    std::string_view target, accepts, encoding, body;
  };
  const Case cases[] = {
      {"/game.wasm", "gzip, deflate, br", "br", "brotli bytes"},
      {"/game.wasm", "gzip", "gzip", "gzip bytes"},
      {"/game.wasm", "br;q=0, gzip;q=0.5", "gzip", "gzip bytes"},
      {"/game.wasm", "", "", "game.wasm"},
      {"/game.js", "gzip, br", "gzip", js},
      {"/game.js", "GZIP", "gzip", js},
      {"/game.js", "*", "gzip", js},
      {"/game.js", "br", "", js},
      {"/game.js", "gzip;q=0", "", js},
      {"/game.js", "*, gzip;q=0.0", "", js},
      {"/old.js", "gzip", "gzip", old},
      {"/tiny.js", "gzip", "", "small"},
      {"/logo.png", "gzip", "", "logo.png"},
      {"/theme.ogg", "gzip, br", "", "theme.ogg"},
  };
  for (const auto& [target, accepts, encoding, body] : cases) {
    const auto answer = files.Get(target, accepts);
    const std::string sent = Header(answer, "Content-Encoding");
    EXPECT_EQ(sent, encoding) << target << " for " << accepts;
    EXPECT_EQ(Header(answer, "Vary"), "Accept-Encoding") << target;
    EXPECT_THAT(sent == "gzip" && !body.ends_with("bytes") ? Gunzip(*answer.body) : *answer.body,
                StartsWith(body))
        << target << " for " << accepts;
  }
}

TEST_F(WebFolder, ALargeFileGoesOutAsItIsUntilItHasBeenCompressed) {
  std::string data;
  for (int i = 0; data.size() < (3 << 20); ++i) data += fmt::format("{} ", i % 977);
  Write(site / "big.data", data);
  StaticFiles files(site);
  std::vector<std::string> encodings;
  for (int tries = 0; tries < 200 && (encodings.empty() || encodings.back().empty()); ++tries) {
    const auto answer = files.Get("/big.data", "gzip");
    encodings.push_back(Header(answer, "Content-Encoding"));
    ASSERT_EQ(encodings.back().empty() ? *answer.body : Gunzip(*answer.body), data);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(encodings.front(), "") << "the first answer does not wait";
  EXPECT_EQ(encodings.back(), "gzip");
}

TEST_F(WebFolder, AnUnchangedFileIsNotSentAgainAndAChangedOneIs) {
  StaticFiles files(site);
  const auto first = files.Get("/game.js", "gzip");
  const std::string tag = Header(first, "ETag");
  EXPECT_EQ(Header(first, "Cache-Control"), "no-cache");
  EXPECT_EQ(files.Get("/game.js", "gzip", "\"other\", " + tag).status, 304);
  EXPECT_EQ(files.Get("/game.js", "", tag).status, 200) << "another encoding is another version";

  Write(site / "game.js", "changed" + std::string(5000, 'y'));
  fs::last_write_time(site / "game.js", fs::last_write_time(site / "game.js") + std::chrono::seconds(2));
  const auto second = files.Get("/game.js", "gzip", tag);
  EXPECT_EQ(second.status, 200);
  EXPECT_THAT(Gunzip(*second.body), StartsWith("changed"));
  EXPECT_NE(Header(second, "ETag"), tag);
}

}  // namespace
}  // namespace Chainkeep::Server
