/*
 * Reads the web pages' addresses from one JSON file and requires a non-empty address in the fields
 * that ForEachField visits, naming the field that lacks one.
 */
#include "services/web_pages.h"

#include "content/table_rule.h"

namespace Chainkeep::Content {
namespace {

const std::string FILE_NAME = "tables/web_pages.json";

WebPages Import(const Sources& sources) { return sources.ReadJson<WebPages>(FILE_NAME); }

void Check(const WebPages& pages, const Checker& check) {
  ForEachField(pages, [&](std::string_view name, const std::string& address) {
    check.In(FILE_NAME).In(name).Require(!address.empty(), "needs an address");
  });
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
